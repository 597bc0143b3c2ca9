#pragma once
// Plays one of a list of animator states, chosen at random, when its object is made and whenever it leaves its pool.

#include <string>
#include <vector>

#include "platform/packages/Pool.h"

namespace vuror {

class PlayAnimator : public Behaviour, public PoolListener {
public:
    void OnSpawned() override { PlayAny(); }

    std::vector<std::string> animations;

private:
    void OnCreation() override { PlayAny(); }
    void PlayAny();
};

}  // namespace vuror

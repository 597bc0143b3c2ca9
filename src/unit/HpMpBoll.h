#pragma once
// A pick-up that flies to the player's hero when it comes near, and gives every own hero a recovery buff.

#include "platform/scene/Behaviour.h"

namespace vuror {

class HpMpBoll : public Behaviour {
public:
    static constexpr int kHealth = 1;

    /// `kHealth`, or anything else for mana.
    int HpMp = 0;

private:
    void OnFrame() override;
    void PickUp();

    bool IsMove = false;
    float movespeed = 1;
};

}  // namespace vuror

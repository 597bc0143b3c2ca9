#pragma once
// The marker on every unit by which areas find it. The unit calls it by name when it is initialised and when it exits.

#include <vector>

#include "core/behaviour/MobaBehaviour.h"

namespace vuror {

class HitObj : public MobaBehaviour {
public:
    /// In the order of registration.
    static const std::vector<Handle<HitObj>>& getObjs();

    void onInstantiated();
    void onDestroy();

    /// The name of the last tester that heard of its arrival.
    std::string lastHitBy;

private:
    void OnCreation() override { Register(); }
    void OnDestruction() override { onDestroy(); }
    void Register();
};

}  // namespace vuror

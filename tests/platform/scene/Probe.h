#pragma once
// A behaviour that writes its hooks into a shared journal and runs a test's action inside one of them.

#include "support/PlatformTest.h"

namespace vuror::platform {

class Probe : public Behaviour {
public:
    using Journal = std::vector<std::string>;
    /// What has happened since the last call, as "name:hook name:hook ...".
    static std::string TakeJournal() { return Join(std::exchange(Global<Journal>(), {}), " "); }

    void Note(const std::string& hook) {
        Global<Journal>().push_back(name() + ":" + hook);
        if (hook == actionHook) std::exchange(action, nullptr)();
    }
    int frameOrder() const override { return order; }

    int order = 0;
    std::string actionHook;
    Callback action;

protected:
    void OnCreation() override { Note("create"); }
    void OnEnabled() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disable"); }
    void OnDestruction() override { Note("destroy"); }
};

}  // namespace vuror::platform

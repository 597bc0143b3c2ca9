#pragma once
// The components that get one of the recurring hooks, by frame order and then by creation. Internal to the frame loop.

#include <climits>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace vuror::platform {

class HookList {
public:
    enum class Hook { Frame, LateFrame, PhysicsStep, Overlay };

    explicit HookList(Hook hook);

    /// It joins at the next `Refresh`, unless it is listed already or does not use the hook.
    void Add(Component& component);
    /// Drops the components that are gone, disabled or found not to use the hook, and takes in the added ones.
    void Refresh();
    /// Runs the hook of the components whose frame order lies within the limits.
    void Run(int lowestOrder = INT_MIN, int highestOrder = INT_MAX) const;

private:
    struct Entry {
        int order;
        int instanceId;
        Handle<Component> component;
    };

    uint8_t bit_;
    void (Component::*hook_)();
    std::string_view activity_;
    std::vector<Entry> entries_;
    std::vector<Entry> added_;
};

}  // namespace vuror::platform

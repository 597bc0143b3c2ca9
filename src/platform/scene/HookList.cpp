/*
 * Keeps the components for one recurring hook sorted by frame order and instance id. `Add` only
 * collects them in `added_` and `Refresh` merges them in, so hooks can enable components while
 * `Run` walks `entries_`. A component's `listedHooks_` bit keeps it from being added twice.
 */
#include "platform/scene/HookList.h"

#include <algorithm>
#include <tuple>

#include "platform/base/Failure.h"

namespace vuror::platform {

HookList::HookList(Hook hook) {
    // Indexed by `Hook`, so the rows have to follow the order of that enum.
    static constexpr std::tuple<uint8_t, void (Component::*)(), std::string_view> kHooks[] = {
        {Component::kFrameHook, &Component::OnFrame, "per-frame hook"},
        {Component::kLateHook, &Component::OnLateFrame, "late hook"},
        {Component::kPhysicsHook, &Component::OnPhysicsStep, "physics-step hook"},
        {Component::kOverlayHook, &Component::OnOverlay, "overlay hook"},
    };
    std::tie(bit_, hook_, activity_) = kHooks[static_cast<size_t>(hook)];
}

void HookList::Add(Component& component) {
    if ((component.listedHooks_ | component.unusedHooks_) & bit_) return;
    component.listedHooks_ |= bit_;
    added_.push_back({component.frameOrder(), component.instanceId(), component});
}

void HookList::Refresh() {
    const auto leaves = [this](const Entry& entry) {
        Component* component = entry.component.get();
        if (!component) return true;
        if (component->running_ && !(component->unusedHooks_ & bit_)) return false;
        // Lets a disabled component be added again later. One that does not use the hook is still
        // refused, by its `unusedHooks_` bit.
        component->listedHooks_ &= static_cast<uint8_t>(~bit_);
        return true;
    };
    std::erase_if(entries_, leaves);
    std::erase_if(added_, leaves);
    if (added_.empty()) return;

    const auto key = [](const Entry& entry) { return std::pair(entry.order, entry.instanceId); };
    // Only the newcomers need sorting, as `entries_` is in order already. Merging order 0 into -5,
    // 0, 10 gives -5, 0, 0, 10, with the lower instance id first among equals.
    std::ranges::sort(added_, {}, key);
    const auto firstAdded = entries_.insert(entries_.end(), added_.begin(), added_.end());
    std::ranges::inplace_merge(entries_, firstAdded, {}, key);
    added_.clear();
}

void HookList::Run(int lowestOrder, int highestOrder) const {
    for (const Entry& entry : entries_) {
        if (entry.order < lowestOrder) continue;
        if (entry.order > highestOrder) return;
        Component* component = entry.component.get();
        // Checked again because an earlier hook in this run may have disabled or destroyed it.
        if (component && component->running_) RunGuarded(activity_, component, [&] { (component->*hook_)(); });
    }
}

}  // namespace vuror::platform

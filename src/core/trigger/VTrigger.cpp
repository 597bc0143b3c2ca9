#include "core/trigger/VTrigger.h"

#include <algorithm>

#include "platform/base/Random.h"

namespace vuror {

VTrigger::VTrigger(TriggerType type) : trigger_id(Random::NewGuid()), trigger_type(type) {}

// Both walks go by index and call a copy, because a callback may destroy its own trigger, which empties the lists.

bool VTrigger::CheckConditions() const {
    bool holds = true;
    for (size_t i = 0; i < func_conditions.size(); ++i) {  // NOLINT(modernize-loop-convert): see above
        const TriggerCondition condition = func_conditions[i];
        if (condition && !condition()) holds = false;
    }
    return holds;
}

void VTrigger::DoActions() const {
    for (size_t i = 0; i < func_actions.size(); ++i) {  // NOLINT(modernize-loop-convert): see above
        const TriggerAction action = func_actions[i];
        action();
    }
}

bool VTrigger::isOrphaned() const {
    const auto lostItsOwner = [](const auto& callback) { return callback.owner().isSet() && !callback; };
    if (std::ranges::any_of(func_conditions, lostItsOwner)) return true;
    return !func_actions.empty() && std::ranges::all_of(func_actions, lostItsOwner);
}

}  // namespace vuror

/*
 * Holds one goal that is either a unit or a bare place: each `Set` clears the other kind, and the
 * getters prefer the unit, giving -1 or nothing as the ids of a place.
 */
#include "ai/GoalTarget.h"

#include "unit/Entity.h"

namespace vuror {

void GoalTarget::Set(InputTargetType type, UnitHandle unit) {
    mTargetType = type;
    mUnit = unit;
    transform = nullptr;
}

void GoalTarget::Set(InputTargetType type, Handle<Transform> place) {
    mTargetType = type;
    mUnit = nullptr;
    transform = place;
}

Handle<Transform> GoalTarget::mTransform() const {
    return mUnit ? mUnit->transform() : transform;
}

int GoalTarget::mGoalId() const {
    return mUnit ? mUnit->unique_id : -1;
}

std::optional<std::string> GoalTarget::mGoalNpcId() const {
    return mUnit ? std::optional(mUnit->npc_id) : std::nullopt;
}

}  // namespace vuror

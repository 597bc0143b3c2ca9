#pragma once
// One goal of a unit: another unit, or a place. Its targeting system holds it.

#include <optional>
#include <string>

#include "ai/AITypes.h"
#include "core/UnitHandle.h"

namespace vuror::platform {
class Transform;
}

namespace vuror {

class GoalTarget {
public:
    void Set(InputTargetType type, UnitHandle unit);
    void Set(InputTargetType type, Handle<Transform> place);

    /// The place, or else the unit's transform.
    Handle<Transform> mTransform() const;
    /// -1 without a unit.
    int mGoalId() const;
    std::optional<std::string> mGoalNpcId() const;

    InputTargetType mTargetType = InputTargetType::None;
    UnitHandle mUnit;

private:
    Handle<Transform> transform;
};

}  // namespace vuror

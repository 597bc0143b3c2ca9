#pragma once
// Plays one perform row: makes the action of the row's kind as its child, and passes that one's hits up. When the kind
// finds nothing to aim at, the perform stays, childless, until its parent ends.

#include <optional>

#include "skill/action/BasePerformAction.h"

namespace vuror {

class BaseHighEffAction;

class PerformAction : public BasePerformAction {
public:
    UnitHandle GetFirstTarget() const { return FirstTarget(targetEntity); }
    /// A missing list does not count.
    bool IsNoTargets() const { return targetEntity && targetEntity->empty(); }

    TargetList targetEntity;
    std::optional<Vec3> targetPosition;
    /// The high effect that plays it, if any.
    Handle<BaseHighEffAction> highEffAction;

protected:
    void OnPlay() override;
    void doAction() override;

private:
    /// Null for the other kinds too.
    std::shared_ptr<BasePerformAction> PlayDamagingKind() const;
    std::optional<float> DistanceToAim() const;
    void PlaySplash();
    void PlayCharge();
};

}  // namespace vuror

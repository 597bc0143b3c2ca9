#pragma once
// What missiles, bombs and bullets share: a node that carries the perform's effect and damage node, and an aim. They
// move a fixed distance a step, and make at most one step a frame.

#include "skill/action/BasePerformAction.h"

namespace vuror {

class PlayEffectAction;

class ProjectileAction : public BasePerformAction {
public:
    /// In game seconds.
    static constexpr float kStep = 0.033f;

    UnitHandle targetUnit;
    /// The aim when there is no unit.
    std::optional<Vec3> targetPosition;

protected:
    /// Without its perform row it ends at once, so the other hooks may rely on the row.
    void OnPlay() override;

    /// Makes the node, and plays the row's animation and effect on that unit.
    void Launch(UnitHandle source);
    /// Hangs a damage node on the node, if the rows ask for one.
    void CarryDamageNode();
    /// Moves the node to the effect, which it carries from then on; without an effect, to the caster.
    void TakeEffectsWorldPose();
    /// Facing as the caster does.
    void PlaceAtCenterOf(UnitHandle unit);

    virtual std::optional<Vec3> GetTargetPosition();
    virtual bool CheckTargetExist();
    /// Where the target is, or was when it was lost. Nothing when there never was one.
    std::optional<Vec3> TrackTarget();

    /// The distance of one step at the row's speed.
    float StepLength() const;
    bool IsFlying() const { return isActive && gameObject(); }
    /// A step with the nose raised by up to `angle`, the less the nearer the aim is. Gives the distance that is left.
    float MoveInArc(Vec3 aim, float step, float angle, float startDistance);

    std::shared_ptr<PlayEffectAction> mPlayEffectAction;

private:
    bool isMoveTarget = true;
    std::optional<Vec3> targetDeathPos;
};

}  // namespace vuror

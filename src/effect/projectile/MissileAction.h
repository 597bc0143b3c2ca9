#pragma once
// The homing projectile, and its small variants. One whose target dies flies on to where that was.

#include "effect/projectile/ProjectileAction.h"
#include "platform/render/LineRenderer.h"

namespace vuror {

class MissileAction : public ProjectileAction {
protected:
    void doAction() override;

    /// The unit on which the animation and the effect play.
    virtual UnitHandle Source() const { return action_unit; }
    virtual Routine Missile_Coroutine();
    /// The arrival distance for a step of that length.
    virtual float MinDistance(float step) const { return step * 0.5f; }
    /// One step; gives the distance that is left.
    virtual float MoveDelta(Vec3 aim, float step);
    virtual void SetPosition();
    virtual void OnHit(UnitHandle /*target*/) {}

    bool IsInstantHit() const;

private:
    void InstantHit();
    void OnMissileHit();
};

/// Flies in an arc: `effectParam1` is its angle and `effectParam2` the arrival distance.
class ParabolaMissileAction : public MissileAction {
public:
    float startDistanceToTarget = 0;

private:
    float MinDistance(float step) const override;
    float MoveDelta(Vec3 aim, float step) override;
};

/// Starts on `targetUnit` and flies back to its caster.
class AbsorbAction : public MissileAction {
private:
    UnitHandle Source() const override { return targetUnit; }
    std::optional<Vec3> GetTargetPosition() override;
    bool CheckTargetExist() override;
};

class LinkMissileAction : public MissileAction {
public:
    static void LinkTargets(LineRenderer& lineRenderer, Vec3 startPos, Vec3 endPos) {
        lineRenderer.SetPoints({startPos, endPos});
    }

    /// Those below its node at the launch.
    std::vector<Handle<LineRenderer>> mLineRenders;

private:
    void doAction() override;
};

/// One parabola missile for each live target.
class FenLieJianAction : public BasePerformAction {
public:
    TargetList targetEntity;
    std::optional<Vec3> targetPosition;

private:
    void OnPlay() override;
    void doAction() override;
};

}  // namespace vuror

#pragma once
// The actions that carry their caster to a point, and the one that makes it cast.

#include "effect/high/BaseHighEffAction.h"
#include "effect/projectile/MissileAction.h"

namespace vuror {

/// The caster runs, invincible and out of control, until it arrives, has had the steps for the distance, or has run for
/// `effectParam1` seconds.
class ChongZhuangAction : public MissileAction {
private:
    void OnStop() override;
    Routine Missile_Coroutine() override;
    float MoveDelta(Vec3 aim, float step) override;
    std::optional<Vec3> GetTargetPosition() override { return targetPosition; }
    void OnMoveStart();
    void OnMoveEnd();

    bool isCharging_ = false;
};

/// Each frame the caster covers a third of the way that is left, until it arrives or is blocked.
class FlyingkickAction : public BaseHighEffAction {
public:
    Vec3 targetPosition;

private:
    void StartHighEff() override;
    void StopHighEff() override;
    void OnDestroy() override;
    Routine FlyingkickAction_Coroutine();
    void DoStart();
    void DoStop();

    bool isMoveTarget = false;
};

/// Has the caster cast the skill of the row's first parameter at the first target.
class ConjureSkillAction : public BaseHighEffAction {
private:
    void doStartHighEffect_Special() override;
};

}  // namespace vuror

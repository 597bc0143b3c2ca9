/*
 * Moves casters by routine and restores them when the action ends. The charge takes control away,
 * puts the caster on a layer of its own and adds invincibility, all of which `OnStop` gives back.
 * The kick covers a share of the remaining way at a time and is cleaned up in `OnDestroy`. The
 * last action moves nothing and only asks the caster's controller to cast.
 */
#include "effect/projectile/Charges.h"

#include "data/HighEffectData.h"
#include "data/PerformData.h"
#include "platform/base/Time.h"
#include "platform/physics/CharacterController.h"
#include "skill/AttackController.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

/// Units on it pass through other units.
constexpr const char* kChargeLayer = "ChongZhuang";
constexpr float kChargeArrival = 0.5f;
constexpr float kKickSpeed = 10;

void SetInControl(Entity& unit, bool isInControl) {
    unit.SetCanMove(isInControl);
    unit.SetCanAttack(isInControl);
    unit.SetCanAction(isInControl);
    unit.SetCanAIControl(isInControl);
}

}  // namespace

Routine ChongZhuangAction::Missile_Coroutine() {
    if (data->effect_delay() > 0) co_await Seconds{data->effect_delay()};
    SetPosition();
    if (!targetPosition || !action_unit) co_return Destroy();
    // Comes after the checks, so a charge without a point or a caster changes no state and has
    // none to restore.
    OnMoveStart();

    const float totalTime = data->effectParam1;
    const float totalDistance = Distance(*targetPosition, action_unit->position());
    for (float curTime = kStep, curDistance = StepLength(); IsFlying() && action_unit;
         curTime += kStep, curDistance += StepLength()) {
        // A limit of 0 means no limit. The distance counts steps asked for, not ground covered, so
        // a caster held up by something still runs out of them: over 3 units with steps of 0.5 it
        // gets six.
        if ((totalTime != 0 && curTime > totalTime) || (totalDistance != 0 && curDistance > totalDistance)) break;
        if (MoveDelta(*targetPosition, StepLength()) <= kChargeArrival) break;
        co_await Seconds{kStep};
    }
    Destroy();
}

float ChongZhuangAction::MoveDelta(Vec3 aim, float step) {
    action_unit->transform().LookAt(aim);
    action_unit->Move(action_unit->transform().forward() * step);
    return Distance(aim, action_unit->position());
}

void ChongZhuangAction::OnStop() {
    MissileAction::OnStop();
    // The flag lets the caster be restored only if the charge had begun, and only once. Without
    // it, `Remove` could run with no `Add` before it.
    if (std::exchange(isCharging_, false) && action_unit) OnMoveEnd();
}

void ChongZhuangAction::OnMoveStart() {
    isCharging_ = true;
    SetInControl(*action_unit, false);
    action_unit->ChangeLayer(kChargeLayer);
    // Must be matched by the `Remove` in `OnMoveEnd`.
    action_unit->WuDi().Add();
}

void ChongZhuangAction::OnMoveEnd() {
    action_unit->RevertLayer();
    action_unit->SetCanEnableActionHighEff(true);
    SetInControl(*action_unit, true);
    action_unit->FacadeAnimController().ResetAnimState();
    action_unit->WuDi().Remove();
}

void FlyingkickAction::StartHighEff() {
    BaseHighEffAction::StartHighEff();
    StartRoutine(FlyingkickAction_Coroutine());
}

Routine FlyingkickAction::FlyingkickAction_Coroutine() {
    constexpr float kShare = kKickSpeed * ProjectileAction::kStep;
    if (action_unit) DoStart();
    while (action_unit && action_unit->mCharacterController) {
        const Blocked blocked =
            action_unit->mCharacterController->Move((targetPosition - action_unit->position()) * kShare);
        // Touching anything on any side ends the kick too.
        if (blocked.sides || Distance(targetPosition, action_unit->position()) <= kShare * 0.5f) break;
        co_await Seconds{Time::delta()};
    }
    Destroy();
}

void FlyingkickAction::DoStart() {
    // Tells `DoStop` that the layer was changed and has to be reverted.
    isMoveTarget = true;
    action_unit->ChangeLayer(kChargeLayer);
    if (action_unit->mCharacterController) action_unit->StopMove();
}

void FlyingkickAction::DoStop() {
    action_unit->PlayAnim(AnimationType::Conjure, true);
    action_unit->FacadeAnimController().ForceIdle();
    if (std::exchange(isMoveTarget, false)) action_unit->RevertLayer();
}

void FlyingkickAction::StopHighEff() {
    // Only the animation is reset here; the layer stays changed until `OnDestroy`.
    if (action_unit) action_unit->FacadeAnimController().ForceIdle();
}

void FlyingkickAction::OnDestroy() {
    if (action_unit) DoStop();
    BaseHighEffAction::OnDestroy();
}

void ConjureSkillAction::doStartHighEffect_Special() {
    // The parameters are checked for being empty here, because `front` below needs one.
    if (!IsMasterAction() || !action_unit || Each(targetList).empty() || Each(data->higheff_param).empty()) return;
    if (const auto controller = action_unit->atkController())
        controller->Conjure(data->higheff_param->front(), FirstTarget(targetList), std::nullopt);
}

}  // namespace vuror

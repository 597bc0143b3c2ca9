/*
 * Flies a node step by step towards an aim that follows the target while it lives; the variants
 * change the source, the aim, the arc or the arrival distance through overrides. doAction launches
 * the effect, hangs the damage node on the node, and then either puts the node on the aim at once
 * or starts Missile_Coroutine. That waits out the delay, takes over the effect's pose, moves until
 * little distance is left, ends the effect, lingers and destroys the action.
 */
#include "effect/projectile/MissileAction.h"

#include "data/PerformData.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kInstantSpeed = -1;
/// Seconds from the arrival to the end, in which the damage node goes on.
constexpr float kLinger = 1;

}  // namespace

void MissileAction::doAction() {
    Launch(Source());
    CarryDamageNode();
    if (IsInstantHit()) return InstantHit();
    StartRoutine(Missile_Coroutine());
}

bool MissileAction::IsInstantHit() const {
    return data->effect_speed() == kInstantSpeed;
}

void MissileAction::InstantHit() {
    const std::optional<Vec3> aim = GetTargetPosition();
    if (aim && gameObject()) transform()->SetPosition(*aim);
}

Routine MissileAction::Missile_Coroutine() {
    if (const float delay = GetPerformEffectDelay(action_unit, data.get()); delay > 0) co_await Seconds{delay};
    SetPosition();
    while (IsFlying()) {
        const std::optional<Vec3> aim = TrackTarget();
        if (!aim) break;
        // At a speed of 10 a step is 0.33 and arrival means at most 0.165 left. From 0.4 away a
        // straight step leaves 0.07; from 0.2 it overshoots by 0.13, which counts as well.
        if (MoveDelta(*aim, StepLength()) <= MinDistance(StepLength())) {
            OnMissileHit();
            break;
        }
        co_await Seconds{kStep};
    }
    co_await Seconds{kLinger};
    Destroy();
}

float MissileAction::MoveDelta(Vec3 aim, float step) {
    Transform& node = *transform();
    node.LookAt(aim);
    node.Translate(kForward * step);
    return Distance(aim, node.position());
}

void MissileAction::SetPosition() {
    if (!gameObject()) return;
    if (!mPlayEffectAction) return PlaceAtCenterOf(Source());
    const Handle<Transform> effect = mPlayEffectAction->transform();
    if (!effect) return;
    // The parent comes first, because the local pose copied next is measured from it. The effect
    // is attached last, once its own local pose has been read.
    if (effect->parent()) transform()->SetParent(effect->parent());
    transform()->SetLocalPosition(effect->localPosition());
    transform()->SetLocalRotation(effect->localRotation());
    AttachSubAction(mPlayEffectAction);
}

void MissileAction::OnMissileHit() {
    if (mPlayEffectAction && mPlayEffectAction->IsHaveParticleCloseTime()) {
        mPlayEffectAction->Fade();
    } else if (mPlayEffectAction) {
        mPlayEffectAction->Destroy();
    }
    OnHit(targetUnit);
}

float ParabolaMissileAction::MinDistance(float step) const {
    return data->effectParam2 != 0 ? data->effectParam2 : MissileAction::MinDistance(step);
}

float ParabolaMissileAction::MoveDelta(Vec3 aim, float step) {
    return MoveInArc(aim, step, data->effectParam1, startDistanceToTarget);
}

std::optional<Vec3> AbsorbAction::GetTargetPosition() {
    return action_unit ? std::optional(action_unit->GetCenter()) : std::nullopt;
}

bool AbsorbAction::CheckTargetExist() {
    return IsLiveUnit(action_unit);
}

void LinkMissileAction::doAction() {
    MissileAction::doAction();
    // The base call has to come first, since it makes the node that is searched here.
    if (gameObject()) mLineRenders = gameObject()->GetComponentsInChildren<LineRenderer>();
}

void FenLieJianAction::OnPlay() {
    BasePerformAction::OnPlay();
    doAction();
}

void FenLieJianAction::doAction() {
    for (const UnitHandle target : Each(targetEntity)) {
        if (!IsLiveUnit(target)) continue;
        // Measured once, at the launch: MoveInArc later divides the distance left by it to flatten
        // the arc.
        const float distance = Distance(target->position(), action_unit->position());
        AddDamagingAction(
            ActionManager::ParabolaMissile(skillKey, performId, action_unit, distance, target, targetPosition));
    }
}

}  // namespace vuror

/*
 * Holds the steps that the projectiles combine: launching a node with its animation and effect,
 * hanging the damage node on it, placing it, following the aim and moving along an arc. OnPlay
 * stores a first aim before it calls doAction, and TrackTarget then keeps that aim current until
 * the target is lost.
 */
#include "effect/projectile/ProjectileAction.h"

#include <cmath>

#include "data/PerformData.h"
#include "effect/damage/DamageAction.h"
#include "presentation/effect/PlayAnimAction.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {

void ProjectileAction::OnPlay() {
    BasePerformAction::OnPlay();
    if (!data) return Destroy();
    targetDeathPos = GetTargetPosition();
    doAction();
}

void ProjectileAction::Launch(UnitHandle source) {
    CreateNode(NodeType::SkillNode, performId);
    AddAction(ActionManager::PlayAnim(performId, source));
    mPlayEffectAction = ActionManager::PlayEffect(performId, source);
    AddAction(mPlayEffectAction);
    isActive = true;
}

void ProjectileAction::CarryDamageNode() {
    if (!useCollider()) return;
    const auto node = ActionManager::AddDamage(skillKey, performId, action_unit, OnlyTarget(targetUnit));
    AddDamagingAction(node);
    AttachSubAction(node);
}

void ProjectileAction::TakeEffectsWorldPose() {
    if (!gameObject()) return;
    const Handle<Transform> effect = mPlayEffectAction ? mPlayEffectAction->transform() : nullptr;
    if (!effect) return PlaceAtCenterOf(action_unit);
    transform()->SetPosition(transform()->position() + effect->position());
    transform()->SetEulerAngles(transform()->eulerAngles() + effect->eulerAngles());
    AttachSubAction(mPlayEffectAction);
}

void ProjectileAction::PlaceAtCenterOf(UnitHandle unit) {
    if (unit) transform()->SetPosition(unit->GetCenter());
    if (unit && action_unit) transform()->SetForward(action_unit->transform().forward());
}

std::optional<Vec3> ProjectileAction::GetTargetPosition() {
    return targetUnit ? targetUnit->GetCenter() : targetPosition;
}

bool ProjectileAction::CheckTargetExist() {
    return targetUnit ? targetUnit->isLive() : targetPosition.has_value();
}

std::optional<Vec3> ProjectileAction::TrackTarget() {
    if (!isMoveTarget) return targetDeathPos;
    // The aim is refreshed before the check, so the step that finds the target dead still records
    // its centre. After that isMoveTarget stays false and the same point is returned, even if the
    // unit were to live again.
    if (const std::optional<Vec3> aim = GetTargetPosition()) targetDeathPos = aim;
    isMoveTarget = CheckTargetExist();
    return targetDeathPos;
}

float ProjectileAction::StepLength() const {
    return data->effect_speed() * kStep;
}

float ProjectileAction::MoveInArc(Vec3 aim, float step, float angle, float startDistance) {
    Transform& node = *transform();
    const float distance = Distance(node.position(), aim);
    // With a start distance of 10, 5 left and an angle of 40, the share is 0.5 and the nose is
    // raised by 20. Farther away than at the start the share stays 1; a start distance of 0 skips
    // the division and gives straight flight.
    const float wayLeft = startDistance > 0 ? std::min(1.0f, distance / startDistance) : 0;
    node.LookAt(aim);
    node.Rotate({-wayLeft * std::abs(angle), 0, 0});
    // Cutting the step to the distance left keeps the node from overshooting.
    node.Translate(kForward * std::min(step, distance));
    return Distance(node.position(), aim);
}

}  // namespace vuror

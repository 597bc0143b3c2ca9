/*
 * Flies projectiles in fixed time steps. `doAction` works out delay and speed, launches, and
 * starts the virtual `Bullet_Coroutine`, so a dart shares the start and replaces only the flight.
 * A bullet flies until its time is up; a dart has no such limit and turns back to its caster.
 */
#include "effect/projectile/BulletAction.h"

#include "data/PerformData.h"
#include "platform/physics/Collider.h"
#include "skill/action/ActionManager.h"
#include "unit/Entity.h"

namespace vuror {

void BulletAction::doAction() {
    flyDelay = data->effectParam2 + data->effect_delay();
    // Fixed at launch, so a later change of attack speed does not alter a bullet in flight.
    moveSpeed = data->effect_speed() * action_unit->attack_speed_factor();
    Launch(action_unit);
    CarryDamageNode();
    StartRoutine(Bullet_Coroutine());
}

Routine BulletAction::Bullet_Coroutine() {
    if (flyDelay > 0) co_await Seconds{flyDelay};
    TakeEffectsWorldPose();
    if (!IsFlying()) co_return Destroy();
    // Taken once, so the bullet does not turn after a target that moves.
    const Vec3 startDirection = Flat(TrackTarget().value_or(kZero) - transform()->position());
    // The delay counts a second time here, and the tables rely on it.
    const float existTime = data->effect_time() + data->effect_delay();
    // With an effect time of 1 and a delay of 0.2 it flies for up to 1.2 seconds, after the wait
    // above.
    for (float time = kStep; IsFlying() && time <= existTime; time += kStep) {
        MoveDelta(startDirection);
        co_await Seconds{kStep};
    }
    Destroy();
}

void BulletAction::MoveDelta(Vec3 startDirection) {
    const float startAngle = data->effectParam3;
    // Built anew from the fixed start direction, so the angle does not add up from step to step.
    if (startAngle > 0) transform()->SetRotation(LookRotation(startDirection) * AngleAxis(startAngle, kUp));
    transform()->Translate(kForward * (moveSpeed * kStep));
}

void BulletAction::OnDamage(BaseAction& reporter, const TargetList& targets) {
    ProjectileAction::OnDamage(reporter, targets);
    if (static_cast<BulletType>(ToInt(data->effectParam1)) == BulletType::ColliderBullet) Destroy();
}

Routine DartsAction::Bullet_Coroutine() {
    if (flyDelay > 0) co_await Seconds{flyDelay};
    TakeEffectsWorldPose();
    if (!IsLiveUnit(action_unit)) co_return Destroy();
    const Vec3 toAim = *targetPosition - action_unit->position();
    // A target point on the caster itself gives no direction, so the way the caster faces is used.
    const Vec3 startDirection = Flat(toAim == kZero ? action_unit->transform().forward() : toAim);
    const float DartsFlyForwardTime = data->effectParam1;
    // The caster is checked at each step, because the way back reads its hand bone.
    for (float time = kStep; IsFlying() && IsLiveUnit(action_unit); time += kStep) {
        if (time < DartsFlyForwardTime) {
            MoveDelta(startDirection);
        } else if (BackMoveDelta(moveSpeed * kStep)) {
            break;
        }
        co_await Seconds{kStep};
    }
    Destroy();
}

bool DartsAction::BackMoveDelta(float step) {
    Transform& node = *transform();
    const Vec3 hand = action_unit->GetBonePos(BoneAnchorType::RightHand);
    const float distance = Distance(node.position(), hand);
    node.LookAt(hand);
    // Capped at the distance, so the dart cannot shoot past the hand.
    node.Translate(kForward * std::min(step, distance));
    const Handle<SphereCollider> body = action_unit->mVechileCollider;
    // `distance` is from before the move, so `distance - step` is what is left. With 1 to go,
    // steps of 0.2 and a radius of 2, the 0.8 left is under 1 and counts as caught.
    return distance <= step || (body && distance - step < body->radius() * 0.5f);
}

}  // namespace vuror

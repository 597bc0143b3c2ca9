/*
 * Runs two kinds of bomb. The placed one launches, takes its position once and then attaches its
 * effect and damage node. The lobbed one flies in a routine, step by step towards a target that it
 * tracks, and lingers a little before it destroys itself.
 */
#include "effect/projectile/BombAction.h"

#include "data/PerformData.h"
#include "presentation/effect/PlayEffectAction.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kLinger = 0.5f;

}  // namespace

void BombAction::doAction() {
    Launch(action_unit);
    SetPostion();
    AttachSubAction(mPlayEffectAction);
    CarryDamageNode();
}

void BombAction::SetPostion() {
    if (!gameObject()) return;
    // Any other type leaves the blast where `Launch` has put it.
    const auto follow = static_cast<BombFollowType>(ToInt(data->effectParam1));
    // With only a unit or only a point it takes what it has, rather than going off at the world's origin.
    if (follow == BombFollowType::FollowTarget && targetUnit) {
        transform()->SetParent(targetUnit->transform());
        transform()->SetLocalPosition(kZero);
        transform()->SetLocalRotation(kNoRotation);
    } else if (follow == BombFollowType::FollowTarget || follow == BombFollowType::FixPosition) {
        // The point comes first, then the target unit, and the caster when there is neither.
        transform()->SetPosition(targetPosition.value_or((targetUnit ? targetUnit : action_unit)->position()));
    }
}

void MissileBombAction::doAction() {
    Launch(action_unit);
    CarryDamageNode();
    StartRoutine(Bomb_Coroutine(GetPerformEffectDelay(action_unit, data.get())));
}

Routine MissileBombAction::Bomb_Coroutine(float actionDelay) {
    if (actionDelay > 0) co_await Seconds{actionDelay};
    TakeEffectsWorldPose();
    while (IsFlying()) {
        const std::optional<Vec3> aim = TrackTarget();
        // With nothing left to aim at, the flight ends but the effect is not destroyed here,
        // unlike on arrival.
        if (!aim) break;
        // Arrival is being within half a step: with steps of 0.4 that is 0.2 or nearer.
        if (MoveInArc(*aim, StepLength(), data->effectParam2, startDistanceToTarget) <= StepLength() * 0.5f) {
            if (mPlayEffectAction) mPlayEffectAction->Destroy();
            break;
        }
        co_await Seconds{kStep};
    }
    co_await Seconds{kLinger};
    Destroy();
}

void MissileBombAction::OnDamage(BaseAction& reporter, const TargetList& targets) {
    BombAction::OnDamage(reporter, targets);
    // Ends the bomb at its first damage report, but only after the base has handled that report.
    if (static_cast<BombType>(ToInt(data->effectParam1)) == BombType::ColliderBomb) Destroy();
}

}  // namespace vuror

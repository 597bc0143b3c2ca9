/*
 * Checks each animation request against the unit's state before handing it to the driver, and
 * picks the animator's speed anew on every update. The driver is fetched from the unit in `OnInit`
 * and dropped in `OnExit`, so requests take effect between those two. Speed changes all go through
 * `SetAnimatorSpeed`, while the two base speeds are static and reach every unit. A speed set from
 * elsewhere holds no longer than the next update with a driver.
 */
#include "unit/animation/AnimController.h"

#include "unit/Entity.h"
#include "unit/animation/AnimatorDriver.h"

namespace vuror {
namespace {

constexpr size_t kDeathClipIndex = 7;
constexpr float kDefaultDeathSeconds = 1;

const ResetWithProcess kReset{AnimController::DEFAULT_ANIMSPEED, AnimController::DEFAULT_MOVE_SPEED};

}  // namespace

void AnimController::OnInit() {
    animatorDriver = self->mAnimatorDriver;
    // The driver may be there without an animator, so both are checked before the animator is
    // used.
    if (!animator()) return;
    animator()->SetRootMotion(false);
    SetAttackAnimSpeed(self->attack_speed());
}

void AnimController::OnUpdate(float /*deltaTime*/) {
    if (!animatorDriver) return;
    // The order is the priority: a frozen unit stays at speed 0 even in the middle of an attack or
    // a move. Nothing has to undo the freeze, since the first update after it picks one of the
    // other speeds.
    if (self->IsFrozenAnimation()) {
        FrozenAnimSpeed();
    } else if (IsInComboAttack()) {
        SetAttackAnimSpeed(self->attack_speed());
    } else if (IsInMove()) {
        SetMoveAnimSpeed(self->move_speed());
    } else {
        RevertAnimSpeed();
    }
}

void AnimController::PlayAnim(AnimationType type, bool state, int index, bool mustLive) {
    if (!animatorDriver || !self) return;
    // `OnDeath` passes false for `mustLive`, so the death animation still plays when the unit no
    // longer counts as live.
    if (mustLive && !self->isLive()) return;
    // A locked unit keeps its current animation, and death is the one request that gets through.
    if (self->IsLockAnimState() && type != AnimationType::Death) return;
    // `ComboAttack` and `Conjure` get the index but not the state, so switching either off reaches
    // the driver as index 0.
    if (!state) index = 0;

    AnimatorDriver& driver = *animatorDriver;
    switch (type) {
        case AnimationType::Breath: return driver.Idle(state);
        case AnimationType::Move: return PlayMove(state);
        case AnimationType::Damage:
        case AnimationType::Hit:
            // A flinch never interrupts an action.
            if (IsInIdleOrMove() || IsInHit()) driver.HitUp(state);
            return;
        // The driver's state is reset first, so death starts from there and not from whatever was
        // playing.
        case AnimationType::Death: driver.ResetState(); return driver.Death(state);
        case AnimationType::HitStun: return driver.HitStun(state);
        case AnimationType::ComboAttack: return driver.ComboAttack(index);
        case AnimationType::Conjure: return driver.Conjure(index);
        case AnimationType::StandUp: return driver.StandUp(state);
        case AnimationType::Victory: return driver.Victory(state);
        case AnimationType::Failure: return driver.Failure(state);
        case AnimationType::BackHome: return driver.Home(state);
        case AnimationType::Sleep: return driver.Sleep(state);
        case AnimationType::Roar: return driver.Roar();
        case AnimationType::Defense: return driver.Defense(state);
        case AnimationType::Show: return driver.Show(state);
        case AnimationType::None:
        case AnimationType::StopAction: return;
    }
}

void AnimController::PlayMove(bool moving) {
    const bool isNeutralStop = !moving && self->isNeutral() && self->isMonster();
    // The flag is used up by a neutral monster's stop alone, because `&&` skips the exchange for
    // other units and for a request to move. That first stop is swallowed; the second one goes
    // through to the driver.
    if (isNeutralStop && std::exchange(firstTime, false)) return;
    // The running action is stopped before the move flag changes, for a stop as well as for a
    // start.
    animatorDriver->StopAction(true);
    animatorDriver->Move(moving);
}

void AnimController::ForceIdle() {
    if (animatorDriver) animatorDriver->ForceIdle();
}

void AnimController::ForceDeath() {
    if (animatorDriver) animatorDriver->ForceDeath();
}

void AnimController::ResetAnimState() {
    if (animatorDriver) animatorDriver->ResetState();
}

void AnimController::ResetActionState() {
    if (animatorDriver) animatorDriver->ResetAction();
}

void AnimController::ForceNormalized(float normalized) {
    if (animator()) animator()->Play(Animator::kCurrentState, normalized);
}

void AnimController::SetAttackAnimSpeed(float /*speed*/) {
    // With a base of 1 and a factor of 1.5 the animator runs at 1.5.
    if (self) SetAnimatorSpeed(DEFAULT_ANIMSPEED * self->attack_speed_factor());
}

void AnimController::SetMoveAnimSpeed(float speed) {
    if (!self) return;
    const float base = self->sourceMoveSpeed;
    // Only the share above the unit's source speed counts. With a source of 4, a speed of 5 gives
    // 0.25 and so 1.25 in all, while a speed of 3 gives 0 and stays at 1. A source of 0 is kept
    // out of the division.
    const float haste = base > 0 && speed > base ? (speed - base) / base : 0;
    SetAnimatorSpeed(haste + DEFAULT_MOVE_SPEED);
}

void AnimController::SetRawAnimSpeed(float speed, bool /*isLock*/) {
    if (!animatorDriver) return;
    // A speed of 2 sets the animator to 0.5. `RevertAnimSpeed` then works out the same 0.5 from
    // the new base, so an idle unit keeps this pace over the following updates.
    SetAnimatorSpeed(1 / speed);
    DEFAULT_ANIMSPEED = speed;
}

float AnimController::Playtime() const {
    return animatorDriver ? animatorDriver->Playtime() : 0;
}

float AnimController::GetAnimationTime() const {
    if (!animator()) return kDefaultDeathSeconds;
    const Animator::Clips& clips = animator()->clips();
    // The size is tested before the slot is read: seven clips or fewer, or an empty eighth slot,
    // give the default of 1 second.
    const bool hasClip = clips.size() > kDeathClipIndex && clips[kDeathClipIndex];
    return hasClip ? clips[kDeathClipIndex]->length() : kDefaultDeathSeconds;
}

bool AnimController::IsInTransition() const {
    return animatorDriver && animatorDriver->IsInTranslation();
}

bool AnimController::IsInHome() const {
    return animatorDriver && animatorDriver->IsInHome();
}

bool AnimController::IsInIdle() const {
    return animatorDriver && animatorDriver->IsInIdle();
}

bool AnimController::IsInMove() const {
    return animatorDriver && animatorDriver->IsInMove();
}

bool AnimController::IsInComboAttack() const {
    return animatorDriver && animatorDriver->IsInComboAttack();
}

bool AnimController::IsInSkill() const {
    return animatorDriver && animatorDriver->IsInSkill();
}

bool AnimController::IsInHit() const {
    return animatorDriver && animatorDriver->IsInHit();
}

bool AnimController::IsInDefense() const {
    return animatorDriver && animatorDriver->IsInDefense();
}

bool AnimController::IsInShow() const {
    return animatorDriver && animatorDriver->IsInShow();
}

// Goes through the driver on each call, so no separate animator handle has to be cleared when
// `OnExit` drops the driver.
Handle<Animator> AnimController::animator() const {
    return animatorDriver ? animatorDriver->animator : nullptr;
}

void AnimController::SetAnimatorSpeed(float speed) {
    if (const Handle<Animator> target = animator()) target->SetSpeed(speed);
}

}  // namespace vuror

/*
 * Turns requests for actions into writes to the animator, in three ways. Some play a state by name
 * at once, some set a parameter that stays until it is written again, and some go through `Pulse`,
 * which sets a parameter and starts a coroutine that clears it. The queries work the other way,
 * comparing the tag of the animator's current state with known hashes.
 */
#include "unit/animation/AnimatorDriver.h"

#include <algorithm>
#include <array>

#include "unit/Entity.h"

namespace vuror {
namespace {

// The hashes are constants worked out from the names, so a parameter renamed in the controller
// must be renamed here as well.
constexpr int kIsIdle = NameHash("IsIdle");
constexpr int kIsMove = NameHash("IsMove");
constexpr int kIsDeath = NameHash("IsDeath");
constexpr int kIsHitUp = NameHash("IsHitUp");
constexpr int kIsHitStun = NameHash("IsHitStun");
constexpr int kIsStandUp = NameHash("IsStandUp");
constexpr int kIsVictory = NameHash("IsVictory");
constexpr int kIsFailure = NameHash("IsFailure");
constexpr int kIsDefense = NameHash("IsDefense");
constexpr int kIsShow = NameHash("IsShow");
constexpr int kIsAppear = NameHash("IsAppear");
constexpr int kIsRest = NameHash("IsRest");
constexpr int kStopAction = NameHash("StopAction");
constexpr int kComboAttack = NameHash("ComboAttack");
constexpr int kConjure = NameHash("Conjure");

// `IsInComboAttack` knows just these tags. A sixth attack would need its tag added here to count
// as a combo attack, though `ComboAttack` builds its state name from any index of 1 or more.
constexpr std::array kAttackTags{NameHash("attack1"), NameHash("attack2"), NameHash("attack3"), NameHash("attack4"),
                                 NameHash("attack5")};
constexpr std::array kSkillTags{NameHash("conjure1"), NameHash("conjure2"), NameHash("conjure3"), NameHash("conjure4")};

constexpr float kDeathSeconds = 0.5f;
constexpr float kResultSeconds = 5;

/// Both the name and the tag of an attack's state.
std::string AttackState(int index) {
    return "attack" + std::to_string(index);
}

}  // namespace

// Handles that are already set are kept, so enabling the driver again looks up only what is
// missing.
void AnimatorDriver::OnEnabled() {
    if (!character) character = object().GetComponent<Entity>();
    if (!animator) animator = object().GetComponentInChildren<Animator>();
}

void AnimatorDriver::OnDisabled() {
    mCoroutineManager.StopAllCoroutine();
}

void AnimatorDriver::PlayAnimByName(const std::string& state) {
    if (animator) animator->Play(state);
}

// An attack that is already playing is not started afresh: `ComboAttack(2)` plays "attack2" unless
// the current state bears that tag. Indexes below 1 do nothing.
void AnimatorDriver::ComboAttack(int index) {
    if (index >= 1 && !IsInAttackIndex(index)) PlayAnimByName(AttackState(index));
}

void AnimatorDriver::Conjure(int index) {
    if (index >= 0) ConjureState(index);
}

void AnimatorDriver::ConjureState(int index) {
    if (animator) animator->SetInteger(kConjure, index);
}

// Death is lowered here at once, without waiting for its rebound; a rebound still waiting then
// just writes false again.
void AnimatorDriver::ResetState() {
    ResetAction();
    for (int parameter : {kIsMove, kIsHitStun, kIsDeath, kIsDefense}) SetBool(parameter, false);
}

void AnimatorDriver::ResetAction() {
    if (!animator) return;
    animator->SetInteger(kComboAttack, 0);
    animator->SetInteger(kConjure, 0);
}

void AnimatorDriver::Idle(bool flag) {
    SetBool(kIsIdle, flag);
}

void AnimatorDriver::Move(bool flag) {
    SetBool(kIsMove, flag);
}

void AnimatorDriver::HitStun(bool flag) {
    SetBool(kIsHitStun, flag);
}

void AnimatorDriver::Defense(bool flag) {
    SetBool(kIsDefense, flag);
}

void AnimatorDriver::Show(bool flag) {
    SetBool(kIsShow, flag);
}

void AnimatorDriver::Appear(bool flag) {
    SetBool(kIsAppear, flag);
}

// Written without a rebound, unlike `Victory`, which raises the same parameter for 5 seconds.
void AnimatorDriver::Victorys(bool flag) {
    SetBool(kIsVictory, flag);
}

void AnimatorDriver::Rest(bool flag) {
    SetBool(kIsRest, flag);
}

void AnimatorDriver::StopAction(bool flag) {
    Pulse(kStopAction, flag, ClearAtEndOfFrame(kStopAction));
}

void AnimatorDriver::Death(bool flag) {
    Pulse(kIsDeath, flag, ClearAfter(kIsDeath, kDeathSeconds));
}

void AnimatorDriver::HitUp(bool flag) {
    Pulse(kIsHitUp, flag, ClearAfter(kIsHitUp, 0));
}

void AnimatorDriver::StandUp(bool flag) {
    Pulse(kIsStandUp, flag, ClearAfter(kIsStandUp, 0));
}

void AnimatorDriver::Victory(bool flag) {
    Pulse(kIsVictory, flag, ClearAfter(kIsVictory, kResultSeconds));
}

void AnimatorDriver::Failure(bool flag) {
    Pulse(kIsFailure, flag, ClearAfter(kIsFailure, kResultSeconds));
}

bool AnimatorDriver::IsInComboAttack() const {
    return std::ranges::find(kAttackTags, Tag()) != kAttackTags.end();
}

bool AnimatorDriver::IsInSkill() const {
    return std::ranges::find(kSkillTags, Tag()) != kSkillTags.end();
}

// Builds the tag from the index, so it is not bound to the five entries of `kAttackTags`.
bool AnimatorDriver::IsInAttackIndex(int index) const {
    return animatorStateInfo().HasTag(AttackState(index));
}

void AnimatorDriver::SetBool(int parameter, bool value) {
    if (animator) animator->SetBool(parameter, value);
}

void AnimatorDriver::Pulse(int parameter, bool value, Routine rebound) {
    if (!animator) return;
    animator->SetBool(parameter, value);
    // An earlier rebound could clear the parameter before the animator has seen this pulse.
    Task& latest = rebounds_[parameter];
    mCoroutineManager.StopCoroutine(latest);
    latest = mCoroutineManager.StartCoroutine(std::move(rebound));
}

// Clears through `SetBool`, which tests the animator again, as it may have gone during the wait.
Routine AnimatorDriver::ClearAfter(int parameter, float seconds) {
    co_await Seconds{seconds};
    SetBool(parameter, false);
}

Routine AnimatorDriver::ClearAtEndOfFrame(int parameter) {
    co_await EndOfFrame{};
    SetBool(parameter, false);
}

}  // namespace vuror

/*
 * Connects a unit's life events to its targeting system, which holds the memory and behaviour
 * system and decides whom to attack. OnInit builds that system and OnStart starts it; radar ticks
 * then pass through UpdateAI_Targets, while wounds, taunts and selections enter as goals of
 * different types. GetAttackTarget reads the outcome. Wounds also start timed routines that set a
 * goal and later clear it. OnStop leaves the targeting system in place for another start, whereas
 * OnExit gives it up.
 */
#include "ai/AIManager.h"

#include "ai/BehaviorSystem.h"
#include "ai/SensoryMemory.h"
#include "ai/TargetingSystems.h"
#include "ai/UnitFeature.h"
#include "ai/movement/MobaVehicle.h"
#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "core/util/Numbers.h"
#include "platform/base/Time.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

/// How long a wound's attack-you and guard goals last.
constexpr float kGoalSeconds = 2;

// Compares squares, which avoids a square root: a range of 8 admits squared distances up to 64.
// The range is that of the first unit, so swapping the arguments can change the answer.
bool IsWithinWarningRange(UnitHandle unit, UnitHandle other) {
    const auto range = static_cast<float>(unit->warning_range());
    return UnitFeature::DistanceToTargetSqr(unit, other) <= range * range;
}

// Both checks are repeated at each call because the guard may have left between setting the goal
// and clearing it two seconds later.
void SetGuardGoal(UnitHandle guard, UnitHandle target) {
    if (guard && guard->aiManager()) guard->aiManager()->SetGuardTarget(target);
}

Routine HoldGuardGoal(UnitHandle guard, UnitHandle attacker) {
    SetGuardGoal(guard, attacker);
    co_await Seconds{kGoalSeconds};
    SetGuardGoal(guard, nullptr);
}

// The new system takes ownership of the memory and the behaviour system; the manager reaches them
// only through it.
std::shared_ptr<TargetingSystem> MakeTargetingSystem(UnitHandle unit) {
    auto memory = std::make_unique<SensoryMemory>(unit);
    auto behavior = std::make_unique<BehaviorSystem>(unit);
    if (unit->isBL()) return std::make_shared<MonsterTargetingSystem>(unit, std::move(memory), std::move(behavior));
    return std::make_shared<HeroTargetingSystem>(unit, std::move(memory), std::move(behavior));
}

}  // namespace

void AIManager::OnInit() {
    // A revival initialises twice, with no death between.
    StopAttackYouTask();
    // The previous system has to be stopped before its replacement is assigned below, while the
    // member still points to it.
    if (mTargetingSystem) mTargetingSystem->Stop();
    SetListening(true);

    mVechile = self->mVehicle;
    if (mVechile) {
        mVechile->InitVechile();
        // Steerings are set up only for a unit with a navigation agent; other vehicles get just
        // the basic setup.
        if (self->GetNavgationAgent()) mVechile->InitSteerings();
    }
    mTargetingSystem = MakeTargetingSystem(self);
    isActive = true;
}

void AIManager::OnStart() {
    isActive = true;
    if (mTargetingSystem) mTargetingSystem->Start();
}

void AIManager::OnStop() {
    Deactivate();
    if (!mTargetingSystem) return;
    mTargetingSystem->ClearTargets();
    mTargetingSystem->Stop();
}

// Death ends selection messages and stops targeting but keeps the system, so the queries still
// have something to ask.
void AIManager::OnDeath(UnitHandle /*attacker*/) {
    SetListening(false);
    if (mTargetingSystem) mTargetingSystem->Stop();
}

void AIManager::OnExit() {
    SetListening(false);
    Deactivate();
    // The member is emptied before Destroy runs, so calls that come back here during the teardown
    // find no system and do nothing.
    if (const auto targeting = std::exchange(mTargetingSystem, nullptr)) targeting->Destroy();
    mVechile = nullptr;
}

// Stops the timed goal and forgets the attacker log and the last kill. The targeting system and
// the message subscription are left to the callers.
void AIManager::Deactivate() {
    isActive = false;
    StopAttackYouTask();
    if (mVechile) mVechile->Clear();
    mattackerTimeMap.clear();
    mlastKilledTarget = nullptr;
}

// Removing first keeps a single subscription even when OnInit runs twice without a death between.
void AIManager::SetListening(bool listening) {
    const MobaMessageFunc handler(this, &AIManager::OnSetTarget);
    BattleMessageManager::RemoveListener(BattleMessageType::Battle_Action_SetTarget, handler);
    if (listening) BattleMessageManager::AddListener(BattleMessageType::Battle_Action_SetTarget, handler);
}

void AIManager::OnSetTarget(const MobaMessage& message) {
    if (message.Param().isNull() || !self) return;
    // A parameter that is not a number is looked up as id 0. If no unit has the id, the selection
    // is cleared, and this happens before the isLM test, so it applies to every listening unit.
    const UnitHandle target = MapManager::Instance().GetUnit(ToInt(NumberOf(message.Param()).value_or(0)));
    if (!target) return SetSelectTarget(nullptr);
    if (!self->isLM()) return;
    SetSelectTarget(target);
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_MoveTarget_Cancel, kZero);
}

void AIManager::UpdateAI_Targets(const std::vector<UnitHandle>& targets) {
    // This copy keeps the system alive if the tick ends the battle and OnExit empties the member
    // during Update.
    const std::shared_ptr<TargetingSystem> targeting = mTargetingSystem;
    if (isActive && targeting && self->CanAIControl()) targeting->Update(targets);
}

void AIManager::UpdateAI_State() {
    if (const Handle<BehaviorSystem> behavior = GetBehaviorSystem()) behavior->NotifyAIState();
}

UnitHandle AIManager::GetAttackTarget() const {
    if (!mTargetingSystem) return nullptr;
    // A selected target that is dead or gone is passed over, and the system's own choice is used
    // instead.
    if (self->isPlayer() && !self->ChaoFeng().IsInState()) {
        const UnitHandle selected = mTargetingSystem->GetSelectTarget();
        if (UnitFeature::IsInPlay(selected)) return selected;
    }
    return mTargetingSystem->GetAttackTarget();
}

UnitHandle AIManager::GetTreeAtkTarget() const {
    return mTargetingSystem ? mTargetingSystem->GetTreeAtkTarget() : nullptr;
}

UnitHandle AIManager::GetAttackYouTarget() const {
    return mTargetingSystem ? mTargetingSystem->GetAttackYouTarget() : nullptr;
}

UnitHandle AIManager::GuardTarget() const {
    return mTargetingSystem ? mTargetingSystem->GetGuardTarget() : nullptr;
}

void AIManager::SetGoal(InputTargetType type, UnitHandle target) {
    if (mTargetingSystem) mTargetingSystem->SetGoalTarget(type, target);
}

void AIManager::SetTauntTarget(UnitHandle target) {
    if (!mTargetingSystem) return;
    // The unit stops even when the taunt target is null, that is, when the taunt is being cleared.
    self->StopMove();
    SetGoal(InputTargetType::TauntTarget, target);
}

// An attacker beyond the warning range is only logged; it sets no goal and calls no guards.
void AIManager::OnWound(UnitHandle attacker, float /*damage*/) {
    if (!attacker) return;
    if (IsWithinWarningRange(self, attacker)) {
        if (TakesOverAttackYouGoal(attacker)) {
            // The old routine must end first, or its clearing would hit the new goal. If A wounds
            // at 0 s and B takes over at 1.5 s, A's routine would otherwise wipe B's goal at 2 s.
            StopAttackYouTask();
            preTask = Task(HoldAttackYouGoal(attacker));
        }
        if (self->isHero()) CallGuards(attacker);
    }
    LogAttacker(attacker);
}

// The present attacker keeps the goal while it is in play and still targets this unit, except that
// a monster gives way to a hero or boss. Another hit by the same attacker changes nothing, so hits
// at 0 s and 1 s still let the goal end at 2 s.
bool AIManager::TakesOverAttackYouGoal(UnitHandle attacker) const {
    const UnitHandle current = GetAttackYouTarget();
    if (!UnitFeature::IsInPlay(current)) return true;
    if (current == attacker) return false;
    if (current->GetAttackTarget() != UnitHandle(self)) return true;
    return current->isMonster() && (attacker->isHero() || attacker->isBoss());
}

// Empties the member before stopping the task. The goal that the task had set is not cleared here.
void AIManager::StopAttackYouTask() {
    std::exchange(preTask, nullptr).Stop();
}

Routine AIManager::HoldAttackYouGoal(UnitHandle attacker) {
    SetAttackYouTarget(attacker);
    co_await Seconds{kGoalSeconds};
    SetAttackYouTarget(nullptr);
    preTask = nullptr;
}

void AIManager::CallGuards(UnitHandle attacker) {
    // Walks a copy of the team's monsters, so a change to the map's list during the loop cannot
    // disturb it.
    for (UnitHandle guard : CopyOf(MapManager::Instance().GetMapEntity(self->teamType(), TargetTag::Monster))) {
        if (!UnitFeature::IsInPlay(guard) || !IsWithinWarningRange(guard, attacker)) continue;
        // A guard that already has a target keeps it, so a second attacker cannot redirect it
        // before that goal is cleared.
        if (guard->aiManager() && !guard->aiManager()->GuardTarget())
            self->mCoroutineManager.StartCoroutine(HoldGuardGoal(guard, attacker));
    }
}

void AIManager::LogAttacker(UnitHandle attacker) {
    // Dropping the attacker's older entry before appending keeps one entry per attacker, ordered
    // by latest wound. Entries expire only here: with wounds by A at 0 s, B at 3 s and C at 5 s,
    // the last one removes A and keeps B.
    std::erase_if(mattackerTimeMap, [&](const AttackTime& entry) {
        return !entry.attacker || entry.attacker == attacker || Time::now() - entry.time > mfMaxAttackerKeepTime;
    });
    mattackerTimeMap.push_back({attacker, Time::now()});
}

std::vector<UnitHandle> AIManager::GetRecentAttacker(float seconds) const {
    std::vector<UnitHandle> attackers;
    for (const AttackTime& entry : mattackerTimeMap) {
        // Age is tested again because old entries stay until the next wound. Asking for more than
        // mfMaxAttackerKeepTime can miss attackers that a later wound has already removed.
        if (entry.attacker && Time::now() - entry.time < seconds) attackers.push_back(entry.attacker);
    }
    return attackers;
}

int AIManager::GetTargetHatredValue(UnitHandle target) const {
    const Handle<SensoryMemory> memory = GetSensoryMemory();
    return memory ? memory->GetHatredValue(target) : 0;
}

int AIManager::GetTargetPorityValue(UnitHandle target) const {
    // The value comes from a static function, yet it is still 0 without a memory, in line with the
    // other queries.
    return GetSensoryMemory() ? SensoryMemory::GetTargetPorityValue(target) : 0;
}

std::vector<UnitHandle> AIManager::GetNeighbors() const {
    return mVechile ? mVechile->GetNeighbors() : std::vector<UnitHandle>();
}

Handle<TargetingSystem> AIManager::GetTargetingSystem() const {
    return mTargetingSystem.get();
}

Handle<SensoryMemory> AIManager::GetSensoryMemory() const {
    return mTargetingSystem ? mTargetingSystem->sensoryMemory() : nullptr;
}

Handle<BehaviorSystem> AIManager::GetBehaviorSystem() const {
    return mTargetingSystem ? mTargetingSystem->behaviorSystem() : nullptr;
}

// The targeting system hears of the effect before the unit is stopped. Ending the effect does not
// set the unit moving again.
void AIManager::SpecialEffectBegin(SpecialSkillEff effect) {
    if (!mTargetingSystem) return;
    mTargetingSystem->OnSpecialSKillEffBegin(effect);
    self->StopMove();
}

void AIManager::SpecialEffectEnd(SpecialSkillEff effect) {
    if (mTargetingSystem) mTargetingSystem->OnSpecialSkillEffEnd(effect);
}

void AIManager::DefendTower(UnitHandle attacker, UnitHandle tower) {
    if (mTargetingSystem) mTargetingSystem->DefendTower(attacker, tower);
}

}  // namespace vuror

/*
 * Holds a unit's goals, one slot for each goal type, and keeps them in step with its memory and
 * its behaviour system. Update refreshes the memory, drops goals that no longer hold, runs the
 * buff and attack updates, and then the behaviour. Goals change through SetGoalTarget, which also
 * tells the behaviour system. Start and Stop bracket a run; Destroy stops it, frees the memory and
 * empties the goals.
 */
#include "ai/TargetingSystem.h"

#include "ai/BehaviorSystem.h"
#include "ai/SensoryMemory.h"
#include "ai/UnitFeature.h"
#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "unit/Entity.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

using enum InputTargetType;

constexpr InputTargetType mGoalTypes[] = {AttackTarget, BuffTarget,   FixedTarget,     ItemTarget,  KillTarget,
                                          MoveTarget,   SelectTarget, AttackYouTarget, TauntTarget, GuardTarget};

// Guards the index into mGoals, and relies on the goal kinds lying between AttackTarget and
// GuardTarget in the enum.
bool IsGoalKind(InputTargetType type) {
    return type >= AttackTarget && type <= GuardTarget;
}

}  // namespace

TargetingSystem::TargetingSystem(UnitHandle owner, std::unique_ptr<SensoryMemory> memory,
                                 std::unique_ptr<BehaviorSystem> behavior)
    : mOwner(owner), mSensoryMemory(std::move(memory)), mBehaviorSystem(std::move(behavior)) {}

TargetingSystem::~TargetingSystem() = default;

void TargetingSystem::Start() {
    if (isStart) return;
    mBehaviorSystem->StartAI();
    onStart();
    isStart = true;
    isStop = false;
}

void TargetingSystem::Stop() {
    if (isStop) return;
    mBehaviorSystem->StopAI();
    // The list is emptied as its handlers are removed, so a later run has to call Listen again.
    for (const auto& [message, handler] : std::exchange(listeners_, {}))
        MessageFacade::RemoveListener(message, handler);
    onStop();
    isStart = false;
    isStop = true;
}

void TargetingSystem::Destroy() {
    Stop();
    mSensoryMemory.reset();
    // Reports each emptied slot to the behaviour system, which is why that one is not freed here.
    ClearTargets();
    onDestroy();
}

void TargetingSystem::Update(const std::vector<UnitHandle>& seen) {
    if (mSensoryMemory) mSensoryMemory->UpdateMemory(seen);
    UpdateTargetState();
    UpdateBuffTarget();
    UpdateAttackTarget();
    mBehaviorSystem->UpdateAI();
}

void TargetingSystem::UpdateTargetState() {
    for (InputTargetType type : mGoalTypes) {
        const GoalTarget* goal = GetGoalTarget(type);
        if (goal && !CheckGoalTarget(type, goal)) SetGoalTarget(type, nullptr);
    }
}

bool TargetingSystem::CheckGoalTarget(InputTargetType type, const GoalTarget* goal) const {
    if (!goal || !IsGoalKind(type) || !UnitFeature::IsInPlay(goal->mUnit)) return false;
    switch (type) {
        case MoveTarget:
        // A unit held as one of these two goals lasts only until the next UpdateTargetState, which
        // takes this answer and clears the slot.
        case ItemTarget: return false;
        case BuffTarget: return true;
        case SelectTarget: return TeamManager::CanAttack(mOwner, goal->mUnit) && goal->mUnit->CanBeSelected();
        default: return TeamManager::CanAttack(mOwner, goal->mUnit);
    }
}

void TargetingSystem::SetGoalTarget(InputTargetType type, UnitHandle target) {
    if (!IsGoalKind(type)) return;
    std::optional<GoalTarget>& goal = mGoals[static_cast<size_t>(type)];
    goal.reset();
    if (target) goal.emplace().Set(type, target);
    // The pointer leads into mGoals and is null for an emptied slot, so the behaviour system
    // learns of cleared goals as well as new ones.
    mBehaviorSystem->SetInputTarget(type, GetGoalTarget(type));

    // It goes out again at every tick for as long as the target is held.
    if (target && (type == AttackTarget || type == SelectTarget) && mOwner && mOwner->isPlayer())
        BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_TheGoal, target);
}

const GoalTarget* TargetingSystem::GetGoalTarget(InputTargetType type) const {
    if (!IsGoalKind(type)) return nullptr;
    const std::optional<GoalTarget>& goal = mGoals[static_cast<size_t>(type)];
    return goal ? &*goal : nullptr;
}

UnitHandle TargetingSystem::GoalUnit(InputTargetType type) const {
    const GoalTarget* goal = GetGoalTarget(type);
    return goal ? goal->mUnit : nullptr;
}

void TargetingSystem::ClearTargets() {
    for (InputTargetType type : mGoalTypes) SetGoalTarget(type, nullptr);
}

UnitHandle TargetingSystem::GetOutputTarget(OutputTargetType type) const {
    return mBehaviorSystem->GetOutputTarget(type);
}

bool TargetingSystem::AttackIfLive(UnitHandle target) {
    // A dead or null target leaves the present attack goal as it is.
    if (!UnitFeature::IsInPlay(target)) return false;
    SetGoalTarget(AttackTarget, target);
    return true;
}

Handle<SensoryMemory> TargetingSystem::sensoryMemory() const {
    return mSensoryMemory.get();
}

Handle<BehaviorSystem> TargetingSystem::behaviorSystem() const {
    return mBehaviorSystem.get();
}

void TargetingSystem::Listen(int message, MobaMessageFunc handler) {
    // Registered before the handler is moved away; the stored pair is what Stop removes it by.
    MessageFacade::AddListener(message, handler);
    listeners_.emplace_back(message, std::move(handler));
}

void TargetingSystem::ForgetDeadUnit(const MobaMessage& message) {
    // A unit that the map no longer finds is null here and ignored; its record goes at the next
    // UpdateMemory instead.
    if (mSensoryMemory) mSensoryMemory->UpdateBotWithDeath(MapManager::Instance().GetUnit(message.UnitID()));
}

void TargetingSystem::ForgetAll(const MobaMessage& message) {
    if (mSensoryMemory && IsAboutOwner(message)) mSensoryMemory->ClearMemory();
}

bool TargetingSystem::IsAboutOwner(const MobaMessage& message) const {
    return mOwner && mOwner->unique_id == message.UnitID();
}

}  // namespace vuror

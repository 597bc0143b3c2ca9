/*
 * Drives one unit's behaviour: it subscribes to entity messages, runs the state machine, answers
 * the range and target questions that states ask, and casts skills. Init must find the unit before
 * a machine is built; UpdateAI then steps that machine while a battle runs. Target questions go
 * through AttackTarget to the unit itself, so this code stores a target only to notice changes.
 * Messages change the same state from outside, switching auto attack and control for following and
 * filling the lock list that GetActiveSkill filters by.
 */
#include "ai/AI.h"

#include <algorithm>

#include "ai/FSM.h"
#include "ai/SkillRules.h"
#include "ai/States.h"
#include "ai/UnitFeature.h"
#include "ai/movement/MovementTypes.h"
#include "ai/movement/Queue.h"
#include "battle/GameManager.h"
#include "battle/MapManager.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "core/util/Numbers.h"
#include "platform/base/Random.h"
#include "scripting/Util.h"
#include "skill/Skill.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

/// A target has fled once it is this far beyond the attack range.
constexpr float kFleeMargin = 0.5f;

}  // namespace

struct AI::Handler {
    int message;
    void (AI::*method)(const MobaMessage&);
};

// Registering and unregistering both walk this table, so a new row is enough to have a message
// both added and removed.
const AI::Handler AI::kHandlers[] = {
    {EntityMessageType::Entity_Control_Follow_Start, &AI::OnFollowStart},
    {EntityMessageType::Entity_Control_Follow_End, &AI::OnFollowEnd},
    {EntityMessageType::Entity_Death, &AI::OnEntityDeath},
    {EntityMessageType::Entity_Skill_LockAll, &AI::OnLockAll},
    {EntityMessageType::Entity_Skill_UnLockSingle, &AI::OnUnLockSingle},
    {EntityMessageType::Entity_Skill_LockSingle, &AI::OnLockSingle},
};

void AI::RegisterMsgHandler() {
    for (const Handler& handler : kHandlers) MessageFacade::AddListener(handler.message, {this, handler.method});
}

void AI::UnRegisterMsgHandler() {
    for (const Handler& handler : kHandlers) MessageFacade::RemoveListener(handler.message, {this, handler.method});
}

// The handlers receive messages about other units too, so those meant for one unit filter by its
// id here. The result is false without a unit, which lets callers use ai_character freely once it
// is true.
bool AI::IsAboutThisUnit(const MobaMessage& message) const {
    return ai_character && ai_character->unique_id == message.UnitID();
}

// The state machine.

void AI::Init() {
    // Without a unit no machine is built, and CheckActive stays false because it needs both.
    if (!ai_character) {
        const Handle<SceneObject> parent = object().parent();
        return ClientLogger::Error("{} Cannot get component <Entity>!", parent ? parent->name() : name());
    }
    // The hook for base values runs before the machine is built, so an override of initFSM can
    // count on them.
    SetBaseInfo();
    initFSM();
}

// Each call starts a new machine in Wait and drops this object's share of the old one.
void AI::BuildFSM(bool follows, bool warns) {
    fsm = std::make_shared<FSM>(MakeStates(this, follows, warns), AIStateType::Wait);
}

bool AI::CheckActive() const {
    return fsm && ai_character && ai_character->CanAIControl();
}

void AI::UpdateAI() {
    if (!GameManager::isRun()) return;
    // The local copy keeps the machine alive through Run, even if a state respawns the unit and
    // BuildFSM replaces the member.
    if (const std::shared_ptr<FSM> running = fsm; running && isRun()) running->Run();

    // The meeting is announced once in this object's life, since nothing here resets the flag. The
    // existence check stands before the range check because a range helper here counts a missing
    // target as within range. It also proves that ai_character is set for the message below.
    if (meetTarget || !CheckAttackTargetExisted() || !CheckAttackTargetWarningRangeReached()) return;
    meetTarget = true;
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_MeetTarget, ai_character->unique_id);
}

AIStateType AI::currentState() const {
    return fsm ? fsm->GetCurrentState() : AIStateType::None;
}

// Starting to follow cuts off the current action by force and takes away action and attack; ending
// it gives both back but interrupts nothing.
void AI::SetFollowing(const MobaMessage& message, bool following) {
    if (!IsAboutThisUnit(message)) return;
    AutoAttack = !following;
    if (following) ai_character->InterruptAction(SkillInterruptType::Force);
    ai_character->SetCanAction(!following);
    ai_character->SetCanAttack(!following);
}

// The attack target.

UnitHandle AI::AttackTarget() const {
    return ai_character ? ai_character->GetAttackTarget() : nullptr;
}

Handle<Transform> AI::AttackTargetTrans() const {
    const UnitHandle target = AttackTarget();
    return target ? &target->transform() : nullptr;
}

UnitHandle AI::LiveTarget() const {
    const UnitHandle target = AttackTarget();
    return UnitFeature::IsInPlay(target) ? target : nullptr;
}

bool AI::CheckAttackTargetExisted() const {
    return LiveTarget() != nullptr;
}

// A missing target counts as within range. A live target implies a unit, so the second half can
// use ai_character unchecked.
bool AI::IsTargetWithinAttackRange(float margin) const {
    const UnitHandle target = LiveTarget();
    return !target ||
           UnitFeature::DistanceToTarget(ai_character, target) <= ai_character->GetAttackRange(target) + margin;
}

bool AI::IsTargetWithinWarningRange(float margin) const {
    const UnitHandle target = LiveTarget();
    return !target ||
           UnitFeature::DistanceToTarget(ai_character, target) <= ai_character->GetWarningRange(target) + margin;
}

bool AI::CheckAttackTargetReached() const {
    return IsTargetWithinAttackRange(kRangeMargin);
}

// The flee margin is wider than the reach margin, which leaves a band where neither holds. With an
// attack range of 3, a target is reached up to 3.2 and has fled beyond 3.5; at 3.3 it is neither,
// so small movements do not flip the answers.
bool AI::CheckAttackTargetFlee() const {
    return !IsTargetWithinAttackRange(kFleeMargin);
}

// Asking also stores the present target, so a second call in a row gives false. Gaining a first
// target and losing the last one both count as changes.
bool AI::CheckAttackTargetChanged() {
    return std::exchange(target_character, AttackTarget()) != AttackTarget();
}

bool AI::CheckAttackTargetIsBoss() const {
    const UnitHandle target = AttackTarget();
    return target && target->isBoss();
}

Handle<Transform> AI::TakeSlot() {
    return ai_character ? ai_character->AssignNavTarget(AttackTarget(), DistanceToTargetType::NearByTarget) : nullptr;
}

bool AI::AssignNavTarget() {
    TakeSlot();
    return true;
}

// The slot is taken anew at each check, so the distance is measured to where the target's slot is
// now. Without a slot the answer is false.
bool AI::CheckNavTargetReached() {
    const Handle<Transform> slot = TakeSlot();
    return slot && UnitFeature::TargetInDistance(ai_character->transform(), slot, kRangeMargin);
}

// The host.

bool AI::CheckHosterReached() {
    // The hook must run first, because a derived AI may pick or drop the host in it.
    UpdateHoster();
    if (!UnitFeature::IsInPlay(mHoster)) return true;
    const std::optional<Vec3> seat = FindSeat();
    return seat && UnitFeature::DistanceToPoint(ai_character->transform().position(), *seat) <= MaxFollowDistance;
}

std::optional<Vec3> AI::FindSeat() const {
    if (!ai_character || !UnitFeature::IsInPlay(mHoster) || !mHoster->isPlayer()) return std::nullopt;
    // Asking gives the host an empty formation if it had none.
    const Vec3 seat = mHoster->GetQueuePoint(ai_character->QueueIndex);
    const std::shared_ptr<Queue> formation = mHoster->mQueue;
    // A point counts only if the formation really has a seat for this index; otherwise callers get
    // no value.
    return formation && formation->HasSeat(ai_character->QueueIndex) ? std::optional(seat) : std::nullopt;
}

// Skills.

std::optional<std::string> AI::GetActiveSkill() {
    if (!ai_character || !ai_character->skillManager()) return std::nullopt;
    std::vector<std::string> castable = ai_character->skillManager()->ActiveInitiativeSkills();
    std::erase_if(castable, [this](const std::string& id) { return std::ranges::count(lockedSkillList, id) > 0; });
    if (castable.empty()) return std::nullopt;
    // A single skill needs its own case because the draw below leaves out the last entry and would
    // have nothing to pick from. Of two skills, it yields the first.
    if (castable.size() == 1) return castable.front();
    // The last skill is never drawn; the tables' skill order may rely on it.
    return castable[Random::Game().Range(0, static_cast<int>(castable.size()) - 1)];
}

// The scripts decide which way to cast. While they report guiding, the given skill id is ignored.
void AI::ConjureSkill(const std::string& skillId) {
    if (Util::LuaBool(FirstResult(Util::CallMethod("GuideManager", "isGuiding")))) {
        ConjureOrderSkill();
    } else {
        ConjureRandomkill(skillId);
    }
}

void AI::ConjureOrderSkill() {
    if (ai_character) ai_character->Conjure("", nullptr, std::nullopt);
}

void AI::ConjureRandomkill(const std::string& skillId) {
    const Handle<Skill> skill = ai_character ? ai_character->getSkillById(skillId) : nullptr;
    if (!skill || !skill->CheckTargets()) return;
    // The check may veto the cast, and its answer supplies the skill id and target used from here
    // on.
    const std::optional<SkillContainer> choice = CheckSkillCondition(ai_character, *skill);
    if (!choice) return;

    // Skills for the unit itself or its partners go to the target the check chose, but at the
    // caster's own position. Other skills ignore that target and use the attack target and its
    // position, so without one nothing is cast.
    if (skill->target_camp() == SkillTargetCamp::Self || skill->target_camp() == SkillTargetCamp::Partener) {
        ai_character->Conjure(choice->skillId, choice->skillTarget, ai_character->transform().position());
    } else if (const UnitHandle target = AttackTarget()) {
        ai_character->Conjure(choice->skillId, target, target->transform().position());
    }
}

void AI::CommboAttack() {
    if (ai_character) ai_character->ComboAttack(nullptr);
}

// Skill locks.

std::optional<int> AI::SkillIndexIn(const MobaMessage& message) const {
    if (!IsAboutThisUnit(message) || message.Param().isNull()) return std::nullopt;
    // A parameter that is not a number becomes -1 and is refused below. With four skills, 0 to 3
    // pass and 4 does not.
    const int index = ToInt(NumberOf(message.Param()).value_or(-1));
    return index >= 0 && index < std::ssize(ai_character->skills) ? std::optional(index) : std::nullopt;
}

void AI::OnLockSingle(const MobaMessage& message) {
    const std::optional<int> index = SkillIndexIn(message);
    if (!index) return;
    lockedSkillList.push_back(ai_character->skills[*index]);
    if (ai_character->isLM()) UIMessageManager::SendMsg(UIMessageType::UI_SkillLockSingle, *index);
}

void AI::OnUnLockSingle(const MobaMessage& message) {
    const std::optional<int> index = SkillIndexIn(message);
    if (!index) return;
    const auto locked = std::ranges::find(lockedSkillList, ai_character->skills[*index]);
    if (locked != lockedSkillList.end()) lockedSkillList.erase(locked);
    if (ai_character->isLM()) UIMessageManager::SendMsg(UIMessageType::UI_SkillUnLockSingle, *index);
}

void AI::OnLockAll(const MobaMessage& message) {
    if (!IsAboutThisUnit(message)) return;
    const bool locks = Util::LuaBool(message.Param());
    // Single locks are forgotten either way. Locking all then leaves one entry per listed skill,
    // so one later single unlock frees that skill.
    lockedSkillList.clear();
    if (locks) lockedSkillList = ai_character->skills;
    UIMessageManager::SendMsg(UIMessageType::UI_SkillLockAll, locks);
}

void AI::OnEntityDeath(const MobaMessage& message) {
    const UnitHandle dead = MapManager::Instance().GetUnit(message.UnitID());
    if (!dead || !ai_character || dead->isLM() != ai_character->isLM()) return;
    // Only the team leader's AI reacts, so one death is not answered by every member of the team.
    if (GetTeamIndex(ai_character) != kLeaderTeamIndex) return;

    const int place = GetTeamIndex(dead);
    if (place == kLeaderTeamIndex && dead->isLM()) {
        EntityMessageManager::SendMsg(EntityMessageType::Entity_Skill_LockAll, dead->unique_id, true);
        BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_MoveTarget_Cancel, kZero);
    } else if (place != kLeaderTeamIndex && place != kUnknownTeamIndex) {
        // A fallen member who is not the leader costs the leader one skill. An order of 2 makes
        // OnLockSingle lock entry 2 of the leader's own list; a negative order locks nothing.
        const int order = GetSkillOrder(dead);
        if (order >= 0)
            EntityMessageManager::SendMsg(EntityMessageType::Entity_Skill_LockSingle, ai_character->unique_id, order);
    }
}

}  // namespace vuror

/*
 * Runs a unit's conduct tick by tick: a state acts, then names the state for the next tick.
 * Without an attack target the unit waits or follows its host; with one it pursues until in reach,
 * then fights. Fighting hands a boss's skill to Warning by writing its skillId and raising
 * isWarningOpen, which its next CheckTransition obeys. Warning freezes the unit, waits, casts the
 * skill and returns to Wait.
 */
#include "ai/States.h"

#include "ai/AI.h"
#include "ai/movement/MoveController.h"
#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "core/settings/GlobalSettings.h"
#include "data/RowReader.h"
#include "data/SkillMainData.h"
#include "platform/base/Time.h"
#include "unit/Entity.h"
#include "unit/EntityFacadeForAnimController.h"

namespace vuror {
namespace {

/// The warning type that marks the target's position; any other marks the ground ahead.
constexpr int kWarnAtTarget = 1;
constexpr std::string_view kNoResource = "[]";

int WarningTypeOf(std::string_view skillId) {
    return RowReader::Find(SkillMainData::kTable, skillId).Get<int>("warning_type");
}

}  // namespace

State::State(Handle<AI> owner, AIStateType type) : type(type), ai(owner), ai_character(owner->ai_character) {}

AIStateType State::CheckTransition() {
    if (!WantsToAttack()) return StayWithHost();
    if (ai->CheckAttackTargetReached()) return AIStateType::Fighting;
    // Only announces the fight; the unit goes on pursuing whether or not it is in warning range.
    if (ai->CheckAttackTargetWarningRangeReached()) NortifyCombatStart();
    return AIStateType::Pursue;
}

bool State::WantsToAttack() const {
    return ai->AutoAttack && ai->CheckAttackTargetExisted();
}

AIStateType State::StayWithHost() const {
    return ai->CheckHosterReached() ? AIStateType::Wait : AIStateType::Follow;
}

void State::NortifyCombatStart() const {
    EntityMessageManager::SendMsg(EntityMessageType::Entity_CombatStart, ai_character->unique_id);
}

void State::NortifyCombatEnd() const {
    if (ai_character->isLM())
        EntityMessageManager::SendMsg(EntityMessageType::Entity_CombatEnd, ai_character->unique_id);
}

void Follow::Action() {
    if (!ai_character->CanMove()) return;
    ai->UpdateHoster();
    if (const std::optional<Vec3> seat = ai->FindSeat()) ai_character->MoveToPoint(*seat, MoveController::kAttackRange);
}

void Pursue::Action() {
    if (ai_character->CanMove() && ai->CheckAttackTargetExisted())
        ai_character->MoveToTarget(ai->AttackTarget(), MoveController::kAttackRange);
}

AIStateType Pursue::CheckTransition() {
    // The base class picks the next state but sends no end message, so it is sent here.
    if (!WantsToAttack()) NortifyCombatEnd();
    return State::CheckTransition();
}

void Fighting::Action() {
    if (!ai_character->CanAction() || !ai->CheckAttackTargetExisted()) return;
    ai->AssignNavTarget();

    // From 3 the count falls to 2, 1 and 0 on three ticks of plain attacks, and to -1 on the
    // fourth, when a skill may go. Reset to 1, it leaves one plain attack between skills. It keeps
    // falling while no skill is ready, so the next ready one goes at once.
    --skill_wait_time;
    const std::optional<std::string> skill = ai->GetActiveSkill();
    // The calls above may have destroyed the AI or its unit, so neither may be touched before this
    // test.
    if (!hasUnit()) return;
    if (skill_wait_time >= 0 || !skill) return ai->CommboAttack();

    skill_wait_time = SKILL_WAIT_TIME;
    isWarningOpen = warning_ && ai_character->isBLBosses() && WarningTypeOf(*skill) > 0;
    if (isWarningOpen) {
        warning_->skillId = *skill;
    } else {
        ai->ConjureSkill(*skill);
    }
}

AIStateType Fighting::CheckTransition() {
    // Asked first and lowered in the same step, so that losing the target cannot cancel the
    // warning and a later fight does not enter it again.
    if (std::exchange(isWarningOpen, false)) return AIStateType::Warning;
    if (!WantsToAttack()) {
        NortifyCombatEnd();
        return StayWithHost();
    }
    if (ai->CheckAttackTargetReached()) {
        EntityMessageManager::SendMsg(EntityMessageType::Entity_Combating, ai_character->unique_id);
        return AIStateType::Fighting;
    }
    // No end message here, as the fight goes on in Pursue.
    if (ai->CheckAttackTargetFlee()) return AIStateType::Pursue;
    NortifyCombatEnd();
    return AIStateType::Wait;
}

void Warning::OnTransitIn() {
    waitTimer = Time::now();
    const RowReader row = RowReader::Find(SkillMainData::kTable, skillId);
    const int warningType = row.Get<int>("warning_type");
    const auto resource = row.Get<std::string>("warning_res");

    Aim(warningType);
    Freeze();
    Destroy(std::exchange(skilleffmove, nullptr));
    if (warningType > 0 && resource != kNoResource) ShowMark(resource);
}

void Warning::Aim(int warningType) {
    const Transform& body = ai_character->transform();
    if (warningType != kWarnAtTarget) {
        skillPos = body.position() + body.forward();
    } else if (const Handle<Transform> target = ai->AttackTargetTrans()) {
        skillPos = target->position();
        ai_character->TurnToTarget(target);
    }
    skillPos.y += GlobalSettings::sceneGroundHeight();
}

void Warning::Freeze() {
    ai_character->StopMove();
    // Finish undoes this and the animation lock; leaving the state without it would keep the unit
    // frozen.
    ai_character->EnableAction(false);
    // The AI must go on ticking, or the warning would never end.
    ai_character->SetCanAIControl(true);
    ai_character->SetLockAnimState(true);
    ai_character->FacadeAnimController().ForceIdle();
}

void Warning::ShowMark(const std::string& resource) {
    const Quat facing = LookRotation(ai_character->transform().forward());
    const Handle<Transform> mark = MapManager::SpawnEffect(resource, skillPos, facing);
    if (!mark) return;
    skilleffmove = mark->object();
    Destroy(skilleffmove, warningTime);
    BattleMessageManager::SendMsg(BattleMessageType::Battle_BossStartWarning);
}

AIStateType Warning::CheckTransition() {
    // The target is not looked at, so the skill is cast even if it has gone. Entered at 10, the
    // state ends at the first check after 13.
    if (Time::now() - waitTimer <= warningTime) return AIStateType::Warning;
    Finish();
    return AIStateType::Wait;
}

void Warning::Finish() {
    ai_character->StopAction("");
    ai_character->EnableAction(true);
    ai_character->SetLockAnimState(false);
    if (skilleffmove) skilleffmove->SetActive(false);
    // Cast at the stored place without a target unit, so it goes where the warning was aimed even
    // if the target has walked away.
    ai_character->Conjure_Force(skillId, nullptr, skillPos);
}

std::vector<std::unique_ptr<State>> MakeStates(Handle<AI> owner, bool follows, bool warns) {
    // Made first because Fighting keeps a plain pointer to it. Moving the unique_ptr into the list
    // leaves the object where it is, so the pointer holds for as long as the states live together.
    std::unique_ptr<Warning> warning = warns ? std::make_unique<Warning>(owner) : nullptr;
    std::vector<std::unique_ptr<State>> states;
    states.push_back(std::make_unique<Wait>(owner));
    states.push_back(std::make_unique<Pursue>(owner));
    states.push_back(std::make_unique<Fighting>(owner, warning.get()));
    if (warning) states.push_back(std::move(warning));
    if (follows) states.push_back(std::make_unique<Follow>(owner));
    return states;
}

}  // namespace vuror

/*
 * Turns battle messages into a hero's pace, sight and formation moves, and ranks the skills it may
 * cast. `initFSM` reads the base speed and warning range from the unit's data row; the handlers
 * later scale these bases, never the unit's present values, so repeated messages do not add up.
 * Pace and sight changes do nothing until there is a state machine. Host handling works apart from
 * that: `UpdateHoster` and `OnHostChanged` pick whom a team mate follows, and the move handlers
 * act on it.
 */
#include "ai/AI_Hero.h"

#include <algorithm>

#include "ai/AIManager.h"
#include "ai/FSM.h"
#include "ai/States.h"
#include "ai/UnitFeature.h"
#include "ai/movement/MobaRadar.h"
#include "ai/movement/MoveController.h"
#include "ai/movement/Queue.h"
#include "battle/GameManager.h"
#include "battle/MapManager.h"
#include "core/message/MessageFacades.h"
#include "core/settings/GlobalSettings.h"
#include "data/Model_configData.h"
#include "data/MonsterMainData.h"
#include "skill/Skill.h"
#include "skill/SkillManager.h"
#include "unit/Entity.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

constexpr float kAutoBattleSpeedRatio = 1.2f;
constexpr float kCombatSpeedRatio = 0.8f;
/// How much farther a hero without a target looks while others fight.
constexpr float kAlertSightRatio = 2;

/// A boss with a hero's AI may be spawned from a monster row, which is built on a hero row.
std::shared_ptr<const HeroMainData> HeroRowOf(const Entity& unit) {
    // The hero table is asked first; a row without `_data` counts as not found, and only then is
    // the monster table tried with the same id.
    std::shared_ptr<const HeroMainData> row = Model_configData::GetHeroDataById(unit.npc_id);
    if (!row->_data) row = Model_configData::GetMonsterDataById(unit.npc_id);
    return row;
}

/// From "a|b". Nothing, which is the lowest, for any other text.
std::optional<std::pair<int, int>> PriorityOf(Handle<Skill> skill) {
    // "3|10" gives (3, 10), and a third part would be ignored. Pairs compare by the first number,
    // then by the second, so (3, 1) ranks above (2, 9).
    if (!skill) return std::nullopt;
    const std::vector<std::string> parts = Split(skill->priority, "|");
    if (parts.size() < 2) return std::nullopt;
    const std::optional<int> first = ParseInt(parts[0]);
    const std::optional<int> second = ParseInt(parts[1]);
    return first && second ? std::optional(std::pair(*first, *second)) : std::nullopt;
}

}  // namespace

struct AI_Hero::Handler {
    int message;
    void (AI_Hero::*method)(const MobaMessage&);
};

// One table serves both adding and removing listeners, so the two cannot drift apart. A new
// message needs only a row here. Both move start messages share one handler.
const AI_Hero::Handler AI_Hero::kHandlers[] = {
    {BattleMessageType::Battle_Action_AUTO, &AI_Hero::OnAuto},
    {BattleMessageType::Battle_Action_AUTO_Close, &AI_Hero::OnAutoClose},
    {BattleMessageType::Battle_Action_CombatStart, &AI_Hero::OnCombatStart},
    {BattleMessageType::Battle_Action_CombatEnd, &AI_Hero::OnCombatEnd},
    {EntityMessageType::Entity_Move_Start, &AI_Hero::OnMoveStart},
    {EntityMessageType::Entity_Control_Move_Start, &AI_Hero::OnMoveStart},
    {EntityMessageType::Entity_Move_End, &AI_Hero::OnMoveEnd},
    {EntityMessageType::Entity_Combating, &AI_Hero::OnCombating},
    {EntityMessageType::Entity_Host_Changed, &AI_Hero::OnHostChanged},
};

void AI_Hero::RegisterMsgHandler() {
    AI::RegisterMsgHandler();
    for (const Handler& handler : kHandlers) MessageFacade::AddListener(handler.message, {this, handler.method});
}

void AI_Hero::UnRegisterMsgHandler() {
    AI::UnRegisterMsgHandler();
    for (const Handler& handler : kHandlers) MessageFacade::RemoveListener(handler.message, {this, handler.method});
}

void AI_Hero::initFSM() {
    // These two values must be read before any handler scales them; until then both are 0, which
    // `ApplySpeed` would turn into a speed of 0.
    const std::shared_ptr<const HeroMainData> row = HeroRowOf(*ai_character);
    moveSpeedFromConfig = row->move_speed;
    warningRangeFromConfig = row->warning_range;
    BuildFSM(/*follows=*/!ai_character->isPlayer(), /*warns=*/ai_character->isBLBosses());
}

bool AI_Hero::CheckAttackTargetWarningRangeReached() const {
    const bool isPlayer = ai_character && ai_character->isPlayer();
    return IsTargetWithinWarningRange(isPlayer ? GlobalSettings::playerWarningAddition() : kRangeMargin);
}

// Following the player's hero.

bool AI_Hero::IsTeamMate() const {
    return ai_character && ai_character->isLM() && !ai_character->isPlayer();
}

void AI_Hero::AdoptHost(UnitHandle host) {
    // A unit that this hero cannot assist is ignored, and the present host stays.
    if (TeamManager::CanAssist(ai_character, host)) SetHoster(host);
}

void AI_Hero::UpdateHoster() {
    if (!IsTeamMate()) return;
    // Tried again at each update while there is no host, since the player's hero may not be there
    // yet or may be refused. That is why the host is tested once more below.
    if (!Hoster()) AdoptHost(MapManager::Instance().GetPlayer());

    // A hero that auto attacks and has a target counts as out of formation, so its speed is left
    // alone while it fights.
    const bool isInFormation = Hoster() && Hoster()->mQueue && !(AutoAttack && CheckAttackTargetExisted());
    if (isInFormation && UnitFeature::IsCloseCombat(ai_character)) ApplySpeed();
}

void AI_Hero::OnHostChanged(const MobaMessage& message) {
    if (IsTeamMate()) AdoptHost(MapManager::Instance().GetUnit(message.UnitID()));
}

void AI_Hero::OnMoveStart(const MobaMessage& message) {
    // Moves a team mate along with the player's hero at once, without waiting for its own next
    // step. The message must come from the player's hero and carry a destination; a move start
    // with any other parameter is ignored.
    if (!Hoster() || !IsTeamMate() || !ai_character->isActiveAndEnabled()) return;
    // A hero in any other state, such as `Fighting` or `Pursue`, is not pulled back into
    // formation.
    if (currentState() != AIStateType::Wait && currentState() != AIStateType::Follow) return;
    const UnitHandle mover = MapManager::Instance().GetUnit(message.UnitID());
    if (!mover || !mover->isPlayer() || message.Param().kind() != Value::Kind::Vector3) return;
    const std::shared_ptr<Queue> formation = mover->mQueue;
    if (!formation || !formation->HasSeat(ai_character->QueueIndex)) return;

    // It makes for where its seat will be when the player's hero arrives.
    const Vec3 goal = message.Param().vector3();
    // The seat offset is turned to face along the way from the host's present position to the
    // goal, so the formation arrives pointing in the direction of travel, not in the one it faced
    // at the start.
    const Quat heading = LookRotation(Normalized(goal - Hoster()->transform().position()));
    const Vec3 seat = goal + heading * formation->GetPosition_R(ai_character->QueueIndex);
    ai_character->MoveToPoint(seat, MoveController::kAttackRange);
}

void AI_Hero::OnMoveEnd(const MobaMessage& message) {
    // Here the message is about this unit's own move: having reached its seat while the player's
    // hero is still moving, it runs its follow action again at once and does not stand idle until
    // the next step.
    if (!IsAboutThisUnit(message) || !IsTeamMate() || !ai_character->isActiveAndEnabled()) return;
    const UnitHandle player = MapManager::Instance().GetPlayer();
    if (currentState() != AIStateType::Follow || !player || !player->isMoving()) return;
    // The local copy keeps the state machine alive during the action, even if `fsm` is replaced or
    // cleared meanwhile.
    const std::shared_ptr<FSM> running = fsm;
    running->GetCurrentStateObj().Action();
}

// Pace and sight.

void AI_Hero::ApplySpeed() {
    // The ratios multiply: with a base of 5, combat during auto battle gives 0.8 * 1.2 * 5 = 4.8,
    // and 5 again once both have ended.
    if (fsm && ai_character)
        ai_character->SetMoveSpeed(inCombatSpeedRatio * autoCombatSpeedRatio * moveSpeedFromConfig);
}

void AI_Hero::ApplySpeedOnOwnTeam() {
    if (ai_character && ai_character->isLM()) ApplySpeed();
}

void AI_Hero::SetSight(float range) {
    if (!fsm || !ai_character) return;
    ai_character->SetWarningRange(range);
    // Both values must change together, or the radar would report units by a different range than
    // the one the unit goes by.
    if (const Handle<MobaRadar> radar = ai_character->mRadar) radar->detectionRadius = range;
}

void AI_Hero::OnAuto(const MobaMessage& /*message*/) {
    autoCombatSpeedRatio = kAutoBattleSpeedRatio;
    ApplySpeedOnOwnTeam();
}

void AI_Hero::OnAutoClose(const MobaMessage& /*message*/) {
    autoCombatSpeedRatio = 1;
    // The enemy's heroes too, although auto battle never sped them up.
    ApplySpeed();
}

void AI_Hero::OnCombatStart(const MobaMessage& /*message*/) {
    // The ratio is stored even when the speed is not applied now; the next `ApplySpeed` will use
    // it.
    inCombatSpeedRatio = kCombatSpeedRatio;
    ApplySpeedOnOwnTeam();
}

void AI_Hero::OnCombatEnd(const MobaMessage& /*message*/) {
    inCombatSpeedRatio = 1;
    // Undoes the wider sight set by `OnCombating`, on either team.
    SetSight(warningRangeFromConfig);
    ApplySpeedOnOwnTeam();
}

void AI_Hero::OnCombating(const MobaMessage& /*message*/) {
    const Handle<AIManager> manager = ai_character ? ai_character->aiManager() : nullptr;
    // A configured range of 8 becomes 16. It is worked out from the configured value, so a stream
    // of these messages does not keep widening it. A hero that already has a target keeps its
    // sight.
    if (manager && !manager->GetAttackTarget()) SetSight(kAlertSightRatio * warningRangeFromConfig);
}

// Skills.

std::optional<std::string> AI_Hero::GetActiveSkill() {
    if (!UnitFeature::IsInPlay(ai_character)) return std::nullopt;
    if (ai_character->isPlayer() && !GameManager::m_GameAuto()) return std::nullopt;
    return AI::GetActiveSkill();
}

void AI_Hero::SortSkills() {
    if (!ai_character || !ai_character->isPlayer() || !ai_character->skillManager()) return;
    orderedSkills_ = ai_character->skillManager()->ActiveInitiativeSkills();
    // Highest priority first. A skill without a readable priority sorts last, because an empty
    // optional is less than any value, and equal priorities keep the skill manager's order. "2|1",
    // "x", "2|5" become "2|5", "2|1", "x".
    std::ranges::stable_sort(orderedSkills_, std::greater<>(),
                             [this](const std::string& id) { return PriorityOf(ai_character->getSkillById(id)); });
}

}  // namespace vuror

// A unit's kind, team and control type, and what its states, flags and locks let it do.

#include "ai/AIManager.h"
#include "core/log/ClientLogger.h"
#include "skill/CrickTime.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"
#include "unit/TagManager.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

/// Without a cooldown table nothing is locked.
bool IsUnlocked(bool (CrickTime::*isFree)(int) const, int unitId) {
    // The caller picks the lock by passing a pointer to a CrickTime member, so one helper serves
    // move, rotate, action, skill, attack and AI checks.
    const CrickTime* table = CrickTime::Instance().get();
    return !table || (table->*isFree)(unitId);
}

}  // namespace

bool Entity::isPlayer() const {
    return tag() == TagManager::TAG_PLAYER;
}

// The player's unit counts as a hero too, so code that treats the two differently has to ask
// isPlayer first.
bool Entity::isHero() const {
    return isPlayer() || tag() == TagManager::TAG_HERO;
}

bool Entity::isMonster() const {
    return tag() == TagManager::TAG_MONSTER;
}

bool Entity::isBoss() const {
    return tag() == TagManager::TAG_BOSS;
}

bool Entity::isTower() const {
    return tag() == TagManager::TAG_TOWER;
}

bool Entity::isHome() const {
    return tag() == TagManager::TAG_HOME;
}

bool Entity::isItem() const {
    return tag() == TagManager::TAG_ITEM;
}

bool Entity::isBuffItem() const {
    return tag() == TagManager::TAG_BUFF;
}

// A type that TeamManager has no team for is stored as LM instead of being rejected.
void Entity::SetTeamType(TeamType team) {
    _teamType = TeamManager::GetTeam(team) ? team : TeamType::LM;
}

const Team* Entity::team() const {
    return TeamManager::GetTeam(_teamType);
}

// The direction matters: this asks whether the attacker may attack this unit, not the reverse.
bool Entity::isEnemy(UnitHandle attacker) const {
    return TeamManager::CanAttack(attacker, this);
}

// Local means on the team of the controlled player. While there is no such player the answer is
// false, with a warning logged.
bool Entity::isLocalUnit() const {
    const UnitHandle player = PlayerControlMgr::Instance().GetPlayer();
    if (player) return TeamManager::CheckTeam(object(), player->teamType());
    ClientLogger::Warn("when should it be null???{}", name());
    return false;
}

// Movement stops on every call, even when the type does not change.
void Entity::SetUnitControlType(UnitControlType type) {
    _unitControlType = type;
    StopMove();
}

// This is a range test, so it depends on the order of UnitControlType: a value declared between
// these two counts as PvP.
bool Entity::isPvpControl() const {
    return _unitControlType >= UnitControlType::PvpMyControl && _unitControlType <= UnitControlType::PvpNetControl;
}

// A negative kind turns into a huge size_t and fails the bound test like any other unknown slot.
bool Entity::IsInState(StateType kind) const {
    const auto slot = static_cast<size_t>(kind);
    return slot < mstates.size() && mstates[slot].IsInState();
}

// Packs the active slots into bits: slots 3 and 5 give 8 | 32 = 40. Slots 32 apart share a bit, so
// IsInState is the exact test for one state.
int Entity::state() const {
    uint32_t mask = 0;
    for (size_t slot = 0; slot < mstates.size(); ++slot) {
        if (mstates[slot].IsInState()) mask |= 1u << slot % 32;
    }
    return static_cast<int>(mask);
}

void Entity::ClearAllCharaState() {
    isCanAction = true;
    ResetInterrupt(true);
    for (CharaState& state : mstates) state.Reset();
    isEnableActionHighEff = true;
    isLockCharaEffect = isLockCharaControl = isLockAnimState = isForceClickGroud = false;
    FacadeAnimController().ResetAnimState();
    EnableAllRenders(true);
}

// The AI refresh runs halfway: by then the move and action flags are new, while rotate, attack and
// skill still hold their old values.
void Entity::EnableAction(bool enabled) {
    isCanMove = isCanAction = enabled;
    SetCanAIControl(enabled);
    canRoatate = isCanAttack = isCanSkill = enabled;
}

void Entity::SetCanAIControl(bool can) {
    isCanAIControl = can;
    RefreshAI();
}

void Entity::RefreshAI() {
    if (aiManager_) aiManager_->UpdateAI_State();
}

bool Entity::CanMove() const {
    const bool isRooted = highEffManager_ && IsInState(StateType::DingShen);
    return isLive() && !isRooted && isEnableActionHighEff && isCanMove && IsUnlocked(&CrickTime::CanMove, unique_id);
}

// Unlike CanMove and CanAction, this ignores isEnableActionHighEff.
bool Entity::CanRoatate() const {
    return isLive() && canRoatate && !isBuilding() && IsUnlocked(&CrickTime::CanRotate, unique_id);
}

bool Entity::CanAction() const {
    return isLive() && isEnableActionHighEff && isCanAction && IsUnlocked(&CrickTime::CanAction, unique_id);
}

// MeiHuo and ChaoFeng stop skills but not CanAttack, which checks only Temptation. Both build on
// CanAction, so the action lock blocks them as well.
bool Entity::CanSkill() const {
    if (IsInState(StateType::Temptation) || IsInState(StateType::MeiHuo) || IsInState(StateType::ChaoFeng))
        return false;
    return isCanSkill && CanAction() && IsUnlocked(&CrickTime::CanSkill, unique_id);
}

bool Entity::CanAttack() const {
    if (IsInState(StateType::Temptation)) return false;
    return isCanAttack && CanAction() && IsUnlocked(&CrickTime::CanAttack, unique_id);
}

bool Entity::CanAIControl() const {
    if (!aiManager_ || !IsAISupported()) return false;
    return isLive() && isEnableActionHighEff && isCanAIControl && IsUnlocked(&CrickTime::CanAI, unique_id);
}

bool Entity::CanClickSkillUI(const std::string& skillId) const {
    if (IsInState(StateType::MeiHuo) || IsInState(StateType::ChaoFeng) || IsInState(StateType::KongJu)) return false;
    const Handle<CrickTime> table = CrickTime::Instance();
    return !table || table->CanClickSkillUI(unique_id, skillId);
}

// The flag hides the effect from everyone. Otherwise it is hidden only for an invisible unit whose
// viewer, the controlled player, is an enemy and not a partner.
bool Entity::IsHideEffect() const {
    if (isHideEffect) return true;
    const UnitHandle player = PlayerControlMgr::Instance().GetPlayer();
    if (!IsInState(StateType::Invisible) || !player) return false;
    return !TeamManager::CheckTeam(object(), player->object(), SkillTargetCamp::Partener) &&
           TeamManager::CheckTeam(object(), player->object(), SkillTargetCamp::Enemy);
}

}  // namespace vuror

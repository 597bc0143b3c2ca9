/*
 * Hands control from one own hero to another and tracks the selected target. ChangeNextPlayer
 * picks a hero and passes it to ChangePlayer, which moves the player flag, then the camera, then
 * announces the change, and may set the hero to fight automatically. Selection is separate: it
 * moves the target mark between units and leaves the player alone.
 */
#include "unit/PlayerControlMgr.h"

#include "battle/BattleManager.h"
#include "battle/BattlePresenter.h"
#include "battle/GameManager.h"
#include "battle/MapManager.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

bool IsLive(UnitHandle unit) {
    return unit && unit->isLive();
}

void SwitchToAutomatic(Entity& hero) {
    hero.SetLockCharaControl(true);
    hero.SetLockInputState(true);
    GameManager::SetGameAuto(true);
    // The setting is kept for a role, so without one it stays off.
    BattleMessageManager::SendMsg(GameManager::m_GameAuto() ? BattleMessageType::Battle_Action_AUTO
                                                            : BattleMessageType::Battle_Action_AUTO_Close);
    UIMessageManager::SendMsg(UIMessageType::UI_Guide_ShowAutoManual, false);
}

}  // namespace

bool PlayerControlMgr::isPlayerDeath() const {
    return !IsLive(mPlayer);
}

void PlayerControlMgr::ChangePlayer(UnitHandle unit, bool moveCameraImmediately) {
    if (unit == mPlayer || !IsLive(unit)) return;
    // Read before SavePlayer sets the flag; afterwards it would be true for any unit, and the
    // switch to automatic would never happen.
    const bool wasPlayer = unit->isPlayer();
    if (mPlayer) mPlayer->SetPlayer(false);
    SavePlayer(unit);
    if (!BattleManager::Instance().battleInfo.isOnlyAuto) {
        BattlePresenter::Instance().FollowHero(unit, moveCameraImmediately);
    }
    unit->pos = HeroCombatType::Center;
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Host_Changed, unit->unique_id);
    if (!wasPlayer) SwitchToAutomatic(*unit);
}

void PlayerControlMgr::ChangePlayer(int unitId) {
    ChangePlayer(MapManager::Instance().GetUnit(unitId));
}

void PlayerControlMgr::ChangeNextPlayer() {
    const UnitList heroes = CopyOf(MapManager::Instance().GetPlayers());
    // A lone hero takes over even when there is no player yet; with several, a current player is
    // needed as the starting point.
    if (heroes.size() == 1) return ChangePlayer(heroes.front());
    if (heroes.empty() || !mPlayer) return;

    const auto current = std::find(heroes.begin(), heroes.end(), mPlayer);
    size_t next = current == heroes.end() ? 0 : static_cast<size_t>(current - heroes.begin() + 1) % heroes.size();
    // With three heroes and the last one current, (2 + 1) % 3 starts at 0. The tries are bounded,
    // so when none is alive the loop still ends, and ChangePlayer turns the dead hero down.
    for (size_t tries = 0; tries < heroes.size() && !IsLive(heroes[next]); ++tries) next = (next + 1) % heroes.size();
    ClientLogger::Info("==> ChangeNextPlayer !!! next_player_index = {}", next);
    ChangePlayer(heroes[next]);
}

void PlayerControlMgr::SavePlayer(UnitHandle unit) {
    mPlayer = unit;
    if (!unit) return;
    unit->SetPlayer(true);
    unit->MarkAsMainPlayer(true);
}

void PlayerControlMgr::SetSelectedTarget(UnitHandle target, bool isManual) {
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_SetTarget, target ? target->unique_id : Value());
    // A manual choice of the same target marks it again; an automatic one stops here.
    if (!IsLive(target) || (!isManual && target == SelectedTarget)) return;
    if (SelectedTarget && SelectedTarget != target) SelectedTarget->MarkAsTarget(false);
    target->MarkAsTarget(true);
    SelectedTarget = target;
}

}  // namespace vuror

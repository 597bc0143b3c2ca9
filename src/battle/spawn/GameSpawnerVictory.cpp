// Who has won, and what the scripts are told about it.

#include "battle/GameManager.h"
#include "battle/StarManager.h"
#include "battle/spawn/GameSpawner.h"
#include "core/message/MessageFacades.h"
#include "core/time/ServerTime.h"
#include "data/DataTools.h"
#include "scripting/LuaHelper.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"

namespace vuror {
namespace {

// Turns the state of the map into a result and reports it. UpdateSpawn schedules CheckVictory
// while the battle plays, Decide applies the battle's victory condition, and the first verdict is
// kept in isPass. In a multi-round battle the scripts then hear of the round at once. Otherwise
// Battle_Action_GameEnd goes out, and the battle is closed when Battle_Action_GameEndRealEnd
// arrives; a win takes one more message, Battle_Action_PassEnd, before it reaches the scripts.
constexpr float kFirstCheckDelay = 3;
constexpr float kCheckInterval = 0.5f;

// A null list counts as empty. The int result lets differences such as the one in CalculateStar go
// below zero.
int SizeOf(const auto& list) {
    return list ? static_cast<int>(list->size()) : 0;
}

/// A win goes before a loss at the same moment.
std::optional<bool> Outcome(bool isWon, bool isLost) {
    if (isWon || isLost) return isWon;
    return std::nullopt;
}

std::string BossHpText() {
    const UnitList bosses = CopyOf(MapManager::Instance().GetMapEntity(TeamType::BL, TargetTag::Boss));
    return bosses.empty() || !bosses.front() ? "" : std::to_string(ToInt(bosses.front()->hp()));
}

std::string HpFractionsText(const LineUp& enemies) {
    std::vector<std::string> fractions;
    for (int i = 0; i < SizeOf(enemies); ++i) {
        const UnitHandle hero = MapManager::Instance().GetUnitDataByHeroId((*enemies)[i].hero_id, TeamType::BL);
        fractions.push_back(NumberText(hero && hero->hp_max() > 0 ? hero->hp() / hero->hp_max() : 0));
    }
    return Join(fractions, "|");
}

}  // namespace

void GameSpawner::UpdateSpawn() {
    if (GameManager::isPlaying()) {
        // The flag lets later updates pass without scheduling again, which would restart the first
        // delay each time.
        if (std::exchange(isCheckVictory, true)) return;
        CancelCalls(kVictoryCheck);
        CallRepeating(kFirstCheckDelay, kCheckInterval, {this, &GameSpawner::CheckVictory}, kVictoryCheck);
    } else if (GameManager::isGameOver()) {
        StopSpawn();
    } else if (GameManager::isGameExit()) {
        EndSpawn();
    } else if (GameManager::isGameNone()) {
        CancelCalls(kVictoryCheck);
    }
}

bool GameSpawner::CheckVictory() {
    if (GameManager::isGameStop()) return false;
    // Refreshed before Decide, which may ask the same tool for the time left.
    TimeDataTool::CombatTime = ServerTime::GetCombatTime();
    const std::optional<bool> pass = Decide();
    // Enemy heroes that are still on their way have not been beaten.
    if (!pass || (*pass && isSpawningEnemyHeroes())) return true;
    doFinishLevel(*pass);
    return false;
}

std::optional<bool> GameSpawner::Decide() const {
    const MapManager& map = MapManager::Instance();
    switch (battleInfo().condition) {
        case VictoryConditionType::GuardDeath: return Outcome(map.isEnemyHomeDestroyed(), map.isOurHomeDestroyed());
        case VictoryConditionType::HerosDeath: return Outcome(map.isEnemyHerosDeath(), map.isOurHerosDeath());
        case VictoryConditionType::PlayerDeath:
            // Here a loss goes before a win, the reverse of Outcome: if the player and the last
            // enemy hero fall together, the battle is lost.
            if (IsPlayerDead()) return false;
            return Outcome(map.isEnemyHerosDeath(), false);
        case VictoryConditionType::AllEntityDeath:
            // Running out of time loses even when the last enemy is already dead.
            if (TimeDataTool::CombatLeftTime(battleInfo().times) <= 0) return false;
            // An empty field wins only if CheckLastWave agrees. Between two waves the result stays
            // open.
            if (map.isEnemyAllDeath()) return Outcome(CheckLastWave(), false);
            return Outcome(false, map.isOurAllDeath());
    }
    return std::nullopt;
}

bool GameSpawner::IsPlayerDead() const {
    return PlayerControlMgr::Instance().isPlayerDeath() || (spawnedPlayer_ && !spawnedPlayer_->isLive());
}

void GameSpawner::doFinishLevel(bool pass) {
    // The first verdict stands: a later call changes neither isPass nor sends anything.
    if (std::exchange(isLevelFinished, true)) return;
    isPass = pass;
    FinishLevel(pass);
}

void GameSpawner::FinishLevel(bool pass) {
    if (!battleInfo().isMultiRound)
        return BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_GameEnd, pass);
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_RoundEnd, pass);
    BattleRoundEnd(pass);
}

void GameSpawner::BattleRoundEnd(bool pass) const {
    const BattleInfo& info = battleInfo();
    if (!info.isOneByOne) return LuaHelper::PassRound(pass, std::to_string(info.roundIndex));

    // "heroes left,current hero|its HP", then ",hero|0" for each that fell before it.
    std::string report = std::to_string(SizeOf(LMHeroes) - std::ssize(deadHeros));
    // With three heroes in LMHeroes, one in deadHeros and heroIndex 1, a current hero 12 with 340
    // HP and a first hero 11 give "2,12|340,11|0". Without a current hero its part is left out.
    if (const EntityVo* hero = CurrentHero()) report += fmt::format(",{}|{}", hero->hero_id, CurrentHeroHp());
    for (int i = 0; i < std::min(info.heroIndex, SizeOf(info.selfHeros)); ++i) {
        report += fmt::format(",{}|0", (*info.selfHeros)[i].hero_id);
    }
    LuaHelper::PassRound(pass, report);
}

void GameSpawner::OnGetMsg_Battle_Action_GameEndRealEnd(const MobaMessage&) {
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Finish_Level_Start, isPass);
    FinishLevelStart();
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Control_GameOver);
    FinishLevelEnd(isPass);
}

void GameSpawner::FinishLevelEnd(bool pass) {
    DestroyHpBalls();
    EndSpawn();
    const BattleInfo& info = battleInfo();
    // The stars are worked out in the handler of this message, not here.
    if (pass) return BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_PassEnd);
    // Such a fight counts as passed, with the HP that the boss has left.
    if (info.isForcePassWithBossHp) return LuaHelper::EndBattle(true, BossHpText());
    LuaHelper::EndBattle(false, info.isForcePassWithHpPercent ? HpFractionsText(info.enemyHeros) : "");
}

void GameSpawner::OnGetMsg_Battle_Action_PassEnd(const MobaMessage&) {
    const bool hasStars = !battleInfo().isForcePassWithBossHp && !battleInfo().isForcePassWithHpPercent;
    LuaHelper::EndBattle(true, std::to_string(hasStars ? CalculateStar() : 0));
}

void GameSpawner::OnGetMsg_Battle_Fail(const MobaMessage&) {
    LuaHelper::EndBattle(false, "0");
}

// A fallen hero costs a star only once it has left the map.
int GameSpawner::CalculateStar() {
    // With four heroes in selfHeros and three on the map, one star is lost. The clamp leaves a win
    // at least one star, however many fell.
    const int lost = SizeOf(battleInfo().selfHeros) - SizeOf(MapManager::Instance().GetPlayers());
    return Clamp(StarManager::DEFAULT_STAR_NUM - lost, 1, StarManager::DEFAULT_STAR_NUM);
}

}  // namespace vuror

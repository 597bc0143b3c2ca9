/*
 * Turns the script table that describes a battle into the shared battleInfo record, and answers
 * questions about it. InitBattleInfo checks the table, fills the plain fields and then runs
 * HandleScene, HandleExtra and HandleHero. Hero HP and hero skills are optional maps, so "no table
 * was given" stays distinct from "the table was empty", and the accessors depend on that. The
 * robot check and the team index also use the opponent's role id from the key-value store.
 */
#include "battle/BattleManager.h"

#include "battle/HeroesInBattle.h"
#include "core/CoreLinks.h"
#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "data/DamageData.h"
#include "data/Model_configData.h"
#include "data/RowReader.h"
#include "platform/base/Log.h"
#include "platform/os/KeyValueStore.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

// Maps a key of the script's info table to the flag it fills. Key and member share a name except
// for the last pair, where isShowHudBar fills showBloodBar.
constexpr std::pair<std::string_view, bool BattleInfo::*> kFlags[] = {
    {"isPVP", &BattleInfo::isPVP},
    {"isOnlyAuto", &BattleInfo::isOnlyAuto},
    {"isBoss", &BattleInfo::isBoss},
    {"isGuide", &BattleInfo::isGuide},
    {"isMultiRound", &BattleInfo::isMultiRound},
    {"isShowRound", &BattleInfo::isShowRound},
    {"isRecoverRoundEnd", &BattleInfo::isRecoverRoundEnd},
    {"isForcePassWithBossHp", &BattleInfo::isForcePassWithBossHp},
    {"isForcePassWithHpPercent", &BattleInfo::isForcePassWithHpPercent},
    {"isOneByOne", &BattleInfo::isOneByOne},
    {"isShowHudBar", &BattleInfo::showBloodBar},
};

// A missing cell counts as 1, so that factor changes nothing when multiplied in, while a cell that
// holds 0 stays 0.
float FactorOf(const Value& cell) {
    return cell.isNull() ? 1 : Util::LuaFloat(cell);
}

/// Replaces `byHeroId` when the cell is a table.
template <class T>
void ReadByHeroId(const Value& cell, T (*convert)(const Value&), std::optional<std::map<int, T>>& byHeroId) {
    // Without a table the map from the previous description survives. An empty table does replace
    // it, and leaves a map that is present but has no entries.
    const ScriptTableRef table = cell.table();
    if (!table) return;
    byHeroId.emplace();
    for (const auto& [heroId, value] : table->Entries()) (*byHeroId)[Util::LuaInt(heroId)] = convert(value);
}

}  // namespace

// Afterwards the line-ups and both maps are absent, not just empty: GetHeroHp then gives kNoHp and
// SetHeroHp stores nothing until a description brings a new table. The flags and scene fields keep
// their values.
void BattleInfo::Reset() {
    for (LineUp* lineUp : {&selfHeros, &enemyHeros}) {
        if (*lineUp) (*lineUp)->clear();
        lineUp->reset();
    }
    heroHps.reset();
    heroSkills.reset();
}

int BattleManager::TargetRoleId() {
    return KeyValueStore::GetInt("TargetRoleId");
}

bool BattleManager::IsTargetRobot() {
    return Util::LuaBool(FirstResult(Util::CallMethod("RobotDataTool", "CheckRobot", {TargetRoleId()})));
}

void BattleManager::InitBattleInfo(const ScriptTableRef& table) {
    const Value param = table;
    const Value info = param["info"];
    // One test covers both omissions, since looking up sceneId in a missing info gives null as
    // well. It has to stay ahead of the first assignment below.
    if (info["sceneId"].isNull()) throw std::invalid_argument("the battle's description needs info.sceneId");

    for (const auto& [cell, flag] : kFlags) battleInfo.*flag = Util::LuaBool(info[cell]);
    // Has to follow the loop, which would otherwise put the script's value back.
    if (CoreLinks::Instance().isTestMode()) battleInfo.isOnlyAuto = false;
    battleInfo.heroIndex = 0;
    battleInfo.sceneId = Util::LuaString(info["sceneId"]);
    battleInfo.roundIndex = Util::LuaInt(info["roundIndex"]);
    battleInfo.roundCount = Util::LuaInt(info["roundCount"]);
    battleInfo.battle_Id = Util::LuaInt(param["battleconfigId"]);

    const Value special = info["tblBattleSpecialParam"];
    battleInfo.attackSpeedAffect = FactorOf(special["attackSpeed"]);
    battleInfo.attackRangeAffect = FactorOf(special["attackRange"]);
    battleInfo.skillCDAffect = FactorOf(special["skillCDAffect"]);

    // HandleScene finds its row by battleInfo.sceneId, so it can run only after the assignment
    // above.
    HandleScene();
    HandleExtra(param["extra"]);
    HandleHero(param);
}

void BattleManager::HandleScene() {
    const RowReader scene = RowReader::Find(BattleInfo::kSceneTable, battleInfo.sceneId);
    if (!scene) ClientLogger::Error("{} has no row \"{}\"", BattleInfo::kSceneTable, battleInfo.sceneId);

    auto spawnTypes = scene.Get<std::vector<int>>("spawn_type");
    // Pads a short list with zeros and cuts a longer one, so both indexes below exist. A list of
    // just 3 becomes 3, 0: spawnType is made from 3 and firstSpawnType from 0.
    spawnTypes.resize(2);
    battleInfo.spawnType = SpawnType{spawnTypes[0]};
    battleInfo.firstSpawnType = FirstSpawnType{spawnTypes[1]};
    battleInfo.sceneName = scene.Get<std::string>("scene_map_id");
    battleInfo.condition = scene.Get<VictoryConditionType>("victory_conditions");
    battleInfo.times = scene.Get<int>("times");
    battleInfo.heroPos = scene.Get<std::string>("hero2_location");
    battleInfo.monsterSpawnTime = scene.Get<float>("monster_spawn_time");
    battleInfo.monsterSpawnInterval = scene.Get<float>("monster_spawn_interval");
    battleInfo.monsterSpawnDelay = scene.Get<float>("monster_spawn_delay");
    battleInfo.juqinghuobanId = scene.Get<std::string>("juqinghuoban_id");
}

// What a description leaves out carries over from the one before; reloads between rounds rely on it.
void BattleManager::HandleExtra(const Value& extra) {
    if (!extra.table()) return;
    // Job rest is cleared whenever there is an extra table, even one without jobRest. The two maps
    // below differ: each is kept if its own cell is no table.
    DamageDataMgr::Instance().ClearJobRest();
    DamageDataMgr::Instance().SetJobRest(extra["jobRest"].table());
    ReadByHeroId(extra["heroHps"], &Util::LuaInt, battleInfo.heroHps);
    ReadByHeroId(extra["heroSkills"], &Util::LuaString, battleInfo.heroSkills);
}

// The player's own line-up is replaced on each call, but the enemy's only if the description names
// one; otherwise the earlier enemy line-up stays.
void BattleManager::HandleHero(const Value& param) {
    battleInfo.selfHeros = HeroesInBattle::GetPlayerAndHeros(param["selfHeros"], PlayerType::Me);
    battleInfo.haveCompanionsJoined = false;
    const Value enemies = param["enemyHeros"];
    if (!enemies.isNull()) battleInfo.enemyHeros = HeroesInBattle::GetPlayerAndHeros(enemies, PlayerType::Remote);
}

int BattleManager::GetHeroHp(int heroId) const {
    const auto& hps = battleInfo.heroHps;
    return hps && hps->contains(heroId) ? hps->at(heroId) : kNoHp;
}

void BattleManager::SetHeroHp(int heroId, int hp) {
    // With a table present, this also adds a hero that the table did not list.
    if (battleInfo.heroHps) (*battleInfo.heroHps)[heroId] = hp;
}

std::optional<std::string> BattleManager::GetHeroSkill(int heroId) const {
    const auto& skills = battleInfo.heroSkills;
    if (!skills || !skills->contains(heroId)) return std::nullopt;
    return skills->at(heroId);
}

int BattleManager::Get_enemyHeroTeamIndex(int heroId, std::string_view npcId) {
    // An enemy line-up settles the answer by heroId alone, and npcId is ignored. Without one, the
    // robot's row is searched by npcId and heroId is ignored. queueIndex counts from 0, so 2 gives
    // place 3.
    if (const LineUp& enemies = battleInfo.enemyHeros) {
        const auto hero = std::ranges::find(*enemies, heroId, &EntityVo::hero_id);
        return hero == enemies->end() ? 0 : hero->queueIndex + 1;
    }

    try {
        // A restart of the client brings new scripts, and the old table dies with the old ones.
        if (!robotInfos || !robotInfos->isAlive()) robotInfos = Model_configData::Get_configData_X("SysRobotVo");
        const std::string roleId = std::to_string(TargetRoleId());
        const RowReader robot("SysRobotVo", roleId, robotInfos ? robotInfos->Get(roleId).table() : nullptr);
        if (!robot) return -1;

        const IdList members = StringUtils::GetStringValue(robot.Get<std::string>("robot_id"));
        if (!members) return 0;
        const auto member = std::ranges::find(*members, npcId);
        // With members a, b, c and npcId b, the distance from the start is 1 and the result is 2.
        return member == members->end() ? 0 : static_cast<int>(member - members->begin()) + 1;
    } catch (const std::exception& error) {
        // A failure while reading the scripts' table is logged and gives the same -1 as a robot
        // without a row.
        Log::Error(error.what());
        return -1;
    }
}

}  // namespace vuror

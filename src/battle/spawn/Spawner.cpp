// The line-ups, and the spawning of teams, waves and minions.

#include "battle/spawn/Spawner.h"

#include "battle/BattleManager.h"
#include "battle/HeroesInBattle.h"
#include "core/message/MessageFacades.h"
#include "core/settings/GlobalVariables.h"
#include "core/util/Numbers.h"
#include "core/util/StringUtils.h"
#include "data/DataTools.h"
#include "data/RowReader.h"
#include "platform/base/Json.h"
#include "platform/base/Random.h"
#include "scripting/LuaHelper.h"
#include "scripting/ScriptFacades.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"
#include "unit/TagManager.h"

namespace vuror {
namespace {

// Builds the line-ups of both sides and turns them into units, spread over several frames by
// coroutines. CreateSpawner counts the waves and fills LMHeroes and BLHeroes, so it has to run
// before any spawning; doSpawnEnemies then picks waves, timed waves or an enemy team. Units of
// teams and waves pass through onSpawnOneFinishedCallback, which announces them. currentWave is
// the zero-based index of the next monster wave and moves on when a wave has been spawned
// completely, while the team counters tell when the team spawns are over.
const ResetWithProcess kReset{Spawner::LMHeroes, Spawner::BLHeroes};

// Negative, so that onSpawnOneFinishedCallback enters a team's hero in no wave.
constexpr int kNoWave = -1;
constexpr Vec3 monsterPositionsPredefined[] = {{0, 0, 5}, {0, 0, -5}, {5, 0, 0}, {-5, 0, 0}};

/// A wave entry's kind is also the unit's AI type, although the two do not mean the same by these numbers.
enum class WaveKind { Boss = 1, Monster = 2 };

// Returns a copy, because a spawning coroutine runs over several frames and must not depend on the
// shared list staying as it is.
std::vector<EntityVo> RecordsOf(const LineUp& lineUp) {
    return lineUp ? *lineUp : std::vector<EntityVo>();
}

// The text comes from the caller and need not be the cell's own: doSpawnBLHeros passes heroPos
// under the name of hero2_location. "3,7" gives the points 3 and 7.
std::vector<int> PointsOf(const RowReader& row, std::string_view cell, std::string_view text) {
    const CellParts parts = row.Parts(cell, text, ',');
    std::vector<int> points;
    for (size_t i = 0; i < parts.size(); ++i) points.push_back(parts.Int(i));
    return points;
}

EntityVo Companion(const std::string& npcId, int queueIndex) {
    EntityVo companion;
    companion.entity_type = EntityType::Hero;
    companion.npc_id = npcId;
    companion.level = HeroDataTool::GetHeroLevel(0, HeroDataTool::GetPinzhi(npcId));
    companion.ai_type = CharacterAIType::AI_Hero;
    companion.queueIndex = queueIndex;
    return companion;
}

void onSpawnMonsterForBossOneFinished(Entity& minion) {
    minion.object().SetActive(false);
    minion.transform().SetPosition(GlobalVariables::bossPosition);
}

/// Deals the offsets out at random, none twice before all have been used.
void onSpawnMonsterForBossWaveFinished(const UnitList& minions) {
    std::vector<Vec3> offsets;
    for (UnitHandle minion : minions) {
        if (!minion) continue;
        // Six minions use up the four offsets, then the list is refilled and the last two get two
        // different ones.
        if (offsets.empty())
            offsets.assign(std::begin(monsterPositionsPredefined), std::end(monsterPositionsPredefined));
        const auto offset = offsets.begin() + Random::Game().Range(0, static_cast<int>(offsets.size()));
        // Added to the boss's position, which the minion was given when it was spawned. The move
        // comes before SetActive, so the minion does not appear in the middle first.
        minion->transform().Translate(*offset, Space::World);
        minion->object().SetActive(true);
        // Erasing makes the iterator invalid, so this has to stay the last use of it.
        offsets.erase(offset);
    }
}

}  // namespace

BattleInfo& Spawner::battleInfo() {
    return BattleManager::Instance().battleInfo;
}

bool Spawner::LeadsTheTeam(const Entity& hero) {
    // The leader is named by the scripts' hero data, not by the place in the line-up.
    const Value data = LuaModelTools::Get_heroData_byHeroId(hero.hero_id);
    return Util::LuaInt(data["teamindex"]) == 1;
}

void Spawner::CreateSpawner() {
    InitMonsterConfig();
    InitAllHeroes();
}

void Spawner::InitMonsterConfig() {
    const ScriptTableRef waves = BattleSceneDataTool::GetSceneWaveInfo(battleInfo().sceneId, battleInfo().roundIndex);
    // A round without wave data has zero waves.
    totalWaveCount = waves ? waves->length() : 0;
}

void Spawner::InitAllHeroes() {
    BattleInfo& info = battleInfo();
    BLHeroes = info.isPVP ? info.enemyHeros : std::make_shared<std::vector<EntityVo>>();
    // This shares the list with the battle info, so companions added below appear in selfHeros
    // too. haveCompanionsJoined keeps a second call from adding them again.
    LMHeroes = info.selfHeros;
    if (!LMHeroes || info.haveCompanionsJoined || LuaHelper::CheckLevelPassed(info.sceneId)) return;

    const IdList companions = StringUtils::GetStringValue(info.juqinghuobanId);
    // Taken before the loop, so the companions share one index: after three heroes, each of them
    // gets 4.
    const int sharedQueueIndex = static_cast<int>(LMHeroes->size()) + 1;
    for (const std::string& npcId : Each(companions)) LMHeroes->push_back(Companion(npcId, sharedQueueIndex));
    info.haveCompanionsJoined = true;
}

void Spawner::doSpawnEnd() {
    // Unlike the stop methods of the teams, this does not go through EndTeamSpawn, so no finished
    // message is sent from here.
    mCoroutineManager.StopAllCoroutine();
    DestroyWaveTimer();
}

void Spawner::StopTasks(std::vector<Task>& tasks) {
    // The list is emptied before the first task is stopped, so the loop runs over a list that
    // nobody else can change.
    for (const Task& task : std::exchange(tasks, {})) mCoroutineManager.StopCoroutine(task);
}

void Spawner::onSpawnOneFinishedCallback(UnitHandle unit, int waveIndex) {
    if (!unit) return;
    if (unit->isLM() && LeadsTheTeam(*unit)) {
        // Control changes hands before isPlayer is asked below, so the answer there reflects the
        // new player.
        PlayerControlMgr::Instance().ChangePlayer(unit, false);
        EntityMessageManager::SendMsg(EntityMessageType::Entity_Skill_LockAll, unit->unique_id, false);
    }
    if (unit->isPlayer()) BattleMessageManager::SendMsg(BattleMessageType::Battle_Spawn_Player_Finished, unit);
    // Entered before Battle_Spawn_One_Finished goes out, so a listener already finds the unit in
    // its wave.
    if (waveIndex >= 0 && unit->isBL()) MapManager::Instance().AddToWave(unit, waveIndex);
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Spawn_One_Finished, unit);
}

// ---- Teams ----

void Spawner::BeginTeamSpawn(TeamSpawns& spawns, Routine routine) {
    // Overlapping runs of one team add to the total just once. The count goes up before the
    // routine starts, so that a routine which ends at once still finds it above zero.
    if (spawns.count++ == 0) AddSpawnCount();
    spawns.tasks.push_back(mCoroutineManager.StartCoroutine(std::move(routine)));
}

void Spawner::EndTeamSpawn(TeamSpawns& spawns) {
    // Nothing was running, so stopping an idle team sends no message.
    if (spawns.count == 0) return;
    // If this was the last open team, Battle_Spawn_Finished goes out before the team's own
    // finished message.
    if (--spawns.count == 0) RemoveSpawnCount();
    BattleMessageManager::SendMsg(spawns.finishedMessage);
}

void Spawner::RemoveSpawnCount() {
    if (TotalSpawnCount > 0 && --TotalSpawnCount == 0) onSpawnFinishedCallback();
}

void Spawner::onSpawnFinishedCallback() {
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Spawn_Finished);
}

void Spawner::StopTeamSpawns(TeamSpawns& spawns) {
    StopTasks(spawns.tasks);
    // However many were cut short, they end as one.
    spawns.count = std::min(spawns.count, 1);
    // Three open runs are cut to one, which this call brings to zero with a single message. With
    // none open it does nothing.
    EndTeamSpawn(spawns);
}

void Spawner::doSpawnLMHeros() {
    const BattleInfo& info = battleInfo();
    const RowReader round("the battle round table", info.sceneId,
                          BattleSceneDataTool::GetMonsterPack(info.sceneId, info.roundIndex));
    std::vector<int> points = PointsOf(round, "hero_1", round.Get<std::string>("hero_1"));
    BeginTeamSpawn(lmHeroSpawns_, doSpawnPlayers_Coroutinue(RecordsOf(LMHeroes), std::move(points)));
}

void Spawner::stopSpawnLMHeros() {
    StopTeamSpawns(lmHeroSpawns_);
}

Routine Spawner::doSpawnPlayers_Coroutinue(std::vector<EntityVo> heroes, std::vector<int> points) {
    const bool isOneByOne = battleInfo().isOneByOne;
    // Starts at heroIndex and ends with the shorter list: four heroes and three points spawn three
    // heroes.
    for (size_t i = battleInfo().heroIndex; i < heroes.size() && i < points.size(); ++i) {
        const bool isPlayer = i == 0 || isOneByOne;
        const UnitHandle hero =
            doSpawnInstance(heroes[i], isPlayer ? "Player" : "Hero", TeamType::LM, points[isPlayer ? 0 : i]);
        const int carriedHp = BattleManager::Instance().GetHeroHp(heroes[i].hero_id);
        // Set before the hero is announced, so listeners see the HP it brings along. kNoHp leaves
        // the hero as spawned.
        if (hero && carriedHp != BattleManager::kNoHp) hero->SetHp(static_cast<float>(carriedHp));
        onSpawnOneFinishedCallback(hero, kNoWave);
        if (isOneByOne) break;
        co_await EndOfFrame{};
    }
    // Also reached when no hero was spawned. A stopped routine does not get here; StopTeamSpawns
    // closes its count instead.
    onSpawnLMHerosEnd();
}

void Spawner::doSpawnEnemies(bool oneWaveKilled) {
    switch (battleInfo().spawnType) {
        case SpawnType::PVE: return doSpawnMonsterByWave();
        case SpawnType::PVE_TIMER:
            // A killed wave restarts the timer, so the wait for the next one counts from the kill.
            if (oneWaveKilled) stopSpawnMonsters();
            return doSpawnMonstersWithTimer();
        case SpawnType::PVP:
            if (oneWaveKilled) return;
            // Replaces the count from the scene's wave data, because the enemy side comes once.
            totalWaveCount = 1;
            // A robot's line-up is fought as a wave of monsters.
            return BattleManager::IsTargetRobot() ? doSpawnMonsterByWave() : doSpawnBLHeros();
    }
}

void Spawner::doSpawnBLHeros() {
    const RowReader scene(BattleInfo::kSceneTable, battleInfo().sceneId);
    std::vector<int> points = PointsOf(scene, "hero2_location", battleInfo().heroPos);
    BeginTeamSpawn(blHeroSpawns_, SpawnEnemyHeroes(RecordsOf(BLHeroes), std::move(points)));
    // Raised at once, while the heroes are still being spawned, whereas a monster wave raises it
    // at its end. CheckVictory holds back a win as long as isSpawningEnemyHeroes says so.
    ++currentWave;
}

void Spawner::stopSpawnBLHeros() {
    StopTeamSpawns(blHeroSpawns_);
}

Routine Spawner::SpawnEnemyHeroes(std::vector<EntityVo> heroes, std::vector<int> points) {
    // Without any points, every hero gets point 0. With some, heroes beyond the last point are not
    // spawned.
    if (points.empty()) points.resize(heroes.size());
    for (size_t i = 0; i < heroes.size() && i < points.size(); ++i) {
        onSpawnOneFinishedCallback(doSpawnInstance(heroes[i], "Hero", TeamType::BL, points[i]), kNoWave);
        co_await NextFrame{};
    }
    onSpawnBLHerosEnd();
}

// ---- Waves ----

void Spawner::doSpawnMonsterByWave() {
    // This is also how the endless wave timer ends, since stopSpawnMonsters destroys it.
    if (CheckLastWave()) {
        BattleMessageManager::SendMsg(BattleMessageType::Battle_Spawn_AllWavesSpawned);
        return stopSpawnMonsters();
    }

    BlMonster.clear();
    std::vector<std::string_view> tags;
    const ScriptTableRef waves = BattleSceneDataTool::GetSceneWaveInfo(battleInfo().sceneId, battleInfo().roundIndex);
    // The table numbers its waves from 1, currentWave from 0: the first wave is read with key 1.
    for (const Value& entry : ElementsOf(waves ? waves->Get(currentWave + 1) : Value())) {
        const std::optional<EntityVo> record = HeroesInBattle::GetEntityVo(entry);
        if (!record) continue;
        const auto kind = static_cast<WaveKind>(record->ai_type);
        if (kind != WaveKind::Boss && kind != WaveKind::Monster) continue;
        // SpawnWave pairs tags and records by index, so both lists grow together and skipped
        // entries add to neither.
        tags.push_back(kind == WaveKind::Boss ? TagManager::TAG_BOSS : TagManager::TAG_MONSTER);
        BlMonster.push_back(*record);
    }
    // The routine gets its own copies, so BlMonster may be refilled while this wave is still being
    // spawned.
    SpawnMonsterTasks.push_back(mCoroutineManager.StartCoroutine(SpawnWave(BlMonster, std::move(tags), currentWave)));
}

Routine Spawner::SpawnWave(std::vector<EntityVo> records, std::vector<std::string_view> tags, int waveIndex) {
    UnitList units;
    for (size_t i = 0; i < records.size(); ++i) {
        const UnitHandle unit = doSpawnInstance(records[i], tags[i], TeamType::BL, 0);
        if (unit) mostersEffects(*unit);
        onSpawnOneFinishedCallback(unit, waveIndex);
        // Failed spawns are kept as nulls and count in the wave's size. A wave without records is
        // still reported, with a count of 0.
        units.push_back(unit);
        co_await EndOfFrame{};
    }
    onSpawnOneWaveFinishedCallback(units, waveIndex);
}

void Spawner::onSpawnOneWaveFinishedCallback(const UnitList& units, int waveIndex) {
    // Raised before the messages, so their listeners see the new value. For the first wave
    // currentWave is then 1, while the message carries index 0.
    ++currentWave;
    if (!units.empty() && units.front()) {
        BattleMessageManager::SendMsg(BattleMessageType::Battle_Spawn_FirstBLUnit, units.front());
    }
    const WaveInfo wave{static_cast<int>(units.size()), waveIndex};
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Spawn_OneWaveSpawned, wave.ToJson());
}

std::string WaveInfo::ToJson() const {
    return WriteJson(ValueMap{{"count", count}, {"index", index}});
}

WaveInfo WaveInfo::FromJson(const Value& text) {
    // Anything but readable JSON text gives zeros, which reads as the first wave with no units.
    const Value members = text.isText() ? TryParseJson(text.text()).value_or(Value()) : Value();
    return {ToInt(NumberOf(members["count"]).value_or(0)), ToInt(NumberOf(members["index"]).value_or(0))};
}

void Spawner::doSpawnMonstersWithTimer() {
    // Keeps a repeated call from leaving two timers running.
    DestroyWaveTimer();
    SpawnMonsterTrigger = TriggerManager::CreatePeriodTimerTrigger(
        battleInfo().monsterSpawnTime, battleInfo().monsterSpawnInterval, TimerTrigger::kEndless, nullptr,
        {this, &Spawner::doSpawnMonsterByWave});
}

void Spawner::DestroyWaveTimer() {
    if (SpawnMonsterTrigger) TriggerManager::DestroyTrigger(std::exchange(SpawnMonsterTrigger, nullptr));
}

void Spawner::stopSpawnMonsters() {
    // A wave cut short does not reach onSpawnOneWaveFinishedCallback, so currentWave is not raised
    // for it.
    StopTasks(SpawnMonsterTasks);
    DestroyWaveTimer();
}

bool Spawner::CheckWaveAllDeath() const {
    const auto isAlive = [](UnitHandle unit) { return unit && unit->isLive(); };
    // Covers the waves that have been spawned: with currentWave 2, those are 0 and 1. A wave still
    // being spawned is not looked at, and before the first one the answer is true.
    for (int index = 0; index < currentWave; ++index) {
        const UnitListRef wave = MapManager::Instance().GetWaveEntities(index);
        if (wave && std::ranges::any_of(*wave, isAlive)) return false;
    }
    return true;
}

// ---- Minions ----

void Spawner::doSpawnMonsterForBoss(UnitHandle boss, const ScriptTableRef& waveInfo) {
    if (!boss || !waveInfo) return;
    BlMonster.clear();
    for (const Value& entry : ElementsOf(waveInfo->Get(0))) {
        // The kind of an entry is not tested here, since SpawnMinions tags all of them as
        // monsters.
        if (const std::optional<EntityVo> record = HeroesInBattle::GetEntityVo(entry)) BlMonster.push_back(*record);
    }
    SpawnMonsterTasks.push_back(mCoroutineManager.StartCoroutine(SpawnMinions(BlMonster)));
    GlobalVariables::bossPosition = boss->transform().position();
}

// They gather unseen where the boss stood, and appear together.
Routine Spawner::SpawnMinions(std::vector<EntityVo> records) {
    UnitList minions;
    for (const EntityVo& record : records) {
        // Minions bypass onSpawnOneFinishedCallback, so they join no wave here and
        // CheckWaveAllDeath does not wait for them. Failed spawns are left out.
        if (const UnitHandle minion = doSpawnInstance(record, TagManager::TAG_MONSTER, TeamType::BL, 0)) {
            onSpawnMonsterForBossOneFinished(*minion);
            minions.push_back(minion);
        }
        // The wait also follows the last record, so the group appears one delay after its last
        // minion was spawned.
        co_await Seconds{battleInfo().monsterSpawnDelay};
    }
    onSpawnMonsterForBossWaveFinished(minions);
}

}  // namespace vuror

#pragma once
// The machinery that fills the map: it holds the line-ups, preloads what the battle will show, and spawns teams, waves
// and minions, reporting each step on the bus. `GameManager` attaches one spawner to its own object for each battle.

#include "battle/BattleInfo.h"
#include "battle/MapManager.h"
#include "core/FrameOrder.h"
#include "core/message/MessageIds.h"
#include "core/trigger/TriggerManager.h"
#include "platform/scene/Behaviour.h"
#include "unit/EntityVo.h"

namespace vuror {

/// The payload of `Battle_Spawn_BossSpawnMonster`. The minions are the wave entries under key 0 of the table.
struct MonsterForBossWave {
    UnitHandle boss;
    ScriptTableRef waveInfo;
};

/// The size and index of a spawned wave, which `Battle_Spawn_OneWaveSpawned` carries as JSON text.
struct WaveInfo {
    std::string ToJson() const;
    /// Zeros for what the text lacks.
    static WaveInfo FromJson(const Value& text);

    int count = 0;
    int index = 0;
};

class Spawner : public Behaviour {
public:
    /// The line-ups of the battle that was set up last. They are the battle record's own lists, and may be null.
    static inline LineUp LMHeroes;
    static inline LineUp BLHeroes;

    void CreateSpawner();
    void InitSpawnData() { CreateSpawner(); }
    /// Counts the waves of the current round.
    void InitMonsterConfig();
    /// Takes the line-ups; until the level has been passed, its story companions join the own.
    void InitAllHeroes();

    int CurrentWave() const { return currentWave; }
    bool CheckLastWave() const { return currentWave >= totalWaveCount; }
    /// Whether no unit of the waves spawned so far is alive.
    bool CheckWaveAllDeath() const;

    void doSpawnStart() { currentWave = 0; }
    /// Stops every spawn that is under way, and the timed waves.
    void doSpawnEnd();
    void doSpawnExit() { doSpawnEnd(); }

    // Preloading.

    Routine doPreLoadHeros(TeamType teamType, int count);
    /// Fills the pool for the busiest of the rounds that are left before the scene is loaded again.
    Routine doPreLoadMonster(TeamType teamType);
    /// Loads the sounds and effects whose bundles are named after the model.
    Routine PreLoadCharacterResources(std::string model_id);
    /// Starts loading the sounds and effects that are marked for preloading.
    static void doPreLoadResources();
    /// Adds that many of the record's model to the team's pool, and gives the model's resource id.
    static std::string LoadEntityVo(const EntityVo& vo, TeamType teamType, int count);
    static std::string GetResId(const EntityVo& vo);

    // Single units.

    /// A hero stands at map point `spawnPos` unless that is 0; everyone else at the record's own. `newSpawnPoint`
    /// overrides both.
    UnitHandle doSpawnInstance(const EntityVo& npcinfo, std::string_view tag, TeamType teamType, int spawnPos,
                               Handle<Transform> newSpawnPoint = nullptr);
    /// Brings a fallen hero back at its spawn pose, even in the middle of its death.
    static UnitHandle doRespawnUnit(UnitHandle target);
    /// The same within the next frames, announcing it like a new unit.
    void RespawnTarget(UnitHandle target);

    // Groups.

    void doSpawnLMHeros();
    void stopSpawnLMHeros();
    /// By the battle's spawn type; `oneWaveKilled` is false for the first call of a round.
    void doSpawnEnemies(bool oneWaveKilled);
    void doSpawnBLHeros();
    void stopSpawnBLHeros();
    void doSpawnMonsterByWave();
    void doSpawnMonstersWithTimer();
    void stopSpawnMonsters();
    void doSpawnMonsterForBoss(UnitHandle boss, const ScriptTableRef& waveInfo);

    int frameOrder() const override { return frame_order::kSpawner; }

protected:
    static BattleInfo& battleInfo();
    /// Whether the scripts' data of the hero has the first place in the team.
    static bool LeadsTheTeam(const Entity& hero);

    bool isSpawningEnemyHeroes() const { return blHeroSpawns_.count > 0; }

private:
    /// The spawns of one side's heroes that are under way.
    struct TeamSpawns {
        /// Posted whenever one ends.
        int finishedMessage;
        std::vector<Task> tasks;
        int count = 0;
    };

    Routine doSpawnInstance_Coroutinue(UnitHandle target);
    void LoadWeaponRes(Entity& target, const EntityVo& vo);
    /// The puff in which a unit of a wave appears.
    static void mostersEffects(const Entity& entity);

    // Each routine has its own copy of the records, since the lists change while it runs.
    Routine doSpawnPlayers_Coroutinue(std::vector<EntityVo> heroes, std::vector<int> points);
    Routine SpawnEnemyHeroes(std::vector<EntityVo> heroes, std::vector<int> points);
    Routine SpawnWave(std::vector<EntityVo> records, std::vector<std::string_view> tags, int waveIndex);
    Routine SpawnMinions(std::vector<EntityVo> records);

    /// The side's first spawn under way counts once, however many follow it before it ends.
    void BeginTeamSpawn(TeamSpawns& spawns, Routine routine);
    void EndTeamSpawn(TeamSpawns& spawns);
    void onSpawnLMHerosEnd() { EndTeamSpawn(lmHeroSpawns_); }
    void onSpawnBLHerosEnd() { EndTeamSpawn(blHeroSpawns_); }
    void AddSpawnCount() { ++TotalSpawnCount; }
    void RemoveSpawnCount();
    static void onSpawnFinishedCallback();
    void StopTeamSpawns(TeamSpawns& spawns);
    void StopTasks(std::vector<Task>& tasks);
    void DestroyWaveTimer();
    static void onSpawnOneFinishedCallback(UnitHandle unit, int waveIndex);
    void onSpawnOneWaveFinishedCallback(const UnitList& units, int waveIndex);

    /// The number of waves spawned in this round, and so the index of the next.
    int currentWave = 0;
    int totalWaveCount = 0;
    TriggerRef SpawnMonsterTrigger;

    CoroutineManager mCoroutineManager;
    TeamSpawns lmHeroSpawns_{BattleMessageType::Battle_Spawn_Players_Finished, {}};
    TeamSpawns blHeroSpawns_{BattleMessageType::Battle_Spawn_Fight_Enemies_Finished, {}};
    /// The sides whose heroes are being spawned.
    int TotalSpawnCount = 0;
    std::vector<Task> SpawnMonsterTasks;
    /// The records of the wave or minion group that was spawned last.
    std::vector<EntityVo> BlMonster;

    /// By the unit's object, which keeps its weapons while it is in its pool.
    OrderedMap<Handle<SceneObject>, std::vector<Handle<SceneObject>>> attachedWeapons_;
};

}  // namespace vuror

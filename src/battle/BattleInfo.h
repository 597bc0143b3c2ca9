#pragma once
// What kind of battle is being fought. `BattleManager` owns the one record and fills it from the scripts' description.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuror {

struct EntityVo;

/// The spawn records of one side's heroes; null when the side has none.
using LineUp = std::shared_ptr<std::vector<EntityVo>>;

/// How the enemy side comes: as another player's line-up, as waves on a timer, or as one wave after the other.
enum class SpawnType { PVP = 0, PVE_TIMER = 1, PVE = 2 };
/// With any value but `COMMON`, the first enemies wait for a round spawn.
enum class FirstSpawnType { COMMON = 1 };
enum class VictoryConditionType { GuardDeath = 1, HerosDeath = 2, PlayerDeath = 3, AllEntityDeath = 4 };

struct BattleInfo {
    static constexpr std::string_view kSceneTable = "SysBattleSceneVo";

    /// Empties and drops the line-ups, whose lists the spawner holds too, and drops the carried-over tables; the flags
    /// and numbers stay.
    void Reset();

    LineUp selfHeros;
    /// Null against monsters and robots.
    LineUp enemyHeros;

    bool isPVP = false;
    bool isOnlyAuto = false;
    bool isBoss = false;
    bool isGuide = false;
    bool isMultiRound = false;
    bool isShowRound = false;
    bool isRecoverRoundEnd = false;
    bool isForcePassWithBossHp = false;
    bool isForcePassWithHpPercent = false;
    bool isOneByOne = false;
    /// The hero that is fighting in a one-by-one battle.
    int heroIndex = 0;

    // Factors on every unit's attributes.
    float attackSpeedAffect = 1;
    float attackRangeAffect = 1;
    float skillCDAffect = 1;

    bool showBloodBar = false;
    int battle_Id = 0;
    /// The row of "SysBattleSceneVo".
    std::string sceneId;
    int roundIndex = 0;
    /// Rounds for each load of the scene.
    int roundCount = 0;

    // From the scene's row.
    std::string sceneName;
    SpawnType spawnType{};
    FirstSpawnType firstSpawnType{};
    VictoryConditionType condition{};
    /// The time limit in seconds.
    int times = 0;
    /// The map points of the enemy heroes.
    std::string heroPos;
    float monsterSpawnTime = 0;
    float monsterSpawnInterval = 0;
    float monsterSpawnDelay = 0;
    /// The config ids of the story companions, and whether they are in `selfHeros` yet.
    std::string juqinghuobanId;
    bool haveCompanionsJoined = false;

    // Carried over from earlier battles, by hero id.
    std::optional<std::map<int, int>> heroHps;
    std::optional<std::map<int, std::string>> heroSkills;
};

}  // namespace vuror

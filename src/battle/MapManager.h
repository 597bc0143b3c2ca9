#pragma once
// The registry of the units on the battle map, and the factory that puts them on it and takes them off again. The
// battle sets it up and cleans it up; a town may do the same through the scripts.
//
// A unit that leaves the map drops out of the lists by team and tag, but is still found by its id until its object is
// handed out again. Lists hold dead units for as long as those are on the map.

#include <array>

#include "battle/SpawnAttributes.h"
#include "core/Singleton.h"
#include "core/UnitHandle.h"
#include "core/task/CoroutineManager.h"
#include "data/RuleEnums.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Template.h"

namespace vuror::platform {
class Pool;
}

namespace vuror {

class MapPoints;
class PoolRoot;

using UnitList = std::vector<UnitHandle>;
/// Null when there is no such list. A stored list changes as units come and go: walk a copy (`CopyOf`) when the walk
/// may spawn or despawn one.
using UnitListRef = std::shared_ptr<UnitList>;

inline UnitList CopyOf(const UnitListRef& units) {
    return units ? *units : UnitList();
}

class MapManager : public Singleton<MapManager> {
public:
    static constexpr int DEFAULT_STEP = 3;

    /// The team's next unit id, whose remainder by 3 is the team; 0 for a value that is no team. They never start
    /// again.
    static int assign_id(TeamType teamType);
    /// The name up to its first "+", then "+" and the team's name.
    static std::string GetName(std::string_view name, TeamType team);
    /// The number after the last "_", or -1.
    static int GetSerialNo(std::string_view name);

    void SingletonCreate() override;
    void SingletonDestroy() override;
    bool IsInitMap() const { return isInitMap; }
    void ClearMap();
    void ClearAllMapEntity();
    void ClearHeros() { DespawnAll(TargetTag::Hero); }
    void ClearMonsters() { DespawnAll(TargetTag::Monster); }
    void ClearTowers() { DespawnAll(TargetTag::Tower); }

    // Registration.

    void AddToMapEntity(UnitHandle unit);
    /// Takes it off every list, whichever team and tag it was listed under.
    void RemoveFromMapEntity(UnitHandle unit);
    void AddToMap(UnitHandle unit) { AddToMapEntity(unit); }
    void RemoveFromMap(UnitHandle unit) { RemoveFromMapEntity(unit); }
    void AddToTagCount(TeamType team, std::string_view tag, int unitId);
    void RemoveFromTagCount(TeamType team, std::string_view tag, int unitId);
    void ClearAllTagCount();
    void AddToTagEntity(TeamType team, std::string_view tag, UnitHandle unit);
    void RemoveFromTagEntity(TeamType team, std::string_view tag, UnitHandle unit);
    void ClearAllTagEntity();

    // Queries.

    UnitHandle GetUnit(int unitId) const { return map_Entity.ValueOr(unitId); }
    /// In the order of registration. The entry of an id whose object serves another unit by now reads as null.
    const OrderedMap<int, UnitHandle>& GetAllMapEntity() const { return map_Entity; }
    /// For one of the three teams its stored list, whatever `checkLive` is, and null when it never had such a unit. For
    /// any other value, the form below.
    UnitListRef GetMapEntity(TeamType team, TargetTag targetTag, bool checkLive = true) const;
    /// A new list of the registered units of all teams.
    UnitListRef GetMapEntity(TargetTag targetTag, bool checkLive = true) const;
    /// The first hero that was found under the player's control; it is kept when control passes to another.
    UnitHandle GetPlayer();
    UnitListRef GetPlayers() const { return GetMapEntity(TeamType::LM, TargetTag::Hero); }
    /// The heroes of all teams.
    UnitListRef GetPlayers(bool checkLive) const { return GetMapEntity(TargetTag::Hero, checkLive); }
    UnitListRef GetBLPlayers() const { return GetMapEntity(TeamType::BL, TargetTag::All); }
    UnitListRef GetTower(TeamType team) const { return GetMapEntity(team, TargetTag::Tower); }
    /// The own heroes but the player, as they were when this was first asked in the battle.
    UnitListRef GetTeam();
    UnitHandle GetHome(TeamType team) const;
    /// The first registered one; of any team unless one is named.
    UnitHandle GetUnitData(std::string_view npcId, TeamType team = TeamType::None) const;
    UnitHandle GetUnitDataByHeroId(int heroId, TeamType team = TeamType::None) const;
    /// How many are on the map, dead or alive.
    int GetTargetCount(TeamType team, TargetTag targetTag) const;

    bool isEnemyHomeDestroyed() const;
    bool isOurHomeDestroyed() const;
    /// False until the first enemy has come. Unlike the tests below it does not wait for the dead to leave the map.
    bool isEnemyAllDeath() const;
    bool isOurAllDeath() const { return GetTargetCount(TeamType::LM, TargetTag::All) <= 0; }
    bool isEnemyHerosDeath() const { return GetTargetCount(TeamType::BL, TargetTag::Hero) <= 0; }
    bool isOurHerosDeath() const { return GetTargetCount(TeamType::LM, TargetTag::Hero) <= 0; }
    bool isClearAllEnemies() const;

    // The scene's map points; null when it has none.

    /// Its scene went while the battle was set up: the client is reloading, and the battle's managers go next.
    bool hasLostItsScene() const { return mMapPoints.raw().isSet() && !mMapPoints; }

    Handle<Transform> GetSpawnPos(TeamType team, int key) const;
    Handle<Transform> GetGuidePoint(TeamType team, int key) const;
    const OrderedMap<int, Handle<Transform>>* GetGuidePoints(TeamType team) const;

    // The enemies by the wave that brought them.

    void AddToWave(UnitHandle unit, int waveIndex);
    UnitListRef GetWaveEntities(int waveIndex) const;
    int GetWaveIndexForEntity(UnitHandle unit) const;
    void FoundWave(int index);
    bool CheckWaveFound(int index) const { return index < wavesFound_; }

    // Units. A failure is logged and gives null.

    /// With `reuse` the unit is parked under its id, instead of pooled, when it leaves the map.
    UnitHandle SpawnUnit(std::string_view tag, const SpawnAttributes& attributes, Vec3 position, Quat rotation,
                         Vec3 scale, UnitControlType controlType, bool reuse);
    UnitHandle SpawnHero(std::string_view tag, const SpawnAttributes& attributes, Vec3 position, Quat rotation,
                         Vec3 scale);
    UnitHandle SpawnMonster(const SpawnAttributes& attributes, Vec3 position, Quat rotation, Vec3 scale);
    UnitHandle SpawnTower(const SpawnAttributes& attributes, Vec3 position, Quat rotation, Vec3 scale);
    UnitHandle SpawnGuard(const SpawnAttributes& attributes, Vec3 position, Quat rotation, Vec3 scale);

    void DespawnUnit(UnitHandle unit);
    /// A unit that goes back to its pool leaves the lists at once; one that is parked, only after the delay.
    void DespawnUnit(UnitHandle unit, float seconds);
    /// Pools it even when it is marked for reuse.
    void ForceDespawnUnit(UnitHandle unit);

    /// Parks a unit that is marked for reuse, and tells whether it is one. Parking at once cancels a delayed parking.
    bool RecycleUnit(UnitHandle unit);
    bool RecycleUnit(UnitHandle unit, float seconds);
    UnitHandle GetRecycledUnit(int unitId) const { return _recycledEntity.ValueOr(unitId); }
    UnitHandle RespawnUnit(int unitId);
    /// The summoner, formation slot, job, player type and skin stay those of the unit's previous life.
    UnitHandle RespawnUnit(int unitId, std::string_view tag, const SpawnAttributes& attributes, Vec3 position,
                           Quat rotation, UnitControlType controlType);
    /// Returns the parked units to their pools.
    void DestroyRecycleEntity();
    /// Revives the unit a second later, as another monster of that team. The lists stay as they are.
    bool ReliveNeutralMonster(UnitHandle unit, std::string npcId, TeamType team);

    // Pools.

    void CreateSpawnPool();
    void DestroySpawnPool();
    /// Adds `count` idle instances to the team's pool.
    void doPreloadPool(TeamType team, const AssetRef<Template>& source, int count, int cullAbove, float cullDelay,
                       int cullMaxPerPass);
    int GetPrefabPoolPreloadCount(TeamType team, const AssetRef<Template>& source) const;
    /// The instances that the enemy's pool has out.
    int GetAllLivedEnemies() const;

    // Objects that are no units; they are neither registered nor pooled.

    static Handle<Transform> SpawnObject(const AssetRef<Template>& source);
    static Handle<Transform> SpawnObject(const AssetRef<Template>& source, Vec3 position, Quat rotation);
    static void DespawnObject(Handle<Transform> object);
    static Handle<Transform> SpawnUI(std::string_view resId, Handle<Transform> parent);
    /// `source` is a template's root, or any other object to be copied.
    static Handle<Transform> SpawnUI(Handle<SceneObject> source, Handle<Transform> parent);
    static Handle<Transform> SpawnEffect(std::string_view resId);
    static Handle<Transform> SpawnEffect(std::string_view resId, Vec3 position, Quat rotation);
    /// These two do nothing outside a set-up map.
    void DespawnUI(Handle<Transform> ui, float seconds = 0) const { DespawnEffect(ui, seconds); }
    void DespawnEffect(Handle<Transform> effect, float seconds = 0) const;

private:
    static constexpr size_t kTeamCount = 3;
    static constexpr size_t kTargetTagCount = static_cast<size_t>(TargetTag::Boss) + 1;

    struct Side {
        /// By `TargetTag`.
        std::array<UnitListRef, kTargetTagCount> unitsByTag;
        /// By unit tag; the player counts as a "Hero".
        OrderedMap<std::string, std::vector<int>> idsByTag;
    };

    const Side* SideOf(TeamType team) const;
    Side* SideOf(TeamType team);
    Handle<Pool> PoolOf(TeamType team) const;
    void DespawnAll(TargetTag targetTag);
    UnitHandle SpawnUnit_Internal(std::string_view tag, const SpawnAttributes& attributes, Vec3 position, Quat rotation,
                                  Vec3 scale);
    Routine ParkLater(UnitHandle unit, float seconds);
    Routine ReliveLater(UnitHandle unit, std::string npcId);
    void EndUnitsMade();

    OrderedMap<int, UnitHandle> map_Entity;
    /// By `TeamType`.
    std::array<Side, kTeamCount> sides_;
    std::vector<UnitListRef> enemyWaves;
    int wavesFound_ = 0;
    UnitHandle mPlayer;
    UnitListRef mTeam;
    /// Nothing fills them, so both homes count as destroyed.
    UnitHandle mHomeYDN_1;
    UnitHandle mHomeYDN_2;

    Handle<MapPoints> mMapPoints;
    Handle<SceneObject> mSpawnPool;
    Handle<PoolRoot> mPoolRoot;
    /// Every unit taken from the pools, in whichever life. Pooled and parked ones never see the battle end.
    std::vector<Handle<Entity>> unitsMade_;
    bool isInitMap = false;

    CoroutineManager mCoroutineManager;
    OrderedMap<int, UnitHandle> _recycledEntity;
    /// The delayed parkings, by unit id.
    OrderedMap<int, Task> pendingParkings_;
};

}  // namespace vuror

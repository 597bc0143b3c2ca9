// The registry: set-up and clean-up, the lists, and the questions asked of them.

#include "battle/MapManager.h"

#include "battle/MapPoints.h"
#include "platform/scene/Scene.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"
#include "unit/TagManager.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

/// By team.
std::array lastIds{0, 1, 2};
const ResetWithProcess kReset{lastIds};

bool IsAlive(UnitHandle unit) {
    return unit && unit->isLive();
}

// The player and the other heroes share one id list, so an id added under either tag can be
// removed under the other.
std::string_view CountedTag(std::string_view tag) {
    return tag == TagManager::TAG_PLAYER ? TagManager::TAG_HERO : tag;
}

template <class T>
void AddOnce(std::vector<T>& list, const T& element) {
    if (std::ranges::find(list, element) == list.end()) list.push_back(element);
}

// TeamType::None accepts units of every team. Null entries are skipped, and registration order
// decides between several matches.
template <class Matches>
UnitHandle FirstUnit(const OrderedMap<int, UnitHandle>& units, TeamType team, Matches matches) {
    for (const auto& [id, unit] : units) {
        if (unit && (team == TeamType::None || unit->teamType() == team) && matches(*unit)) return unit;
    }
    return nullptr;
}

}  // namespace

int MapManager::assign_id(TeamType teamType) {
    // A negative team turns into a huge index and fails the range check like one that is too
    // large. Counting starts at the team's own index, so team 1 gets 4, then 7, and team 0 starts
    // with 3, which keeps 0 free to mean "no team".
    const auto index = static_cast<size_t>(teamType);
    return index < lastIds.size() ? lastIds[index] += DEFAULT_STEP : 0;
}

std::string MapManager::GetName(std::string_view name, TeamType team) {
    // Cutting at the "+" lets a name that already has a team be passed in again: "Wolf+A" becomes
    // "Wolf+B" rather than "Wolf+A+B".
    const std::string_view stem = name.substr(0, name.find('+'));
    if (TeamManager::teams().empty()) return std::string(stem);
    return fmt::format("{}+{}", stem, TeamManager::GetTeamName(team));
}

int MapManager::GetSerialNo(std::string_view name) {
    const size_t separator = name.rfind('_');
    return separator == std::string_view::npos ? -1 : ParseInt(name.substr(separator + 1)).value_or(-1);
}

// ---- Set-up and clean-up ----

void MapManager::SingletonCreate() {
    // A second call must not create another pool over the one in use.
    if (isInitMap) return;
    mMapPoints = Scene::FindFirst<MapPoints>();
    CreateSpawnPool();
    isInitMap = true;
}

void MapManager::SingletonDestroy() {
    // The order matters. Units end their battle while the registry and the pools still exist, and
    // the delayed work is stopped before the lists it uses are cleared. ClearMap returns units to
    // their pools, so the pools can only be destroyed after it.
    EndUnitsMade();
    DestroyRecycleEntity();
    mCoroutineManager.StopAllCoroutine();
    pendingParkings_.clear();
    ClearMap();
    DestroySpawnPool();
    mMapPoints = nullptr;
    isInitMap = false;
}

void MapManager::EndUnitsMade() {
    // The list is swapped for an empty one first, so a change to unitsMade_ during UnitDestroy
    // cannot disturb this loop.
    for (Handle<Entity> unit : std::exchange(unitsMade_, {})) {
        if (unit) RunGuarded("leaving the battle", unit.get(), [unit] { unit->UnitDestroy(); });
    }
}

void MapManager::ClearMap() {
    // Despawning alone leaves units findable by id, which is why the registry itself is cleared
    // afterwards.
    for (UnitHandle unit : map_Entity.values()) ForceDespawnUnit(unit);
    ClearAllMapEntity();
    PlayerControlMgr::Instance().ResetPlayer(nullptr);
    PlayerControlMgr::Instance().CleanSelectTag();
}

// The cached player and team have to go together with the units: GetPlayer and GetTeam search
// again only when their cache is null, and would otherwise carry over into the next battle.
void MapManager::ClearAllMapEntity() {
    enemyWaves.clear();
    wavesFound_ = 0;
    map_Entity.clear();
    ClearAllTagCount();
    ClearAllTagEntity();
    mPlayer = nullptr;
    mTeam = nullptr;
}

void MapManager::DespawnAll(TargetTag targetTag) {
    for (TeamType team : {TeamType::LM, TeamType::BL}) {
        // Despawning takes units off the stored list, so the loop walks a copy. Only these two
        // teams are cleared.
        for (UnitHandle unit : CopyOf(GetMapEntity(team, targetTag))) DespawnUnit(unit);
    }
}

// ---- Registration ----

const MapManager::Side* MapManager::SideOf(TeamType team) const {
    // Callers take null to mean "not one of the three teams", so each of them has to test the
    // result.
    const auto index = static_cast<size_t>(team);
    return index < sides_.size() ? &sides_[index] : nullptr;
}

MapManager::Side* MapManager::SideOf(TeamType team) {
    return const_cast<Side*>(std::as_const(*this).SideOf(team));
}

void MapManager::AddToMapEntity(UnitHandle unit) {
    if (!unit) return;
    // Both lists use the team and tag the unit has now. Registering it again with the same ones
    // adds no second entry, since AddOnce checks first.
    AddToTagCount(unit->teamType(), unit->tag(), unit->unique_id);
    AddToTagEntity(unit->teamType(), unit->tag(), unit);
    map_Entity.Set(unit->unique_id, unit);
}

// Handing over control changes a listed unit's tag, and a charm its team, so neither tells where it is listed.
void MapManager::RemoveFromMapEntity(UnitHandle unit) {
    if (!unit) return;
    for (Side& side : sides_) {
        for (auto& [tag, ids] : side.idsByTag) std::erase(ids, unit->unique_id);
        for (const UnitListRef& units : side.unitsByTag) {
            if (units) std::erase(*units, unit);
        }
    }
}

void MapManager::AddToTagCount(TeamType team, std::string_view tag, int unitId) {
    if (Side* side = SideOf(team)) AddOnce(side->idsByTag[CountedTag(tag)], unitId);
}

void MapManager::RemoveFromTagCount(TeamType team, std::string_view tag, int unitId) {
    Side* side = SideOf(team);
    // Find is used instead of the index operator so that removing from an unknown tag does not
    // create an empty list.
    if (std::vector<int>* ids = side ? side->idsByTag.Find(CountedTag(tag)) : nullptr) std::erase(*ids, unitId);
}

void MapManager::ClearAllTagCount() {
    for (Side& side : sides_) side.idsByTag.clear();
}

void MapManager::AddToTagEntity(TeamType team, std::string_view tag, UnitHandle unit) {
    Side* side = SideOf(team);
    if (!side || !unit) return;
    // One unit tag can belong to several target tags, and the unit is listed under each. A list is
    // created with its first unit and stays when it becomes empty, so null means "never had one"
    // and empty means "none now".
    for (TargetTag targetTag : TagManager::GetTagType(tag)) {
        UnitListRef& units = side->unitsByTag[static_cast<size_t>(targetTag)];
        if (!units) units = std::make_shared<UnitList>();
        AddOnce(*units, unit);
    }
}

void MapManager::RemoveFromTagEntity(TeamType team, std::string_view tag, UnitHandle unit) {
    const Side* side = SideOf(team);
    if (!side) return;
    for (TargetTag targetTag : TagManager::GetTagType(tag)) {
        if (const UnitListRef& units = side->unitsByTag[static_cast<size_t>(targetTag)]) std::erase(*units, unit);
    }
}

void MapManager::ClearAllTagEntity() {
    // This drops the references instead of emptying the lists, so a caller still holding a list
    // keeps its contents.
    for (Side& side : sides_) side.unitsByTag = {};
}

// ---- Queries ----

UnitListRef MapManager::GetMapEntity(TeamType team, TargetTag targetTag, bool checkLive) const {
    const Side* side = SideOf(team);
    if (!side) return GetMapEntity(targetTag, checkLive);
    const auto index = static_cast<size_t>(targetTag);
    return index < side->unitsByTag.size() ? side->unitsByTag[index] : nullptr;
}

// Tests each unit's tag as it is at this moment, whereas the stored lists go by the tag at
// registration. The two forms can therefore differ after control has changed hands.
UnitListRef MapManager::GetMapEntity(TargetTag targetTag, bool checkLive) const {
    auto units = std::make_shared<UnitList>();
    for (const auto& [id, unit] : map_Entity) {
        if (TagManager::CheckTag(unit, targetTag) && (!checkLive || unit->isLive())) units->push_back(unit);
    }
    return units;
}

UnitHandle MapManager::GetPlayer() {
    // While no player is found the cache stays null, so the next call searches again.
    if (!mPlayer) mPlayer = FirstUnit(map_Entity, TeamType::LM, [](const Entity& unit) { return unit.isPlayer(); });
    return mPlayer;
}

UnitListRef MapManager::GetTeam() {
    if (mTeam) return mTeam;
    // The copy is needed because erasing the player from the stored list would unregister it
    // there. The result is cached even when it is empty, so a call before the heroes are
    // registered fixes an empty team until the registry is cleared.
    mTeam = std::make_shared<UnitList>(CopyOf(GetPlayers()));
    std::erase(*mTeam, GetPlayer());
    return mTeam;
}

UnitHandle MapManager::GetHome(TeamType team) const {
    if (team == TeamType::LM) return mHomeYDN_1;
    return team == TeamType::BL ? mHomeYDN_2 : nullptr;
}

UnitHandle MapManager::GetUnitData(std::string_view npcId, TeamType team) const {
    return FirstUnit(map_Entity, team, [npcId](const Entity& unit) { return unit.npc_id == npcId; });
}

UnitHandle MapManager::GetUnitDataByHeroId(int heroId, TeamType team) const {
    return FirstUnit(map_Entity, team, [heroId](const Entity& unit) { return unit.hero_id == heroId; });
}

int MapManager::GetTargetCount(TeamType team, TargetTag targetTag) const {
    const Side* side = SideOf(team);
    // The count comes from the id lists, not from the unit lists.
    return side ? TagManager::GetTagCount(side->idsByTag, targetTag) : 0;
}

bool MapManager::isEnemyHomeDestroyed() const {
    return !IsAlive(mHomeYDN_2);
}

bool MapManager::isOurHomeDestroyed() const {
    return !IsAlive(mHomeYDN_1);
}

bool MapManager::isEnemyAllDeath() const {
    const UnitListRef enemies = GetBLPlayers();
    // A list that exists but has become empty also gives true, since no unit in it is alive.
    return enemies && std::ranges::none_of(*enemies, IsAlive);
}

bool MapManager::isClearAllEnemies() const {
    // Only monsters and heroes count; a tower left standing does not prevent a true result.
    return GetTargetCount(TeamType::BL, TargetTag::Monster) + GetTargetCount(TeamType::BL, TargetTag::Hero) <= 0;
}

Handle<Transform> MapManager::GetSpawnPos(TeamType team, int key) const {
    return mMapPoints ? mMapPoints->GetSpawnPos(team, key) : nullptr;
}

Handle<Transform> MapManager::GetGuidePoint(TeamType team, int key) const {
    return mMapPoints ? mMapPoints->GetGuidePoint(team, key) : nullptr;
}

const PointTable* MapManager::GetGuidePoints(TeamType team) const {
    return mMapPoints ? mMapPoints->GetGuidePoints(team) : nullptr;
}

// ---- Waves ----

void MapManager::AddToWave(UnitHandle unit, int waveIndex) {
    // Waves may be filled in any order, because the gaps get empty lists: a first unit for wave 2
    // creates waves 0, 1 and 2.
    if (!unit || waveIndex < 0) return;
    while (std::ssize(enemyWaves) <= waveIndex) enemyWaves.push_back(std::make_shared<UnitList>());
    enemyWaves[waveIndex]->push_back(unit);
    unit->waveIndex = waveIndex;
}

UnitListRef MapManager::GetWaveEntities(int waveIndex) const {
    return waveIndex >= 0 && waveIndex < std::ssize(enemyWaves) ? enemyWaves[waveIndex] : nullptr;
}

int MapManager::GetWaveIndexForEntity(UnitHandle unit) const {
    // Searches the lists themselves and does not rely on the unit's own waveIndex.
    for (int index = 0; index < std::ssize(enemyWaves); ++index) {
        if (std::ranges::count(*enemyWaves[index], unit) > 0) return index;
    }
    return -1;
}

void MapManager::FoundWave(int index) {
    // Found waves are a single count, not a set, so they are expected in order from 0. With one
    // wave found, index 1 raises the count to 2, and reporting index 1 again changes nothing.
    if (!CheckWaveFound(index)) ++wavesFound_;
}

}  // namespace vuror

/*
 * Counts actions, effects, pool activity and resource use in one process-wide record, and writes
 * them out as a text report. The On_ hooks raise counters whether or not a run is started; the
 * started flag only drives the overlay's toggle. Starting a run empties the session part, stopping
 * it reports, and a report can also be asked for at any time because it changes no counts.
 */
#include "resource/GameStats.h"

#include <algorithm>
#include <deque>

#include "platform/base/Log.h"
#include "platform/os/DateTime.h"
#include "platform/render/Overlay.h"
#include "resource/ResourceHandle.h"

namespace vuror {
namespace {

template <class Stat>
using ByName = OrderedMap<std::string, Stat>;

/// What starting to count empties.
struct SessionCounts {
    OrderedMap<int, PackageStats> stats;
    ByName<ActionStat> actionStats;
    ByName<int> resLoadDict;
    ByName<ResStat> resStats;
    int LoadTotalCount = 0;
    int InstantiateTotalCount = 0;
    int DestroyTotalCount = 0;
};

// Only the session member is emptied by Reset. The effect and pool counts beside it go on adding
// up over the whole process, so a report mixes figures of the run with running totals.
struct Counts {
    SessionCounts session;
    ByName<EffectStat> effectStats;
    ByName<DespawnStat> despawnStat;
    ByName<EffectStat> effectHandleStats;
    // FindOrCreate hands out references into this list. A deque keeps them valid when entries are
    // added at the end, which a vector would not.
    std::deque<PoolStat> prefabPoolList;
    DateTime startTime;
    DateTime endTime;
    bool isStarted = false;
};

SessionCounts& Session() {
    return Global<Counts>().session;
}

// The member pointer picks which counter to raise. The peaks are taken from the pool's own counts
// at this moment, so they reflect its state at the time of the call.
void CountPoolEvent(const PoolEntry& prefabPool, int PoolStat::*counter) {
    PoolStat& stat = GameStats::FindOrCreate(prefabPool);
    ++(stat.*counter);
    GameStats::UpdatePrefabPoolStat(prefabPool, stat);
}

/// One line for each entry, the one with the largest count first.
template <class Stat, class Count, class Line>
std::string Lines(const ByName<Stat>& stats, Count count, Line line) {
    // Sorting works on a copy, since the map must keep its own order. The sort is stable, so
    // entries with equal counts stay in map order.
    std::vector<std::pair<std::string, Stat>> sorted(stats.begin(), stats.end());
    std::ranges::stable_sort(sorted, std::greater(),
                             [&](const auto& entry) { return std::invoke(count, entry.second); });
    std::string text;
    for (const auto& [name, stat] : sorted) text += line(name, stat);
    return text;
}

std::string PairLine(const std::string& name, int first, int second) {
    return FormatText("{0}=>{1}/{2}\n", {name, first, second});
}

std::string ActionAndEffectSections(const Counts& counts) {
    std::string text = "\n\n=================> actions created(countCreated/countDestroyed):\n";
    text += Lines(counts.session.actionStats, &ActionStat::countCreated,
                  [](auto& name, auto& stat) { return PairLine(name, stat.countCreated, stat.countDestroyed); });
    text += "\n\n=================> effects spawned(poolSpawn/rawSpawn):\n";
    // The order follows AllSpawn, though the line prints the pool and raw counters separately.
    text += Lines(counts.effectStats, &EffectStat::AllSpawn,
                  [](auto& name, auto& stat) { return PairLine(name, stat.poolSpawn, stat.rawSpawn); });
    text += "\n\n=================> effects despawned(despawn):\n";
    text += Lines(counts.despawnStat, &DespawnStat::despawn, [](auto& name, auto& stat) {
        return FormatText("{0}=>{1}\n", {name, stat.despawn});
    });
    text += "\n\n=================> effects managed by handle (AllSpawn/despawn):\n";
    text += Lines(counts.effectHandleStats, &EffectStat::AllSpawn,
                  [](auto& name, auto& stat) { return PairLine(name, stat.AllSpawn(), stat.despawn); });
    return text;
}

// Taken by value, so that sorting for the report does not reorder the live list.
std::string PoolSection(std::deque<PoolStat> pools) {
    std::ranges::stable_sort(pools, std::greater(), &PoolStat::maxSpawned);
    std::string text = "\n\n=================> prefab pool:\n";
    for (const PoolStat& pool : pools) text += pool.ToString() + "\n";
    return text;
}

std::string ResourceSection(const SessionCounts& counts) {
    std::string text = "\n\n=================> res stats:\n";
    text += FormatText("load: {0} instantiate: {1} destroy: {2}\n",
                       {counts.LoadTotalCount, counts.InstantiateTotalCount, counts.DestroyTotalCount});
    // The map's values are the load counts themselves, hence the identity.
    text += Lines(counts.resLoadDict, std::identity(),
                  [](auto& path, int loads) { return fmt::format("{} load {}\n", path, loads); });
    text += Lines(counts.resStats, &ResStat::InstantiateCount,
                  [](auto& name, auto& stat) { return name + " : " + stat.ToString() + "\n"; });
    return text;
}

}  // namespace

std::string PoolStat::ToString() const {
    return fmt::format("name:{}, maxSpawned:{},maxDespawned:{},spawnCount:{},despawnCount:{},instantiateCount:{}", name,
                       maxSpawned, maxDespawned, spawnCount, despawnCount, instantiateCount);
}

std::string ResStat::ToString() const {
    return fmt::format("instantaite/destroy: {}/{}", InstantiateCount, DestroyCount);
}

std::string PackageStats::ToString() const {
    // With 5 in all, 3 of them packed, and 2 out, this reads "5(3 packed)/2".
    return FormatText("{0}({1} packed)/{2}", {InAllCount(), InPackedCount, OutCount});
}

void GameStats::On_CreateAction(const TypeInfo& t) {
    // The first event for a name creates its entry, so a type that is only ever destroyed is
    // listed as well.
    ++Session().actionStats[t.fullName].countCreated;
}

void GameStats::On_DestroyAction(const TypeInfo& t) {
    ++Session().actionStats[t.fullName].countDestroyed;
}

void GameStats::On_SpawnEffect(const std::string& resId, bool usePool) {
    EffectStat& stat = Global<Counts>().effectStats[resId];
    ++(usePool ? stat.poolSpawn : stat.rawSpawn);
}

void GameStats::On_DespawnEffect(const std::string& resId) {
    ++Global<Counts>().despawnStat[resId].despawn;
}

void GameStats::On_SpawnEffectHandle(const ResourceHandle& handle) {
    // Handles carry no pool flag here, so each spawn goes to poolSpawn and rawSpawn is not raised
    // in this map.
    ++Global<Counts>().effectHandleStats[handle.ResId].poolSpawn;
}

void GameStats::On_DespawnEffectHandle(const ResourceHandle& handle) {
    ++Global<Counts>().effectHandleStats[handle.ResId].despawn;
}

void GameStats::On_PrefabPoolSpawn(const PoolEntry& prefabPool) {
    CountPoolEvent(prefabPool, &PoolStat::spawnCount);
}

void GameStats::On_PrefabPoolDespawn(const PoolEntry& prefabPool) {
    CountPoolEvent(prefabPool, &PoolStat::despawnCount);
}

void GameStats::On_PrefabPoolSpawnNew(const PoolEntry& prefabPool) {
    CountPoolEvent(prefabPool, &PoolStat::instantiateCount);
}

void GameStats::On_ResLoad(const std::string& path) {
    ++Session().resLoadDict[path];
    ++Session().LoadTotalCount;
}

void GameStats::On_ResInstantiate(Handle<Object> origin) {
    // A null object has no name to file it under, so it is left out of the total too, and the
    // total stays equal to the sum of the entries.
    if (!origin) return;
    ++Session().resStats[NormalizeName(origin->name())].InstantiateCount;
    ++Session().InstantiateTotalCount;
}

void GameStats::On_ResDestroy(Handle<Object> obj) {
    if (!obj) return;
    ++Session().resStats[NormalizeName(obj->name())].DestroyCount;
    ++Session().DestroyTotalCount;
}

void GameStats::Report() {
    const Counts& counts = Global<Counts>();
    Log::Error(ActionAndEffectSections(counts) + PoolSection(counts.prefabPoolList) + ResourceSection(counts.session));
}

void GameStats::StartStat() {
    // Emptying comes first, so that the run begins at zero.
    Reset();
    Global<Counts>().isStarted = true;
    Global<Counts>().startTime = DateTime::Now();
}

void GameStats::StopStat() {
    Global<Counts>().isStarted = false;
    Global<Counts>().endTime = DateTime::Now();
    Report();
}

void GameStats::Reset() {
    Session() = {};
}

std::string GameStats::NormalizeName(const std::string& name) {
    // Cuts the last underscore and what follows, so numbered copies share an entry: "Fire_Ball_12"
    // gives "Fire_Ball". Without an underscore, rfind gives npos and the whole name stays. A plain
    // "Fire_Ball" becomes "Fire", so names that differ only after their last underscore are
    // counted together.
    return name.substr(0, name.rfind('_'));
}

// Pools are matched by identity, not by name, so two pools whose sources share a name get separate
// entries. The name is read once, when the entry is created, and is empty for a pool without a
// source.
PoolStat& GameStats::FindOrCreate(const PoolEntry& prefabPool) {
    std::deque<PoolStat>& pools = Global<Counts>().prefabPoolList;
    const auto found = std::ranges::find(pools, Handle<PoolEntry>(prefabPool), &PoolStat::pool);
    if (found != pools.end()) return *found;
    return pools.emplace_back(PoolStat{prefabPool, prefabPool.source() ? prefabPool.source()->name() : ""});
}

// Peaks only rise: with maxSpawned at 5, a pool reporting 7 makes it 7, and a later 3 leaves it
// there.
void GameStats::UpdatePrefabPoolStat(const PoolEntry& prefabPool, PoolStat& stat) {
    stat.maxDespawned = std::max(stat.maxDespawned, prefabPool.despawnedCount());
    stat.maxSpawned = std::max(stat.maxSpawned, prefabPool.spawnedCount());
}

void GameStats::OnOverlay() {
    // The old state is kept so that only a change of the toggle starts or stops a run. Acting on
    // the state alone would reset or report on every call. StartStat and StopStat store the new
    // state, which the next call then draws.
    const bool wasStarted = Global<Counts>().isStarted;
    const bool isStarted = Overlay::Toggle(wasStarted, wasStarted ? "stop" : "start");
    if (isStarted && !wasStarted) StartStat();
    if (!isStarted && wasStarted) StopStat();
    if (Overlay::Button("report")) Report();
}

}  // namespace vuror

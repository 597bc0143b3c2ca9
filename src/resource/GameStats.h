#pragma once
// A developer's counters of resource traffic, shared by the process and fed through the hooks, which count whether or
// not counting is started. As a component it draws a start/stop toggle and a report button.

#include <string>

#include "platform/packages/Pool.h"

namespace vuror {

class ResourceHandle;

struct ActionStat {
    int countCreated = 0;
    int countDestroyed = 0;
};

struct EffectStat {
    int poolSpawn = 0;
    int rawSpawn = 0;
    int despawn = 0;

    int AllSpawn() const { return poolSpawn + rawSpawn; }
};

struct DespawnStat {
    int despawn = 0;
};

struct PoolStat {
    Handle<PoolEntry> pool;
    std::string name;
    int maxSpawned = 0;
    int maxDespawned = 0;
    int spawnCount = 0;
    int despawnCount = 0;
    int instantiateCount = 0;

    std::string ToString() const;
};

struct ResStat {
    int InstantiateCount = 0;
    int DestroyCount = 0;

    std::string ToString() const;
};

struct PackageStats {
    int InPackedCount = 0;
    int InUnpackedCount = 0;
    int OutCount = 0;

    int InAllCount() const { return InPackedCount + InUnpackedCount; }
    std::string ToString() const;
};

class GameStats final : public Behaviour {
public:
    static void On_CreateAction(const TypeInfo& t);
    static void On_DestroyAction(const TypeInfo& t);
    static void On_SpawnEffect(const std::string& resId, bool usePool);
    static void On_DespawnEffect(const std::string& resId);
    static void On_SpawnEffectHandle(const ResourceHandle& handle);
    static void On_DespawnEffectHandle(const ResourceHandle& handle);
    static void On_PrefabPoolSpawn(const PoolEntry& prefabPool);
    static void On_PrefabPoolDespawn(const PoolEntry& prefabPool);
    static void On_PrefabPoolSpawnNew(const PoolEntry& prefabPool);
    static void On_ResLoad(const std::string& path);
    static void On_ResInstantiate(Handle<Object> origin);
    static void On_ResDestroy(Handle<Object> obj);

    /// Writes all counts to the engine's log as one error line.
    static void Report();
    static void StartStat();
    /// Also reports.
    static void StopStat();
    /// Keeps the effect and pool counts.
    static void Reset();

    /// "Fx_hit_3" gives "Fx_hit".
    static std::string NormalizeName(const std::string& name);
    static PoolStat& FindOrCreate(const PoolEntry& prefabPool);
    static void UpdatePrefabPoolStat(const PoolEntry& prefabPool, PoolStat& stat);

private:
    void OnOverlay() override;
};

}  // namespace vuror

#pragma once
// Keeps the instances of templates that are handed back, and hands them out again. A pool is named after its object;
// its instances start as that object's children and go with it.

#include <deque>
#include <memory>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace vuror::platform {

/// A second base for the components, anywhere in a pooled tree, that want to know.
class PoolListener {
public:
    /// After the instance was placed and activated.
    virtual void OnSpawned() {}
    /// Before it is deactivated.
    virtual void OnDespawned() {}

protected:
    ~PoolListener() = default;
};

/// The instances of one template in one pool, which owns the entry.
class PoolEntry : public Tracked {
public:
    explicit PoolEntry(AssetRef<Template> source) : source_(std::move(source)) {}

    const AssetRef<Template>& source() const { return source_; }
    int spawnedCount() const;
    int despawnedCount() const;

    /// How many instances `Pool::Preload` sees to, in and out together.
    int preloadAmount = 0;
    /// With culling, idle instances are destroyed while there are more than `cullAbove` in all: at most
    /// `cullMaxPerPass` of them every `cullDelay` seconds.
    bool cullDespawned = false;
    int cullAbove = 50;
    float cullDelay = 60;
    int cullMaxPerPass = 5;

private:
    friend class Pool;

    /// One stay of an instance outside the pool.
    struct Loan {
        Handle<SceneObject> instance;
        int number = 0;
    };

    AssetRef<Template> source_;
    std::vector<Loan> spawned_;
    std::deque<Handle<SceneObject>> despawned_;
    bool isCullPending_ = false;
};

class Pool final : public Behaviour {
public:
    /// An active instance at that world pose: the one that has been idle longest, or a new one. Null for a null
    /// template.
    Handle<SceneObject> Spawn(const AssetRef<Template>& source, Vec3 position = kZero, Quat rotation = kNoRotation);

    /// Deactivates the instance and keeps it, under `parent` if one is given. An instance of another pool goes back to
    /// that one, and an object of no pool is destroyed. Despawning twice, or a null handle, is harmless.
    void Despawn(Handle<SceneObject> instance, Handle<Transform> parent = nullptr);
    /// The same after that many game seconds, unless it has been despawned meanwhile.
    void DespawnAfter(Handle<SceneObject> instance, float seconds);

    /// Null when the template has none yet.
    PoolEntry* FindEntry(const AssetRef<Template>& source) const;
    /// Makes it if need be.
    PoolEntry& Entry(const AssetRef<Template>& source);
    const std::vector<std::unique_ptr<PoolEntry>>& entries() const { return entries_; }
    /// Makes idle instances up to the entry's preload amount. Their creation hooks wait for their first spawn.
    void Preload(PoolEntry& entry);

    /// The instances that are out, of all templates.
    int spawnedCount() const;

private:
    void OnDestruction() override;

    Handle<SceneObject> MakeIdle(const AssetRef<Template>& source);
    PoolEntry* EntryHolding(Handle<SceneObject> instance) const;
    Pool* PoolHolding(Handle<SceneObject> instance);
    /// 0 when the instance is not out.
    int LoanNumber(Handle<SceneObject> instance) const;
    void TakeBack(Handle<SceneObject> instance, Handle<Transform> parent);
    void ScheduleCull(PoolEntry& entry);
    void Cull(PoolEntry& entry);

    std::vector<std::unique_ptr<PoolEntry>> entries_;
    int loans_ = 0;
};

}  // namespace vuror::platform

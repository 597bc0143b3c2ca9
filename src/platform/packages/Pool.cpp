/*
 * Lends out instances of templates and keeps the returned ones inactive for the next loan. Each
 * template has a PoolEntry with a list of loans and a queue of idle instances; Spawn moves an
 * instance from the queue's front to the loans, and TakeBack moves it to the queue's back.
 * Listeners in the instance's tree are told on both ways, and as their hooks may spawn, despawn or
 * destroy, the lists are brought up to date around them with care. Returning an instance can also
 * start timed culling.
 */
#include "platform/packages/Pool.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace vuror::platform {
namespace {

// Real loan numbers count up from 1 and 0 means not out, so -1 cannot be taken for either.
constexpr int kEndingLoan = -1;

void NotifyTree(Handle<SceneObject> instance, void (PoolListener::*hook)()) {
    if (!instance) return;
    for (Handle<SceneObject> object : instance->Tree()) {
        // A hook that ran earlier in this loop may have destroyed this object.
        if (object) object->Notify<PoolListener>("pool hook", std::mem_fn(hook));
    }
}

// Loans count towards the limit, but only idle instances can be culled. With cullAbove at 50, 48
// out and 5 idle are 3 too many, while 60 out and none idle leave nothing to do. The test for idle
// ones also keeps Cull from taking the front of an empty queue.
bool IsOverfull(const PoolEntry& entry) {
    return entry.cullDespawned && entry.despawnedCount() > 0 &&
           entry.spawnedCount() + entry.despawnedCount() > entry.cullAbove;
}

}  // namespace

// Anyone may destroy an instance, in the pool or out of it, so the lists can hold null handles.
int PoolEntry::spawnedCount() const {
    return static_cast<int>(std::ranges::count_if(spawned_, [](const Loan& loan) { return loan.instance != nullptr; }));
}

int PoolEntry::despawnedCount() const {
    return static_cast<int>(
        std::ranges::count_if(despawned_, [](Handle<SceneObject> instance) { return instance != nullptr; }));
}

PoolEntry* Pool::FindEntry(const AssetRef<Template>& source) const {
    const auto found = std::ranges::find(entries_, source, &PoolEntry::source);
    return found == entries_.end() ? nullptr : found->get();
}

PoolEntry& Pool::Entry(const AssetRef<Template>& source) {
    PoolEntry* found = FindEntry(source);
    // Entries are held by pointer and never removed here, so a reference to one stays valid while
    // the list grows, which the timer in ScheduleCull depends on.
    return found ? *found : *entries_.emplace_back(std::make_unique<PoolEntry>(source));
}

int Pool::spawnedCount() const {
    int count = 0;
    for (const auto& entry : entries_) count += entry->spawnedCount();
    return count;
}

Handle<SceneObject> Pool::MakeIdle(const AssetRef<Template>& source) {
    // Under an inactive parent no hook of the clone runs.
    const Handle<SceneObject> cradle = SceneObject::Create("Cradle", transform());
    cradle->SetActive(false);
    const Handle<SceneObject> instance = Instantiate(source, cradle->transform());
    // Its own flag must be off before it leaves the cradle, or it would wake up under an active
    // pool. It must also have left before the cradle is destroyed, or it would go with it.
    instance->SetActive(false);
    instance->transform().SetParent(transform(), Keep::LocalPose);
    DestroyImmediate(cradle);
    return instance;
}

void Pool::Preload(PoolEntry& entry) {
    if (!entry.source_) return;
    // Instances that are out count as well: with a preloadAmount of 10, 4 out and 3 idle, 3 are
    // made.
    for (int count = entry.spawnedCount() + entry.despawnedCount(); count < entry.preloadAmount; ++count) {
        entry.despawned_.push_back(MakeIdle(entry.source_));
    }
}

Handle<SceneObject> Pool::Spawn(const AssetRef<Template>& source, Vec3 position, Quat rotation) {
    if (!source) return nullptr;
    PoolEntry& entry = Entry(source);
    // Instances destroyed by others are dropped first, so the front of the queue is a live one.
    std::erase(entry.despawned_, nullptr);
    std::erase_if(entry.spawned_, [](const PoolEntry::Loan& loan) { return !loan.instance; });
    if (entry.despawned_.empty()) entry.despawned_.push_back(MakeIdle(source));

    const Handle<SceneObject> instance = entry.despawned_.front();
    entry.despawned_.pop_front();
    // The loan is recorded before activation and hooks run, so a hook that despawns the instance
    // finds it as lent out. Each stay gets a fresh number, by which DespawnAfter tells it from
    // later ones.
    entry.spawned_.push_back({instance, ++loans_});

    Transform& placed = instance->transform();
    // Despawn may have left it under another parent. The pose is set after the move and before
    // activation, so hooks already see the final place.
    if (placed.parent().get() != &transform()) placed.SetParent(transform(), Keep::LocalPose);
    placed.SetPosition(position);
    placed.SetRotation(rotation);
    instance->SetActive(true);
    NotifyTree(instance, &PoolListener::OnSpawned);
    return instance;
}

PoolEntry* Pool::EntryHolding(Handle<SceneObject> instance) const {
    for (const auto& entry : entries_) {
        if (std::ranges::count(entry->spawned_, instance, &PoolEntry::Loan::instance) > 0) return entry.get();
        if (std::ranges::count(entry->despawned_, instance) > 0) return entry.get();
    }
    return nullptr;
}

Pool* Pool::PoolHolding(Handle<SceneObject> instance) {
    // This pool is asked first, which spares the usual case a search through the scene.
    if (EntryHolding(instance)) return this;
    for (Handle<Pool> pool : Scene::FindAll<Pool>()) {
        if (pool->EntryHolding(instance)) return pool.get();
    }
    return nullptr;
}

int Pool::LoanNumber(Handle<SceneObject> instance) const {
    for (const auto& entry : entries_) {
        const auto loan = std::ranges::find(entry->spawned_, instance, &PoolEntry::Loan::instance);
        if (loan != entry->spawned_.end()) return loan->number;
    }
    return 0;
}

void Pool::Despawn(Handle<SceneObject> instance, Handle<Transform> parent) {
    if (!instance) return;
    Pool* pool = PoolHolding(instance);
    if (!pool) return Destroy(instance);
    pool->TakeBack(instance, parent);
}

void Pool::DespawnAfter(Handle<SceneObject> instance, float seconds) {
    if (!instance) return;
    Pool* pool = PoolHolding(instance);
    if (!pool) return Destroy(instance, seconds);
    // The number ties the timer to this stay. If the instance is despawned early and lent again,
    // going from loan 7 to loan 8, the timer set for 7 does nothing.
    pool->CallAfter(seconds, [pool, instance, loan = pool->LoanNumber(instance)] {
        if (instance && pool->LoanNumber(instance) == loan) pool->TakeBack(instance, nullptr);
    });
}

// This pool must hold the instance, as the entry is used without a further test. An idle instance,
// or one whose hooks are still running, is left as it is, which makes a second despawn harmless.
void Pool::TakeBack(Handle<SceneObject> instance, Handle<Transform> parent) {
    PoolEntry& entry = *EntryHolding(instance);
    const auto loan = std::ranges::find(entry.spawned_, instance, &PoolEntry::Loan::instance);
    if (loan == entry.spawned_.end() || loan->number == kEndingLoan) return;

    // While its hooks run it is neither to be despawned again nor to be handed out.
    loan->number = kEndingLoan;
    NotifyTree(instance, &PoolListener::OnDespawned);
    if (instance) instance->SetActive(false);
    if (instance && parent) instance->transform().SetParent(parent);

    // The loan is searched for anew because a hook may have spawned from this entry, and a grown
    // or trimmed vector invalidates the iterator from before.
    std::erase_if(entry.spawned_, [&](const PoolEntry::Loan& other) { return other.instance == instance; });
    entry.despawned_.push_back(instance);
    ScheduleCull(entry);
}

void Pool::ScheduleCull(PoolEntry& entry) {
    // The flag allows one timer per entry, however many instances come back during the delay.
    if (entry.isCullPending_ || !IsOverfull(entry)) return;
    entry.isCullPending_ = true;
    CallAfter(entry.cullDelay, [this, &entry] { Cull(entry); });
}

void Pool::Cull(PoolEntry& entry) {
    // Cleared first, so that the ScheduleCull at the end can set the next pass. With cullAbove at
    // 50, 5 per pass and enough idle instances, a total of 62 falls to 57, 52 and 50 in three
    // passes, the longest idle going first.
    entry.isCullPending_ = false;
    std::erase(entry.despawned_, nullptr);
    for (int i = 0; i < entry.cullMaxPerPass && IsOverfull(entry); ++i) {
        Destroy(entry.despawned_.front());
        entry.despawned_.pop_front();
    }
    ScheduleCull(entry);
}

// Instances may have been moved elsewhere, and the pool may be destroyed without its object.
void Pool::OnDestruction() {
    // Both lists are destroyed one by one, since an instance under another parent would not go
    // with the pool's object.
    for (const auto& entry : entries_) {
        for (const PoolEntry::Loan& loan : entry->spawned_) Destroy(loan.instance);
        for (Handle<SceneObject> instance : entry->despawned_) Destroy(instance);
    }
}

}  // namespace vuror::platform

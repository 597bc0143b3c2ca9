/*
 * Tests how a pool creates, reuses, returns and trims instances of a template. A behaviour on the
 * template's child writes each of its callbacks to a global diary, and the tests compare the lines
 * to see which callbacks ran and in what order. The same diary holds a hook through which a test
 * can act on the pool in the middle of a despawn.
 */
#include "platform/packages/Pool.h"

#include "platform/base/Global.h"
#include "platform/base/TypeRegistry.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all instances through Global, because the pool creates them and a test has no chance
// to hand them anything.
struct Diary {
    std::vector<std::string> lines;
    Callback onDespawned;
};

class Diarist : public Behaviour, public PoolListener {
    // Notes the position, which shows that an instance is placed before its creation callback
    // runs.
    void OnCreation() override { Write(fmt::format("created at {}", transform().position().x)); }
    void OnEnabled() override { Write("enabled"); }
    void OnDisabled() override { Write("disabled"); }
    void OnSpawned() override { Write("spawned"); }
    void OnDespawned() override {
        Write("despawned");
        Global<Diary>().onDespawned();
    }
    static void Write(std::string line) { Global<Diary>().lines.push_back(std::move(line)); }
};

class PoolTest : public PlatformTest {
protected:
    PoolTest() {
        types().Class<Diarist, Behaviour>("Test.Diarist");
        // The behaviour sits on a child, so the pool has to reach listeners below the root as
        // well.
        SceneObject::Create("Body", wolf->root()->transform())->AddComponent<Diarist>();
    }

    // Takes the lines and leaves the diary empty, so each check sees just what happened since the
    // last one.
    static std::vector<std::string> Heard() { return std::exchange(Global<Diary>().lines, {}); }

    AssetRef<Template> wolf = Template::Create("Wolf");
    Handle<Pool> pool = SceneObject::Create("LM")->AddComponent<Pool>();
};

TEST_F(PoolTest, AnInstanceIsCreatedAtItsFirstSpawnAndThenReused) {
    PoolEntry& entry = pool->Entry(wolf);
    entry.preloadAmount = 1;
    pool->Preload(entry);
    // Preloading fills up to the amount and does not add to it, so a second call changes nothing.
    pool->Preload(entry);
    EXPECT_EQ(entry.despawnedCount(), 1);
    // A preloaded instance has not had its creation callback yet; that comes with its first spawn.
    EXPECT_THAT(Heard(), IsEmpty());

    const auto first = pool->Spawn(wolf, {3, 0, 0});
    EXPECT_THAT(Heard(), ElementsAre("created at 3", "enabled", "spawned"));
    const auto shelf = SceneObject::Create("Shelf");
    pool->Despawn(first, shelf->transform());
    // It is already despawned, so this call writes no lines and does not take it off the shelf.
    pool->Despawn(first);
    EXPECT_THAT(Heard(), ElementsAre("despawned", "disabled"));
    EXPECT_EQ(first->parent(), shelf);

    EXPECT_EQ(pool->Spawn(wolf, {5, 0, 0}), first);
    EXPECT_THAT(Heard(), ElementsAre("enabled", "spawned"));
    EXPECT_EQ(first->transform().position(), Vec3(5, 0, 0));
    EXPECT_NE(pool->Spawn(wolf), first);
    EXPECT_EQ(pool->spawnedCount(), 2);
    // The first instance was on the shelf; spawning has brought it back under the pool.
    EXPECT_EQ(pool->transform().childCount(), 2);
    EXPECT_FALSE(pool->Spawn(nullptr));
}

TEST_F(PoolTest, ADelayedDespawnDoesNotReachIntoTheNextLife) {
    const auto instance = pool->Spawn(wolf);
    pool->DespawnAfter(instance, 1);
    Advance(0.9f);
    EXPECT_TRUE(instance->activeSelf());
    Advance(0.2f);
    EXPECT_FALSE(instance->activeSelf());

    pool->Spawn(wolf);
    pool->DespawnAfter(instance, 1);
    // Returning it by hand must cancel the pending despawn. The next spawn reuses the same
    // instance, which the old delay would otherwise switch off within the two seconds.
    pool->Despawn(instance);
    pool->Spawn(wolf);
    Advance(2);
    EXPECT_TRUE(instance->activeSelf());
}

TEST_F(PoolTest, StraysGoHomeAndDestroyedInstancesAreForgotten) {
    const auto other = SceneObject::Create("BL")->AddComponent<Pool>();
    const auto turncoat = pool->Spawn(wolf);
    // The instance belongs to the first pool and goes back there, although another one is asked.
    other->Despawn(turncoat);
    EXPECT_EQ(pool->Entry(wolf).despawnedCount(), 1);

    DestroyImmediate(turncoat);
    const auto fresh = pool->Spawn(wolf);
    ASSERT_TRUE(fresh);
    const auto unpooled = Instantiate(wolf);
    pool->Despawn(unpooled);
    // Taken out from under the pool, so it would not go down with the pool's children; the pool
    // has to destroy it itself.
    fresh->transform().SetParent(nullptr);
    Destroy(pool);
    RunFrames(1);
    EXPECT_FALSE(unpooled);
    EXPECT_FALSE(fresh);
}

TEST_F(PoolTest, ADespawnHookMaySpawnDespawnAndDestroy) {
    const auto instance = pool->Spawn(wolf);
    // Despawning again inside the hook must not call the hook once more, and the spawn must not
    // hand out the instance that is still on its way back. The outer call then has to cope with
    // its instance being destroyed, which leaves one spawned and none idle.
    Global<Diary>().onDespawned = [&] {
        pool->Despawn(instance);
        EXPECT_NE(pool->Spawn(wolf), instance);
        DestroyImmediate(instance);
    };
    pool->Despawn(instance);
    EXPECT_EQ(pool->spawnedCount(), 1);
    EXPECT_EQ(pool->Entry(wolf).despawnedCount(), 0);
}

TEST_F(PoolTest, CullingTrimsIdleInstancesPassByPass) {
    PoolEntry& entry = pool->Entry(wolf);
    entry.preloadAmount = 8;
    entry.cullDespawned = true;
    entry.cullAbove = 3;
    entry.cullDelay = 1;
    entry.cullMaxPerPass = 3;
    pool->Preload(entry);
    const auto kept = pool->Spawn(wolf);
    pool->Despawn(pool->Spawn(wolf));
    // One of the eight is in use, which leaves 7 idle. The first pass removes the most it may, 7 -
    // 3 = 4. The limit of 3 includes the one in use, so the second pass stops at 2 idle and the
    // third finds nothing to remove.
    for (int idle : {7, 4, 2, 2}) {
        EXPECT_EQ(entry.despawnedCount(), idle);
        Advance(1.1f);
    }
    EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace vuror::platform

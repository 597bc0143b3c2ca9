/*
 * Covers three users of loaded resources: pools that lend out and take back instances, the static
 * usage counters behind the statistics report, and the cache of built-in resources. Pool tests
 * spawn from a template through the pool root and release through handles, watching the spawned
 * count. The counters are global, so what the report shows depends on whether an event came before
 * or after StartStat. The cache tests separate lookups that return nothing on failure from those
 * that throw.
 */
#include "resource/ResourceTest.h"

#include "core/NotFoundException.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Texture.h"
#include "resource/CachedRes.h"
#include "resource/GameStats.h"
#include "resource/PoolRoot.h"
#include "resource/ResourceSpawner.h"

namespace vuror {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The base fixture's constructor has finished before these members are initialised, so the
// resource table is already in place when "spark" is looked up.
class PoolsTest : public ResourceTest {
protected:
    Handle<PoolRoot> root =
        Instantiate(ResourceManager::LoadPrefab("Prefab/System/SpawnerPool"))->GetComponent<PoolRoot>();
    AssetRef<Template> spark = ResourceManager::LoadObject("spark");
};

TEST_F(PoolsTest, ATeamWithoutAPoolGetsTheSharedOne) {
    EXPECT_EQ(root->GetPool(TeamType::LM)->name(), "LM");
    EXPECT_EQ(root->GetPool(TeamType::BL)->name(), "BL");
    EXPECT_EQ(root->GetPool(TeamType::Neutral)->name(), "NE");
    EXPECT_EQ(root->GetPool(TeamType::None)->name(), "Res");
    // The pool goes with its scene object, and the next request for that team falls back to the
    // shared pool instead of returning nothing.
    DestroyImmediate(root->object().Find("LM"));
    const Handle<Pool> shared = root->GetPool(TeamType::LM);
    EXPECT_EQ(shared, root->GetResourcePool());

    // Destroy takes effect when frames run, hence the RunFrames before the handle is checked. The
    // pools don't outlive their root component.
    Destroy(root);
    RunFrames();
    EXPECT_FALSE(shared);
}

TEST_F(PoolsTest, AReleasedHandleDespawnsUnlessItsSpawnerIsShutDown) {
    ResourceSpawner spawner(root);
    const Handle<Pool> pool = root->GetResourcePool();
    for (int i = 0; i < 3; ++i) {
        spawner.handles.push_back(
            std::make_shared<ResourceHandle>("spark", pool->Spawn(spark)->transform(), spawner, true));
    }
    const Handle<Transform> first = spawner.handles.front()->Raw();
    // Detaching the instance first proves that the despawn itself puts it back under the pool.
    first->SetParent(nullptr);
    // The instance is back by the next line, with no frame run in between: the spawned count falls
    // from three to two.
    spawner.handles.front()->DelayRelease(5);
    EXPECT_EQ(first->parent(), Handle<Transform>(pool->transform()));
    EXPECT_EQ(pool->spawnedCount(), 2);

    // This extra reference keeps the handle alive after the spawner drops its list, so its state
    // can still be inspected.
    const std::shared_ptr<ResourceHandle> last = spawner.handles.back();
    spawner.Shutdown();
    // Shutdown lets go of the instances without despawning them, so the count stays at two
    // although the handles are empty.
    EXPECT_EQ(pool->spawnedCount(), 2);
    EXPECT_TRUE(spawner.handles.empty());
    EXPECT_FALSE(last->Raw());
}

TEST_F(PoolsTest, TheReportSortsEachSectionAndStartingKeepsEffectAndPoolCounts) {
    // Resource counts from before StartStat are dropped, which is why the report says "load: 1".
    GameStats::On_ResLoad("forgotten");
    GameStats::On_SpawnEffect("rare", true);
    // One pooled and two raw spawns give "common=>1/2", and these counts survive StartStat.
    for (const bool usePool : {true, false, false}) GameStats::On_SpawnEffect("common", usePool);
    for (const TeamType team : {TeamType::LM, TeamType::BL, TeamType::BL}) {
        root->GetPool(team)->Spawn(spark);
        GameStats::On_PrefabPoolSpawn(root->GetPool(team)->Entry(spark));
    }
    GameStats::StartStat();
    GameStats::On_CreateAction(TypeOf<PoolRoot>());
    GameStats::On_DespawnEffect("rare");
    GameStats::On_SpawnEffectHandle({"held", nullptr, nullptr, true});
    GameStats::On_ResLoad("a/b");
    // The numbered effects share the entry "Fx_hit" with a count of 2, while Boss keeps its own.
    for (const char* name : {"Boss", "Fx_hit_1", "Fx_hit_2"}) GameStats::On_ResInstantiate(SceneObject::Create(name));
    // A null object is ignored, so the destroy count stays 0.
    GameStats::On_ResDestroy(nullptr);
    GameStats::StopStat();

    // Sections are ordered by count, highest first, not by name: common (3) precedes rare (1), and
    // the pool with two spawns precedes the one with one. The whole report is one log entry.
    EXPECT_EQ(logLines().back(), R"(

=================> actions created(countCreated/countDestroyed):
VurorUdidaz.Resource.PoolRoot=>1/0


=================> effects spawned(poolSpawn/rawSpawn):
common=>1/2
rare=>1/0


=================> effects despawned(despawn):
rare=>1


=================> effects managed by handle (AllSpawn/despawn):
held=>1/0


=================> prefab pool:
name:Spark, maxSpawned:2,maxDespawned:0,spawnCount:2,despawnCount:0,instantiateCount:0
name:Spark, maxSpawned:1,maxDespawned:0,spawnCount:1,despawnCount:0,instantiateCount:0


=================> res stats:
load: 1 instantiate: 3 destroy: 0
a/b load 1
Fx_hit : instantaite/destroy: 2/0
Boss : instantaite/destroy: 1/0
)");
    EXPECT_EQ(TakeError("res stats"), 1);
}

using CachedResTest = ResourceTest;

TEST_F(CachedResTest, ABuiltInResourceIsKeptAndAMissingOneThrows) {
    // Taking just the handle lets the reference go at once, so it is the cache that keeps the
    // asset through a full unload.
    const Handle<Asset> node = CachedRes::loadRes("Prefab/Skill/DamageNode").handle();
    UnloadAll(true);
    EXPECT_EQ(CachedRes::loadRes("Prefab/Skill/DamageNode").handle(), node);
    // A text where a texture is wanted, or a unit that doesn't exist, gives an empty result; the
    // lookups below throw instead.
    EXPECT_FALSE(CachedRes::getTex("Spells/Note"));
    EXPECT_FALSE(CachedRes::getClonedUnit("Spells/Ice"));

    EXPECT_THAT([] { CachedRes::getUITemplate("Shop"); }, ThrowsMessage<NotFoundException>(StrEq("Shop")));
    EXPECT_THAT([] { CachedRes::getClonedSpell("Spells/Ice"); },
                ThrowsMessage<NotFoundException>(StrEq("resource:Spells/Ice is not found!")));
    // The resource exists but is no template, which has its own message. The run of spaces is part
    // of the exact text compared.
    EXPECT_THAT([] { CachedRes::getClonedSpell("Spells/Note"); },
                ThrowsMessage<NotFoundException>(StrEq("spellprefab:Spells/Note     is not found!")));
}

TEST_F(CachedResTest, ASpellsCloneCarriesOneTimer) {
    struct Timer : Behaviour {};
    // getClonedSpell can't know this local type; it reaches it through the registry by the name
    // given here.
    types().Class<Timer, Behaviour>("Test.DestroySpellTimed");
    EXPECT_EQ(CachedRes::getClonedSpell("Spells/Fire")->GetComponents<Timer>().size(), 1u);
    // Now the prefab carries a timer that every clone copies, so the clone must not be given a
    // second one.
    CachedRes::getSpellPrefab("Spells/Fire")->root()->AddComponent<Timer>();
    EXPECT_EQ(CachedRes::getClonedSpell("Spells/Fire")->GetComponents<Timer>().size(), 1u);
}

}  // namespace
}  // namespace vuror

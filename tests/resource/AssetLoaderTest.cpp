/*
 * Loads assets through ResourceManager and AssetLoader and checks which bundles stay open, which
 * requests are answered and which loading counts remain. Ask starts an asynchronous load and
 * RunFrames lets it proceed, after which the answers and the list of open files are compared in
 * order. The loading counts belong to AssetCache as a whole and outlive a manager, so a load that
 * ends early has to lower what it raised.
 */
#include "resource/ResourceTest.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AssetLoaderTest : public ResourceTest {
protected:
    // Records the asset's name, or "-" when the callback gets no asset; a request that never calls
    // back leaves no trace in the list.
    void Ask(std::string_view id) {
        ResourceManager::LoadAsync(id,
                                   [this](AssetRef<Asset> asset) { answers.push_back(asset ? asset->name() : "-"); });
    }

    std::vector<std::string> answers;
};

TEST_F(AssetLoaderTest, AsynchronousLoadsShareOneOpenWithItsDependenciesAndLeaveItOpen) {
    Ask("wolf");
    // Ids ignore case, so this is the same asset as the line above.
    Ask("WOLF");
    ResourceManager::LoadAsync("bear", nullptr);
    EXPECT_TRUE(AssetCache::CanLoadBundle("actors/wolf.assetbundle"));
    RunFrames(3);
    EXPECT_THAT(answers, ElementsAre("Wolf", "Wolf"));
    EXPECT_THAT(OpenFiles(), ElementsAre("assetbundles", "parts", "wolf", "bear"));
    EXPECT_FALSE(AssetCache::IsLoading("actors/wolf.assetbundle"));

    Ask("Bear");
    EXPECT_EQ(answers.back(), "Bear") << "a cached asset answers inside the call";
}

TEST_F(AssetLoaderTest, AWaitingLoadSurvivesASynchronousOneThatClosesItsBundle) {
    // The synchronous load strikes once before the waiting one has had a frame and once after. It
    // closes the shared bundle, which the waiting load then has to open again.
    for (const int framesBefore : {0, 1}) {
        Ask("motto");
        RunFrames(framesBefore);
        EXPECT_TRUE(ResourceManager::Load("credits"));
        EXPECT_FALSE(IsOpen("texts"));
        RunFrames(3);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre("Motto"));
        EXPECT_EQ(std::ranges::count(OpenFiles(), "texts"), 1);
        // Without this, the second round would find Motto cached and answer inside the call.
        UnloadAll(false);
    }
}

TEST_F(AssetLoaderTest, AnUnloadEndsTheWaitingLoadsAndNoBundleComesBack) {
    Ask("spark");
    // One frame lets the first load get under way while the second has had none, so the unload
    // meets them at different stages; both are answered without an asset.
    RunFrames();
    Ask("wolf");
    UnloadAll(false);
    EXPECT_THAT(answers, ElementsAre("-", "-"));
    EXPECT_THAT(OpenFiles(), IsEmpty());
}

TEST_F(AssetLoaderTest, DestroyingTheManagerEndsItsLoadsAndLeavesNoCountRaised) {
    Ask("spark");
    DestroyImmediate(manager);
    RunFrames(3);
    // Unlike an unload, destroying the manager drops the callbacks without calling them.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(AssetCache::IsLoading("effects.assetbundle"));

    Make<ResourceManager>();
    Ask("spark");
    RunFrames(3);
    EXPECT_THAT(answers, ElementsAre("Spark"));
    EXPECT_THAT(OpenFiles(), ElementsAre("assetbundles", "effects"));
}

TEST_F(AssetLoaderTest, OnlyLoadableIdsCallBackWhenTheyFail) {
    AddRow("paint", 10, "effects.assetbundle");
    AddRow("x", 2, "effects.assetbundle", 1);
    AddRow("lost", 2, "lost.assetbundle");
    for (const char* id : {"[]", "paint", "x", "lost"}) Ask(id);
    RunFrames(3);
    // Four requests give two answers: "[]" and paint are turned away without a callback. x has a
    // bundle without that asset, and lost has no bundle file.
    EXPECT_THAT(answers, ElementsAre("-", "-"));
    EXPECT_EQ(TakeError("LoadAsset Error : no assets x"), 1);
    EXPECT_EQ(TakeError("Failed to load AssetBundle! BundleName: lost.assetbundle"), 1);
    TakeError("Cannot open");
    EXPECT_FALSE(IsOpen("effects") || AssetCache::IsLoading("lost.assetbundle"));
}

TEST_F(AssetLoaderTest, DependenciesOpenDepthFirstInOrderAndOnceEvenInACycle) {
    for (const char* name : {"a", "b", "C", "d"}) Download(name, {});
    DownloadManifest(R"({"a": ["C", "b"], "b": ["d", "a"], "c": ["d"]})");
    EXPECT_TRUE(loader().LoadBundle("A", PathOf("a") + std::string(kBundleSuffix)));
    // a needs C first, and C needs d, so d opens before C. Then b finds d open and a already being
    // visited, so it opens next, and a comes last. The manifest's "c" still matches the file named
    // C.
    EXPECT_THAT(OpenFiles(), ElementsAre("assetbundles", "d", "C", "b", "a"));
}

TEST_F(AssetLoaderTest, ABundleNameThatLeavesTheBundleFoldersIsNeverOpened) {
    // The files really exist at these places, so the failures come from the names and not from
    // missing files.
    Download("../outside.assetbundle", {{"Outside.txt", "taken"}});
    Download("../../deps.assetbundle", {{"Dep.txt", "taken"}});
    AddRow("outside", 13, "../outside.assetbundle", 1);
    AddRow("outside2", 13, "Sub/../../outside.assetbundle", 1);
    DownloadManifest(R"({"texts.assetbundle": ["../../deps.assetbundle"]})");

    EXPECT_FALSE(ResourceManager::Load("outside"));
    Ask("outside");
    Ask("outside2");
    RunFrames(3);
    EXPECT_THAT(answers, ElementsAre("-", "-"));
    EXPECT_TRUE(ResourceManager::Load("credits")) << "a refused dependency leaves its bundle loadable";
    // The four are the synchronous load, the two asynchronous ones and the dependency of texts.
    EXPECT_EQ(TakeError("it leaves the bundle folders"), 4);
    EXPECT_EQ(TakeError("Failed to load AssetBundle! BundleName: ../outside.assetbundle"), 1);
    EXPECT_EQ(TakeError("Failed to load AssetBundle! BundleName: sub/../../outside.assetbundle"), 1);
    TakeError("bundl");
    TakeError("error gameRes obj=null");
    EXPECT_THAT(OpenFiles(), ElementsAre("assetbundles"));
}

TEST_F(AssetLoaderTest, StoppingALoadLowersEachDependencyOnceHoweverManyPathsReachIt) {
    ValueMap ladder;
    for (int rung = 0; rung < 60; ++rung) {
        const ValueList next{fmt::format("l{}", rung + 1), fmt::format("r{}", rung + 1)};
        // Both sides of a rung lead to both sides of the next, so l0 reaches l60 by 2^59 paths. A
        // walk that did not remember visited names would never finish.
        for (const char side : {'l', 'r'}) ladder.Add(fmt::format("{}{}", side, rung), next);
    }
    DownloadManifest(WriteJson(ladder));
    AssetCache::StartLoading("l60");
    // The second start makes CanLoadBundle false; stopping l0 lowers l60 through its dependencies
    // and makes it true again.
    AssetCache::StartLoading("l60");
    EXPECT_FALSE(AssetCache::CanLoadBundle("l60"));
    AssetCache::StopLoading("l0");
    EXPECT_TRUE(AssetCache::CanLoadBundle("l60"));
}

TEST_F(AssetLoaderTest, ABrokenManifestIsLoggedAndLeavesNoDependencies) {
    DownloadManifest("[");
    EXPECT_EQ(TakeError("anifest"), 2);
    EXPECT_FALSE(loader().GetDirectDependents("actors/wolf.assetbundle"));
    // Without a manifest, bundles still load, just with no dependencies.
    EXPECT_TRUE(ResourceManager::Load("spark"));
}

TEST_F(AssetLoaderTest, LoadAllGoesPastTheBundleTable) {
    const auto texts = loader().LoadAll(PathOf("texts.assetbundle"));
    EXPECT_EQ(texts->at(1).As<TextAsset>()->text(), "old");
    EXPECT_FALSE(loader().LoadAll(Download("empty", {})));
    EXPECT_EQ(TakeError("LoadAll Error : no assets"), 1);
    // The bundle opened by LoadAll does not appear here, since it is not entered in the table.
    EXPECT_THAT(OpenFiles(), ElementsAre("assetbundles"));
}

TEST_F(AssetLoaderTest, ACacheClearsByPersistenceTimeAndLoading) {
    AssetCache cache;
    const auto add = [&](const std::string& name, bool persistent, int64_t requested) {
        CachedAsset item({name, "bundle", "", ResourcesType::Data, persistent}, MakeAsset<TextAsset>(name, ""));
        item.LastRequestTimestamp = requested;
        cache.AddItem(name, item);
    };
    add("kept", true, 5);
    add("early", false, 5);
    add("late", false, 6);
    // A name already present keeps its first item, so late stays non-persistent. That is why the
    // last Clear removes it while kept survives.
    add("late", true, 5);

    // The range from 6 to 5 is empty and removes nothing, whereas 5 to 5 includes both ends and
    // removes early.
    cache.ClearItemsBetween(6, 5);
    EXPECT_TRUE(cache.HasItem("early"));
    cache.ClearItemsBetween(5, 5);
    EXPECT_FALSE(cache.HasItem("early"));
    AssetCache::StartLoading("bundle");
    // late belongs to the bundle that is loading, so this call spares it, while Clear(false, true)
    // removes it regardless.
    cache.Clear(true, false);
    EXPECT_TRUE(cache.HasItem("late"));
    cache.Clear(false, true);
    EXPECT_FALSE(cache.HasItem("late"));
    EXPECT_TRUE(cache.HasItem("kept"));
}

}  // namespace
}  // namespace vuror

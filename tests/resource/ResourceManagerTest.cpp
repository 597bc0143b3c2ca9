/*
 * Follows resources from a table row through bundle and cache to the asset, then through the ways
 * of unloading them. Ids are looked up without regard to case, and a download takes the place of
 * the packaged bundle until a cached asset hides both. The bundle type decides whether a bundle
 * stays open after a load and whether an ordinary unload spares its assets. Many tests delete a
 * file or drop their references first, so that a later success can only come from the cache. The
 * last two cover the list that maps script entries to bundles.
 */
#include "resource/ResourceTest.h"

#include "platform/assets/SceneLoader.h"
#include "platform/script/ScriptState.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ResourceManagerTest = ResourceTest;

// Records what LoadLuaBundle announces instead of running scripts. Entries called "Model" count as
// custom folders and arrive with a key, so "Model" with key "custom" is filed as "custom/Model".
struct ScriptIndex : LuaBundleRegistry {
    bool isCustomFolder(const std::string& entry) const override { return entry == "Model"; }
    void AddScript(const std::string& entry, const std::string& file) override { files[entry] = file; }
    void AddScript(const std::string& entry, const std::string& key, const std::string& file) override {
        files[key + "/" + entry] = file;
    }

    OrderedMap<std::string, std::string> files;
};

TEST_F(ResourceManagerTest, TheDownloadedCopyWinsAndTheCacheOutlastsIt) {
    ScriptState scripts;
    scripts.BindTypes(types());
    scripts.DoString("Manager = VurorUdidaz.Resource.ResourceManager");
    const auto motto = [&] { return scripts.DoString("return Manager.LoadText('Motto').text")->at(0); };

    const auto downloaded = Download("texts.assetbundle", {{"Motto.txt", "new"}});
    EXPECT_EQ(motto(), "new");
    // With the file gone, the text can still be "new" only because the asset is cached.
    std::filesystem::remove(downloaded);
    EXPECT_EQ(motto(), "new");
    // Unloading drops the cached asset, so the next load searches again and finds just the
    // packaged text.
    scripts.DoString("Manager.UnLoad('MOTTO')");
    EXPECT_EQ(motto(), "old");
    EXPECT_TRUE(scripts.DoString("return Manager.LoadObject(nil) == nil")->at(0).boolean());
}

TEST_F(ResourceManagerTest, AScriptBuildsAndMovesObjectsFromAPackedBundle) {
    ScriptState scripts;
    scripts.BindTypes(types());
    scripts.DoString(R"(
        local wolf = Engine.SceneObject.Instantiate(VurorUdidaz.Resource.ResourceManager.LoadObject("wolf"))
        wolf.transform.localPosition = Engine.Vector3(1, 0, 2)
    )");
    // Fur comes from another bundle, so finding it shows that the dependency was resolved. It has
    // no offset of its own and sits exactly where the wolf was moved.
    EXPECT_THAT(Scene::Find("Wolf(Clone)/Fur")->transform().position(), IsAt(1, 0, 2));
}

TEST_F(ResourceManagerTest, ATypeZeroBundleClosesAfterTheLoadButItsDependenciesAndAssetStay) {
    const AssetRef<Template> wolf = ResourceManager::LoadObject("Wolf");
    ASSERT_TRUE(wolf);
    // The wolf's own bundle is closed by now; the manifest and the bundle holding Fur are left
    // open.
    EXPECT_THAT(OpenFiles(), ElementsAre("assetbundles", "parts"));
    EXPECT_FALSE(AssetCache::IsLoading("shared/parts.assetbundle"));

    // Without the file a repeated load must be served from the cache, and it returns the same
    // object.
    std::filesystem::remove(PathOf("actors/wolf.assetbundle"));
    EXPECT_EQ(ResourceManager::LoadObject("wolf"), wolf);
    // Asking for a text under the id of a template gives an empty result, not a wrongly typed
    // asset.
    EXPECT_FALSE(ResourceManager::LoadText("wolf"));
}

TEST_F(ResourceManagerTest, EachFailureLogsItsOwnLines) {
    AddRow("fx", 9, "effects.assetbundle");
    // Type and bundle type may arrive as text and are read as numbers.
    AddRow("x", "2", "effects.assetbundle", "1");
    AddRow("smoke", 13, "effects.assetbundle", 1);
    // The word "null" as bundle name counts as having no bundle.
    AddRow("nowhere", 1, "null");
    AddRow("lost", 1, "Lost.assetbundle");
    // Each id is paired with the log lines it must cause, in order. The first three stand for "no
    // resource" and stay silent.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"[]", {}},
        {"Null", {}},
        {"fx", {"Cannot Load fx Error Type : 9"}},
        {"x", {"LoadAsset Error : no assets x", "error gameRes obj=null x"}},
        {"smoke", {"LoadAsset Error : no assets smoke", "error gameRes obj=null smoke"}},
        {"nowhere", {"error gameRes bundle=null nowhere"}},
        {"Who", {"GetResDataById Error. key=who", "资源名 :Who", "Cannot Load Who Error Type : 0"}},
        {"lost", {"Cannot open", "/Lost.assetbundle :lost.assetbundle :lost", "error gameRes obj=null lost"}},
    };
    for (const auto& [id, lines] : cases) {
        const size_t before = logLines().size();
        EXPECT_FALSE(ResourceManager::Load(id)) << id;
        // An assertion, not an expectation: a wrong count has to stop here, or the loop would
        // index past the end of the log.
        ASSERT_EQ(logLines().size() - before, lines.size()) << id;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_THAT(logLines()[before + i], testing::HasSubstr(lines[i]));
            TakeError(lines[i]);
        }
    }
    EXPECT_FALSE(IsOpen("effects")) << "a missing asset closes its bundle, whatever the bundle type";
}

TEST_F(ResourceManagerTest, AnOrdinaryUnloadKeepsOnlyPersistentAssets) {
    // Bare handles don't hold an asset, so what survives is decided by the unload alone.
    const Handle<Asset> spark = ResourceManager::Load("spark").handle();
    const Handle<Asset> motto = ResourceManager::Load("motto").handle();
    Handle<Asset> smoke;
    // Smoke shares spark's bundle and bundle type, yet it is gone after the unload: loading
    // asynchronously doesn't make it persistent.
    ResourceManager::LoadAsync("smoke", [&](AssetRef<Asset> asset) { smoke = asset.handle(); });
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(smoke); }));
    int collections = 0;
    loader().collectScriptGarbage = [&] { ++collections; };

    UnloadAll(false);
    EXPECT_EQ(collections, 1);
    // Even bundles whose assets are kept get closed, and so does the one holding the manifest.
    EXPECT_THAT(OpenFiles(), IsEmpty());
    EXPECT_FALSE(motto);
    EXPECT_FALSE(smoke);
    EXPECT_EQ(ResourceManager::Load("spark").handle(), spark);
    EXPECT_TRUE(ResourceManager::LoadObject("wolf")) << "the manifest is still there";
    EXPECT_TRUE(Logged("UnLoadAll : True") && Logged("FreeMemory : "));
}

TEST_F(ResourceManagerTest, AFullUnloadDestroysHeldAssetsAndTheManifest) {
    const AssetRef<Asset> spark = ResourceManager::Load("spark");
    UnloadAll(true);
    // Holding a reference is no protection against a full unload; the reference turns empty.
    EXPECT_FALSE(spark);
    EXPECT_FALSE(loader().GetDirectDependents("actors/wolf.assetbundle"));

    // The manifest has to be read again before bundles with dependencies, such as the wolf's, can
    // be loaded.
    ResourceManager::CreateMainAssetBundle();
    EXPECT_TRUE(ResourceManager::Load("spark"));
    EXPECT_TRUE(ResourceManager::Load("wolf"));
}

TEST_F(ResourceManagerTest, TheUnloadsCallbackMayDestroyTheManager) {
    // The unload is still unwinding when its callback runs, so it must not touch the manager
    // afterwards.
    ResourceManager::UnLoadAll(true, [this] { DestroyImmediate(manager); });
    RunFrames(4);
    EXPECT_FALSE(ResourceManager::GetInstance());
    // With no manager the request is dropped and its callback never runs; reaching it would fail
    // the test.
    ResourceManager::UnLoadAll(true, [] { ADD_FAILURE(); });
    EXPECT_FALSE(ResourceManager::LoadScene("town"));
    RunFrames(4);
}

TEST_F(ResourceManagerTest, AnAssetDestroyedWithItsBundleLoadsAgain) {
    const AssetRef<Asset> spark = ResourceManager::Load("spark");
    const AssetRef<Asset> smoke = ResourceManager::Load("smoke");
    // Takes the id of a resource, not a bundle name, and destroys everything loaded from that
    // bundle, smoke included.
    ResourceManager::UnLoadBundle("Spark");
    EXPECT_FALSE(spark || smoke || IsOpen("effects"));
    // The cache entry of a destroyed asset must not be handed out, so this has to open the bundle
    // again.
    EXPECT_TRUE(ResourceManager::Load("smoke"));
}

TEST_F(ResourceManagerTest, TheSharedPreloadTakesTenInterfaceRowsAFrame) {
    pack::ZipEntries views;
    for (int i = 0; i < 25; ++i) {
        // Interface, atlas and font rows, and one texture, which has nothing in the bundle.
        AddRow(fmt::format("view{}", i), i == 12 ? 6 : std::array{3, 7, 8}[i % 3], "views.assetbundle", 1);
        if (i != 12) views.emplace_back(fmt::format("view{}.template", i), "{}");
    }
    // Neither row may be picked: one has another bundle type, the other isn't an interface type.
    // Their bundle doesn't exist, so picking either would add errors.
    AddRow("later", 3, "absent.assetbundle", 2);
    AddRow("noise", 4, "absent.assetbundle", 1);
    Download("views.assetbundle", views);

    int calls = 0;
    ResourceManager::LoadShared([&] { ++calls; });
    // The first ten rows, 0 to 9, load inside the call itself. Ten more follow in the next frame
    // and the last five in the one after, when the callback runs.
    EXPECT_TRUE(loader().GetCacheObject("view9", "views.assetbundle"));
    EXPECT_FALSE(loader().GetCacheObject("view10", "views.assetbundle"));
    // Setting the table again in mid-preload must not disturb the rows already chosen.
    ResourceTable::Set(rows);
    RunFrames();
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TakeError("Error resVo id=view12"), 1);
    TakeError("view12");
    // The total includes view12, whose load failed: a failure is logged but doesn't hold up the
    // rest.
    EXPECT_TRUE(Logged(" PreLoad Shared Resources 25......OK!"));
    // Spark's bundle has bundle type 1 as well, but effects aren't part of this preload.
    EXPECT_FALSE(IsOpen("effects"));
}

TEST_F(ResourceManagerTest, AddObjectKeepsTheTemplatesLocalPose) {
    const Handle<SceneObject> root = SceneObject::Create("Root");
    root->transform().SetLocalPose({10, 0, 0}, kNoRotation, {3, 3, 3});
    const Handle<SceneObject> spark = ResourceManager::AddObject(root, "spark");
    EXPECT_EQ(spark->parent(), root);
    // Kept relative to the parent: scaled by 3 and moved by 10, local (1, 2, 3) lies at (13, 6, 9)
    // in the world. Keeping the world pose would change these local values.
    EXPECT_THAT(spark->transform().localPosition(), IsAt(1, 2, 3));
    EXPECT_THAT(spark->transform().localScale(), IsAt(2, 2, 2));
    EXPECT_FALSE(ResourceManager::AddObject(root, "[]"));
}

TEST_F(ResourceManagerTest, OpeningASceneBundleMakesTheSceneLoadable) {
    EXPECT_TRUE(ResourceManager::LoadScene("Town"));
    // The bundle has finished loading when LoadScene returns, so the scene can be opened without
    // waiting.
    EXPECT_FALSE(AssetCache::IsLoading("town.assetbundle"));
    EXPECT_TRUE(SceneLoader::LoadNow("Town"));
}

TEST_F(ResourceManagerTest, ScriptsAreStillReadableAfterTheirBundlesWereClosed) {
    ScriptIndex reader;
    ResourceManager::LoadLuaBundle(reader, ResourceManager::LoadLuaBundleRef());
    EXPECT_THAT(reader.files.keys(), ElementsAre("Lobby.lua", "Model/Hero.lua"));
    EXPECT_TRUE(IsOpen("model"));
    // Closes the script bundles as well; the index still knows each file, which is all
    // OpenLuaBundle needs to open one again.
    UnloadAll(false);
    const Handle<Bundle> model = ResourceManager::OpenLuaBundle(reader.files["Model/Hero.lua"]);
    EXPECT_EQ(model->Load<TextAsset>("hero.lua.bytes")->text(), "return 'hero'");
}

TEST_F(ResourceManagerTest, TheScriptListSkipsBadLinesAndBundles) {
    // A line reads entry|key|bundle file. Blank lines are skipped silently, while one with too few
    // parts is logged and skipped.
    Download("bundlepath.assetbundle", {{"bundlepath.txt",
                                         "A.lua|k|model.assetbundle\n\nB.lua|k|other\nshort|line\n"
                                         "C.lua|gone|gone.assetbundle\nModel|custom|scripts.assetbundle\n"}});
    const std::optional<LuaBundleFiles> list = ResourceManager::LoadLuaBundleRef();
    EXPECT_EQ(TakeError("short|line"), 1);
    ASSERT_THAT(list->keys(), ElementsAre("k", "gone", "custom"));
    // Key "k" occurs twice and the first bundle file wins over "other"; the second line still adds
    // its entry, B.lua.
    EXPECT_EQ(list->Find("k")->bundleFileName, "model.assetbundle");

    ScriptIndex reader;
    ResourceManager::LoadLuaBundle(reader, list);
    // The missing bundle costs two error lines and its entry C.lua, but the entries after it are
    // still read.
    EXPECT_EQ(TakeError("gone.assetbundle"), 2);
    EXPECT_THAT(reader.files.keys(), ElementsAre("A.lua", "B.lua", "custom/Model"));
}

}  // namespace
}  // namespace vuror

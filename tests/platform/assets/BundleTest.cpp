/*
 * Checks how bundles are opened, searched, closed and released, and how built-in resources, scenes
 * and package settings are found. The fixture registers a class and a loader, then installs a
 * small content tree into a temporary folder, from which the tests open bundles by name. A Handle
 * only watches an object and turns null when it goes, while an AssetRef keeps an asset from being
 * released, and the tests use the two to see what is alive. Queued work needs RunFrames before its
 * result shows.
 */
#include "platform/assets/Bundle.h"

#include "content/TestContent.h"
#include "pack/ZipWriter.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/Package.h"
#include "platform/assets/SceneLoader.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/TypeRegistry.h"
#include "platform/os/Application.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Sign : Behaviour {
    AssetRef<TextAsset> words;
};

/// A ".book" is a JSON object of texts, each of which is a part.
AssetRef<Asset> LoadBook(AssetFile& file) {
    const Value pages = file.Json();
    // Entry names become part names, so "Guide.book#two" reaches the text under "two". The book's
    // own text is the title from the settings file beside it.
    for (const auto& [name, text] : pages.map()) file.AddPart(name, MakeAsset<TextAsset>(name, text.text()));
    return MakeAsset<TextAsset>(file.name(), file.Settings()["title"].ToText());
}

std::string SignSaying(std::string_view reference) {
    return fmt::format(R"({{"components": [{{"class": "Sign", "words": {{"asset": "{}"}}}}]}})", reference);
}

class BundleTest : public PlatformTest {
protected:
    // Members are initialised before this body runs, so content already holds its files when it is
    // installed.
    BundleTest() {
        types().Class<Sign, Behaviour>("Test.Sign").Field("words", &Sign::words);
        AssetLoaders::Add(".book", LoadBook);
        content.Install(tempDir());
    }

    // Takes the whole file name, because the bundle that holds the manifest has no extension.
    std::string PathOf(std::string_view file) {
        return fmt::format("{}/assetbundles/{}", Application::facts().packagedAssetsPath(), file);
    }
    Handle<Bundle> Open(const std::string& name) { return Bundle::Open(PathOf(name + ".assetbundle")); }
    static AssetRef<TextAsset> WordsOf(const AssetRef<Template>& sign) {
        return sign->root()->GetComponent<Sign>()->words;
    }

    // A rule with a bundle name puts its files together in that bundle; one without gives each
    // file its own, named after it in lower case, such as "town" for Town.scene. Built-in files
    // belong to no bundle. The signs refer to their texts in three ways: relative to their own
    // folder, from the content root, and as a built-in resource.
    TestContent content{
        {"content.json", R"({"bundles": [{"files": "texts/*", "bundle": "texts"}, {"files": "signs/*"},
                                        {"files": "scenes/*"}]})"},
        {"texts/Hello.txt", "\xEF\xBB\xBFhello"},
        {"texts/Guide.book", R"({"one": "first page", "two": "second page"})"},
        {"texts/Guide.book.settings", R"({"title": "The Guide"})"},
        {"signs/Post.template", SignSaying("../texts/Hello.txt")},
        {"signs/Page.template", SignSaying("texts/Guide.book#two")},
        {"signs/Plaque.template", SignSaying("Notes/Motto.txt")},
        {"scenes/Town.scene", R"({"children": [{"name": "Well"}]})"},
        {"builtin/Notes/Motto.txt", "onwards"},
        {"builtin/Notes/Motto.template", "{}"},
        {"builtin/Scenes/Splash.scene", R"({"children": [{"name": "Logo"}]})"},
    };
};

TEST_F(BundleTest, AnAssetAnswersToEachOfItsNamesButOnlyAsItsOwnClass) {
    const Handle<Bundle> texts = Open("texts");
    EXPECT_THAT(texts->assetNames(), ElementsAre("texts/Guide.book", "texts/Hello.txt"));
    const AssetRef<TextAsset> hello = texts->Load<TextAsset>("hello");
    EXPECT_EQ(hello->text(), "hello");
    // The file starts with a three-byte mark that bytes() keeps and text() drops: 3 + 5 = 8.
    EXPECT_EQ(hello->bytes().size(), 8u);
    for (const char* name : {"HELLO.txt", "texts/hello.txt"}) EXPECT_EQ(texts->Load<TextAsset>(name), hello) << name;
    EXPECT_FALSE(texts->Load<Template>("hello"));
    EXPECT_FALSE(texts->Load("goodbye"));
    EXPECT_EQ(texts->Load<TextAsset>("guide")->text(), "The Guide");
    // The book's two parts are not counted as assets of the bundle.
    EXPECT_EQ(texts->LoadAll().size(), 2u);
}

TEST_F(BundleTest, ReferencesReachOpenBundlesPartsAndBuiltInResources) {
    const Handle<Bundle> post = Open("post");
    // The sign's text is in a bundle that is not open yet, so the load gives null and one error.
    // The failure must not be remembered, as the same load has to work once "texts" is open.
    EXPECT_FALSE(post->Load("post"));
    EXPECT_EQ(TakeError("signs/Post.template"), 1);

    const Handle<Bundle> texts = Open("texts");
    EXPECT_EQ(WordsOf(post->Load<Template>("post")), texts->Load<TextAsset>("hello"));
    EXPECT_EQ(WordsOf(Open("page")->Load<Template>("page"))->text(), "second page");
    EXPECT_EQ(WordsOf(Open("plaque")->Load<Template>("plaque")), BuiltinResources::Load<TextAsset>("Notes/Motto"));

    const auto manifest = Bundle::Open(PathOf("assetbundles"))->Load<BundleManifest>("AssetBundleManifest");
    EXPECT_THAT(manifest->DirectDependencies("post.assetbundle"), ElementsAre("texts.assetbundle"));
    EXPECT_THAT(manifest->DirectDependencies("plaque.assetbundle"), IsEmpty());
    EXPECT_THAT(manifest->DirectDependencies("unknown"), IsEmpty());
}

TEST_F(BundleTest, ClosingKeepsOrDestroysWhatWasTaken) {
    Handle<Bundle> texts = Open("texts");
    const AssetRef<TextAsset> kept = texts->Load<TextAsset>("hello");
    Bundle& closed = *texts;
    closed.Close(Bundle::Assets::Keep);
    // Closing a second time must not destroy what the first call kept.
    closed.Close(Bundle::Assets::Destroy);
    EXPECT_FALSE(texts);
    EXPECT_EQ(kept->text(), "hello");

    texts = Open("texts");
    const Handle<Bundle> page = Open("page");
    const AssetRef<Template> source = page->Load<Template>("page");
    const Handle<SceneObject> clone = Instantiate(source);
    // The reopened bundle reads the text anew. "kept" came from the earlier opening, so destroying
    // the later one's assets leaves it alone.
    EXPECT_NE(texts->Load<TextAsset>("hello"), kept);
    texts->Close(Bundle::Assets::Destroy);
    page->Close(Bundle::Assets::Destroy);
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(source);
    // The clone lives on as an object of the scene, but the text it refers to went with "texts".
    EXPECT_FALSE(clone->GetComponent<Sign>()->words);
}

TEST_F(BundleTest, ReleasingFreesOnlyWhatNobodyHoldsAndAnOpenBundleReadsItAgain) {
    const Handle<Bundle> texts = Open("texts");
    const Handle<Bundle> page = Open("page");
    // Only the handle is taken from a temporary reference, so nobody holds this text and it can be
    // released.
    const Handle<Asset> hello = texts->Load("hello").handle();
    const Handle<Asset> guide = texts->Load("guide").handle();
    const AssetRef<TextAsset> words = Instantiate(page->Load<Template>("page"))->GetComponent<Sign>()->words;

    const auto release = ReleaseUnreferencedAssets();
    EXPECT_FALSE(release->isDone());
    RunFrames();
    EXPECT_TRUE(release->isDone());
    EXPECT_FALSE(hello);
    EXPECT_FALSE(guide);
    EXPECT_EQ(texts->Load<TextAsset>("guide")->text(), "The Guide");
    // The page "two" was held all along by "words". Reading the book again must lead the sign to
    // that same object, not to a second copy.
    EXPECT_EQ(WordsOf(page->Load<Template>("page")), words);
}

TEST_F(BundleTest, RequestsFinishInALaterFrameAndAFewAtATime) {
    const auto opening = Bundle::OpenAsync(PathOf("texts.assetbundle"));
    EXPECT_FALSE(opening->isDone());
    RunFrames();
    std::vector<std::shared_ptr<AssetRequest>> requests;
    // Queues one request more than a frame handles, so the last is still waiting after the first
    // frame.
    for (int i = 0; i <= LoadQueue::kJobsPerFrame; ++i) requests.push_back(opening->bundle->LoadAsync("hello"));
    RunFrames();
    EXPECT_TRUE(requests.front()->asset);
    EXPECT_FALSE(requests.back()->isDone());

    opening->bundle->Close(Bundle::Assets::Keep);
    RunFrames();
    // A request that waits while its bundle closes must still finish, with null, or its caller
    // would wait for ever.
    EXPECT_TRUE(requests.back()->isDone());
    EXPECT_FALSE(requests.back()->asset);
}

TEST_F(BundleTest, ABadFileGivesNullAndALineThatNamesIt) {
    const Bytes whole = ReadWholeFile(PathOf("texts.assetbundle"));
    const Bytes cases[] = {
        "",
        "not an archive",
        whole.substr(0, whole.size() / 2),
        pack::WriteZip({{"a.txt", "no index"}}),
        pack::WriteZip({{".index", "{"}}),
        pack::WriteZip({{".index", R"({"format": 2, "assets": []})"}}),
        pack::WriteZip({{".index", R"({"format": 1, "assets": [7]})"}}),
    };
    for (const Bytes& bytes : cases) {
        EXPECT_FALSE(Bundle::Open(WriteTempFile("bad.assetbundle", bytes)));
        // The same name is expected once in each round, so TakeError has to clear the errors it
        // counts.
        EXPECT_EQ(TakeError("bad.assetbundle"), 1);
    }
    EXPECT_FALSE(Open("absent"));
    EXPECT_EQ(TakeError("absent.assetbundle"), 1);
}

TEST_F(BundleTest, NoDamagedByteGivesWrongContents) {
    const Bytes whole = ReadWholeFile(PathOf("texts.assetbundle"));
    for (size_t i = 0; i < whole.size(); ++i) {
        Bytes damaged = whole;
        // Flipping all the bits is certain to change the byte. Three outcomes are fine: the bundle
        // does not open, the text does not load, or the text is right.
        damaged[i] = static_cast<char>(~damaged[i]);
        const Handle<Bundle> bundle = Bundle::Open(WriteTempFile("damaged.assetbundle", damaged));
        if (!bundle) continue;
        if (const auto hello = bundle->Load<TextAsset>("hello")) EXPECT_EQ(hello->text(), "hello") << i;
        bundle->Close(Bundle::Assets::Destroy);
    }
    EXPECT_GT(TakeError("Cannot"), 0);
}

TEST_F(BundleTest, ABundleOpensInsideAnInstalledPackageFile) {
    const auto installed =
        WriteTempFile("game.apk", pack::WriteZip({{"assets/texts", ReadWholeFile(PathOf("texts.assetbundle"))}}));
    // The part after "!" is the path inside the outer archive, so the bundle is read as an archive
    // within an archive.
    EXPECT_EQ(Bundle::Open("jar:file://" + installed.string() + "!/assets/texts")->Load<TextAsset>("hello")->text(),
              "hello");
}

TEST_F(BundleTest, BuiltInResourcesLoadByPathAndClass) {
    EXPECT_EQ(BuiltinResources::Load<TextAsset>("notes/motto")->text(), "onwards");
    // Two files share this path once the extension is left off, and the class asked for picks
    // between them. Unlike in a bundle, the bare file name "Motto" is not enough.
    EXPECT_TRUE(BuiltinResources::Load<Template>("Notes/Motto"));
    EXPECT_TRUE(BuiltinResources::Load("Prefab/Skill/SkillNode"));
    EXPECT_FALSE(BuiltinResources::Load<TextAsset>("Prefab/Skill/SkillNode"));
    EXPECT_FALSE(BuiltinResources::Load("Motto"));
    EXPECT_TRUE(BuiltinResources::Read(BuiltinResources::kFontFile));
}

TEST_F(BundleTest, ASceneLoadsByNameOnceItsBundleIsOpen) {
    ASSERT_TRUE(SceneLoader::LoadNow("Splash"));
    const auto failed = SceneLoader::LoadAsync("Town");
    RunFrames();
    EXPECT_TRUE(failed->isDone());
    EXPECT_EQ(TakeError("Town"), 1);
    // The failed load leaves the current scene in place.
    EXPECT_TRUE(Scene::Find("Logo"));

    // The bundle stays open although its handle is dropped here, since a handle does not own it.
    Open("town");
    const auto loading = SceneLoader::LoadAsync("town");
    ASSERT_TRUE(RunUntil([&] { return loading->isDone(); }));
    EXPECT_EQ(Scene::name(), "Town");
    EXPECT_TRUE(Scene::Find("Well"));
    EXPECT_FALSE(Scene::Find("Logo"));

    EXPECT_TRUE(SceneLoader::Load("Splash"));
    // Load only queues the change, so the old scene is still there until the next frame.
    EXPECT_TRUE(Scene::Find("Well"));
    RunFrames();
    EXPECT_TRUE(Scene::Find("Logo"));
}

TEST_F(BundleTest, ASceneLoadThatAnotherOvertakesStillFinishes) {
    Open("town");
    const auto first = SceneLoader::LoadAsync("Town");
    const auto second = SceneLoader::LoadAsync("Splash");
    EXPECT_TRUE(RunUntil([&] { return first->isDone() && second->isDone(); }));
    // The later request decides the scene, whichever order the two finish in.
    EXPECT_EQ(Scene::name(), "Splash");
}

TEST_F(BundleTest, ABrokenPackageIsReportedInOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {R"({"startscene": "Town"})", "startscene: unknown setting"},
        {R"({"layers": ["A"], "ignoredCollisions": {"A": ["B"]}})", "no layer \"B\""},
        {"{}", "builtin.zip"},
    };
    const auto open = [&] { Package::Open(tempDir() / "broken"); };
    // At this point the folder has no player.json. The rounds below overwrite that file, and "{}"
    // gets past the settings only to stop at the next thing needed, builtin.zip.
    EXPECT_THAT(open, ThrowsMessage<ContentError>(HasSubstr("not a package")));
    for (const auto& [settings, message] : cases) {
        WriteTempFile("broken/player.json", settings);
        EXPECT_THAT(open, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST_F(BundleTest, ThePackagesSettingsLieOverTheBuiltInOnes) {
    content.Add("player.json", R"({"deviceModel": "Tablet"})").Install(tempDir());
    EXPECT_EQ(Application::facts().deviceModel, "Tablet");
    // The package's file sets only deviceModel, so this value shows through from the built-in
    // settings.
    EXPECT_EQ(Package::settings().clientConstant.size(), 28u);
    const LayerMask unitMeets = Package::settings().CollisionMask(Layers::Find("Unit"));
    EXPECT_FALSE(unitMeets & Layers::Mask("ChongZhuang"));
    EXPECT_TRUE(unitMeets & Layers::Mask("Map"));
}

}  // namespace
}  // namespace vuror::platform

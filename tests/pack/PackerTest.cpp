/*
 * Packs a small content folder made in a temporary directory and checks the package by opening
 * what was written: the zip archives, the Lua and resource tables, the version files and the
 * update for a server. The fixture's constructor writes content that packs without error, a test
 * changes a file or lays a second root over it, and Pack either yields bundles to read or throws a
 * ContentError whose text is compared. A second fixture builds on the first with Lua and perform
 * tables that name each other's rows, so that one misspelt id must be found. The last test matches
 * path patterns without packing.
 */
#include "pack/Packer.h"

#include "content/TestContent.h"
#include "data/DataTypes.h"
#include "data/PerformData.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/ZipArchive.h"
#include "platform/base/Json.h"
#include "platform/os/Crypto.h"
#include "platform/script/ScriptState.h"
#include "support/PlatformTest.h"

namespace vuror::pack {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Each test gets a fresh copy of this content. It must stay valid as a whole, since the tests of
// failures count on their own change being the single fault.
class PackerTest : public PlatformTest {
protected:
    PackerTest() {
        RegisterAssetsTypes(types());
        // The three rules name their bundles in different ways: by file, so Wolf.template goes to
        // actors/wolf.assetbundle; by folder, so fx/fire/Spark.template goes to fire.assetbundle;
        // and without a "bundle", where Den.scene goes to den.assetbundle. The names come out in
        // lower case.
        Write("content.json", R"({"dataVersion": "1.0.3", "scripts": "scripts", "bundles": [
            {"files": "actors/*.template", "type": "Actor", "bundle": "Actors/{name}"},
            {"files": "fx/**.template", "type": "Effect", "bundle": "{folder}", "bundleType": 1},
            {"files": "scenes/*", "type": "EngineScene"}]})");
        // Wolf is the one user of Fang, but shares Fur with Bear. The tests of shared bundles and
        // of updates rest on this difference.
        Write("actors/Wolf.template", Holding({"parts/Fang.template", "parts/Fur.template"}));
        Write("actors/Bear.template", Holding({"parts/Fur.template"}));
        Write("parts/Fang.template", "{}");
        // The path starts with "./" and is resolved from the folder of the file that holds it,
        // here to parts/Hair.template.
        Write("parts/Fur.template", Holding({"./Hair.template"}));
        Write("parts/Hair.template", "{}");
        // No rule matches this file and no template refers to it, so the packer must leave it
        // unread. Parsing it would make every Pack here fail.
        Write("parts/Unused.template", "not even JSON");
        Write("fx/fire/Spark.template", "{}");
        // A reference from a scene to a resource that has a rule of its own: Bear stays in its own
        // bundle, and its row gets another bundle_type than Wolf's.
        Write("scenes/Den.scene", Holding({"actors/Bear.template"}));
        Write("scripts/Lobby.lua", "return 1");
        // Scripts are bundled by the first folder below "scripts", so this one goes to
        // model.assetbundle however deep it lies, while Lobby.lua, which has no folder, goes to
        // scripts.assetbundle.
        Write("scripts/Model/Deep/Hero.lua", "return 2");
        Write("StreamingAssets/game_config.json", "{}");
    }

    // Returns a template's JSON in which each path becomes a child that nests that template: "a"
    // gives {"children": [{"template": {"asset": "a"}}]}. These references are what the packer
    // follows.
    static std::string Holding(std::initializer_list<const char*> templates) {
        ValueList children;
        for (const char* path : templates) children.push_back(ValueMap{{"template", ValueMap{{"asset", path}}}});
        return WriteJson(ValueMap{{"children", children}});
    }
    // Writing to a path that is already there replaces the file, which is how the tests alter the
    // constructor's content before they pack.
    void Write(const std::string& path, std::string_view text) { WriteTempFile("content/" + path, text); }
    // The content folder is the first root. Tests that must leave it as it is push back an
    // "overlay" folder, whose files take the place of those with the same path. Another output
    // name lets two packages lie side by side.
    PackOptions Options(const std::string& output = "package") {
        return {.folders = {.roots = {tempDir() / "content"}, .builtin = "", .font = ""}, .output = tempDir() / output};
    }
    // The path of a file as the package holds it, counted from its assetbundles folder, so "../"
    // reaches StreamingAssets.
    fs::path Packed(const std::string& file, const std::string& package = "package") {
        return tempDir() / package / "StreamingAssets/assetbundles" / file;
    }
    // Reads a text back through the same Bundle that loads assets, not through the zip. The result
    // is a copy, so it does not depend on how long the bundle opened here lives.
    std::string TextIn(const std::string& bundle, std::string_view asset) {
        return std::string(Bundle::Open(Packed(bundle))->Load<TextAsset>(asset)->text());
    }
    // Maps each file below the folder to the MD5 of its bytes. Two maps are equal only if both
    // folders hold the same paths with the same content, so a file too many shows as well as a
    // changed one.
    static std::map<std::string, std::string> Digests(const fs::path& folder) {
        LooseFiles files;
        files.AddFolder(folder);
        std::map<std::string, std::string> digests;
        for (const std::string& path : files.Paths()) digests[path] = Md5Hex(files.Read(path));
        return digests;
    }
};

// A file without a rule goes into the bundle of its one user, as Fang into Wolf's. With users in
// two bundles it goes to a shared bundle named after its folder, as Fur does, and Hair follows Fur
// because nothing else uses it.
TEST_F(PackerTest, AFileGoesWithItsOnlyUserOrIntoASharedBundle) {
    // The bundle of a file shared from a deeper folder is named after all of its folders.
    Write("actors/Wolf.template", Holding({"parts/Fang.template", "parts/Fur.template", "art/skins/Grey.template"}));
    // This gives Grey its second user. With Wolf alone it would lie in Wolf's bundle and there
    // would be no shared/art_skins.
    Write("scenes/Den.scene", Holding({"actors/Bear.template", "art/skins/Grey.template"}));
    Write("art/skins/Grey.template", "{}");
    Pack(Options());
    // ElementsAre compares the whole list in order, so Fur turning up here as a second copy would
    // fail too.
    EXPECT_THAT(ZipArchive(Packed("actors/wolf.assetbundle")).Paths(),
                ElementsAre(".index", "actors/Wolf.template", "parts/Fang.template"));
    EXPECT_THAT(ZipArchive(Packed("shared/parts.assetbundle")).Paths(),
                ElementsAre(".index", "parts/Fur.template", "parts/Hair.template"));
    EXPECT_THAT(ZipArchive(Packed("shared/art_skins.assetbundle")).Paths(),
                ElementsAre(".index", "art/skins/Grey.template"));
    // The manifest lists the bundles that a bundle refers to directly. Den needs Bear, and Bear
    // needs shared/parts for Fur, yet Den's list does not repeat shared/parts.
    const Value manifest = ParseJson(ZipArchive(Packed("assetbundles")).Read("AssetBundleManifest.manifest"));
    EXPECT_EQ(manifest["actors/wolf.assetbundle"],
              (ValueList{"shared/art_skins.assetbundle", "shared/parts.assetbundle"}));
    EXPECT_EQ(manifest["den.assetbundle"], (ValueList{"actors/bear.assetbundle", "shared/art_skins.assetbundle"}));
}

// Reads the tables back out of the bundles and compares the version files with the bundles on
// disk.
TEST_F(PackerTest, WritesTheTablesAndTheVersionFiles) {
    Pack(Options());
    const Value rows = ParseJson(TextIn("game_res.assetbundle", "game_res"));
    // The order is that of the rules, and by name within a rule: bear and wolf from the first,
    // spark from the second, den from the third. The keys are the file names in lower case without
    // their extensions.
    EXPECT_THAT(rows.map().keys(), ElementsAre("bear", "wolf", "spark", "den"));
    // Compared as text, so the order of the members counts too. The bundle_type is the rule's
    // bundleType.
    EXPECT_EQ(WriteJson(rows["spark"]),
              R"({"type":2,"bundle":"fire.assetbundle","bundle_type":1,"parent_dir":"fx/fire"})");
    // Wolf and Bear come from the same rule, which sets no bundleType. What sets them apart is
    // Den.scene's reference to Bear.
    EXPECT_EQ(rows["wolf"]["bundle_type"], 0);
    EXPECT_EQ(rows["bear"]["bundle_type"], 2) << "the scene refers to it";

    // One line for each script: its path below the scripts folder, then its bundle twice.
    EXPECT_EQ(TextIn("bundlepath.assetbundle", "bundlepath"),
              "Lobby.lua|scripts.assetbundle|scripts.assetbundle\n"
              "Model/Deep/Hero.lua|model.assetbundle|model.assetbundle\n");
    // Inside the bundle a script is known by its file name alone, in lower case and with ".bytes"
    // added. That is why scripts in different folders may not share a name.
    EXPECT_EQ(TextIn("model.assetbundle", "hero.lua.bytes"), "return 2");

    // The size and the digest must be those of the finished file, since they are compared with the
    // bundle as it lies on disk.
    const Value listed = ParseJson(ReadWholeFile(Packed("files.txt")))["actors/wolf.assetbundle"];
    EXPECT_EQ(listed["md5"], Md5HexOfFile(Packed("actors/wolf.assetbundle")));
    EXPECT_EQ(listed["size"], fs::file_size(Packed("actors/wolf.assetbundle")));
    // The dataVersion of content.json, as no option replaces it here.
    EXPECT_EQ(ReadWholeFile(Packed("data_version.txt")), "1.0.3");
    EXPECT_TRUE(FileExists(Packed("../game_config.json")));
}

// The same content must give the same bytes, or an update would send bundles that have not
// changed. Neither the files' times nor an earlier package in the output folder may show in the
// result.
TEST_F(PackerTest, EqualContentGivesEqualBytesWhateverWasThereBefore) {
    Pack(Options("first"));
    Write("actors/Fox.template", "{}");
    // This package holds Fox. The last Pack goes to the same folder, so a bundle or a row of Fox
    // left over from here would make the digests differ.
    Pack(Options("second"));
    fs::remove(tempDir() / "content/actors/Fox.template");
    // Wolf's file is now nine hours older with the same text. A time taken from the file into its
    // zip entry would change the digest.
    fs::last_write_time(tempDir() / "content/actors/Wolf.template",
                        fs::file_time_type::clock::now() - std::chrono::hours(9));
    Pack(Options("second"));
    EXPECT_EQ(Digests(tempDir() / "first"), Digests(tempDir() / "second"));
    // The time and the date in the first entry's header: midnight on 1 January 1980.
    EXPECT_EQ(ToHex(ReadWholeFile(Packed("fire.assetbundle", "first")).substr(10, 4)), "00002100");
}

// Every fault must come as a ContentError that names the file at fault, and a failed Pack must
// leave the earlier package byte for byte as it was.
TEST_F(PackerTest, ABadFileStopsItByNameAndLeavesThePackageAlone) {
    Pack(Options());
    // Taken from a good package, so the comparison at the end also shows files that a failed run
    // added or removed.
    const auto before = Digests(tempDir() / "package");
    // Each text replaces or adds the file at its path. Some faults lie between two files: Hair
    // holding Fur closes the circle Fur, Hair, Fur; fx/Wolf would need the row "wolf" that
    // actors/Wolf has; View/hero.lua equals Hero.lua once case is ignored, although its bundle
    // would be another. A broken Hair must be reported together with Fur, which refers to it.
    const struct {
        std::string path, text, problem;
    } cases[] = {
        {"actors/Wolf.template", Holding({"parts/Claw.template"}), "parts/Claw.template: no such file"},
        {"parts/Hair.template", "{", "parts/Fur.template"},
        {"parts/Hair.template", Holding({"parts/Fur.template"}), "refers to itself"},
        {"actors/Fox.template", R"({"components": [{"class": "Nonsense"}]})", "Nonsense"},
        {"actors/Fox.template", R"({"tag": "Villain"})", "Villain"},
        {"fx/Wolf.template", "{}", "is taken by actors/Wolf.template"},
        {"scenes/Notes.txt", "", "needs a Template"},
        {"scenes/Notes.doc", "", "unknown kind of file"},
        {"scripts/View/hero.lua", "", "same name as scripts/Model/Deep/Hero.lua"},
        {"content.json", R"({"bundles": [{"files": "actor/*"}]})", "no file matches"},
        {"content.json", R"({"bundles": [{"files": "fx/**", "type": "Efect"}]})", "Efect"},
        {"content.json", R"({"bundles": [{"files": "fx/**", "bundle": "../out"}]})", "bad bundle name"},
        {"content.json", R"({"bundles": [{"files": "fx/**", "bundle": "game_res"}]})", "packer's own"},
        {"player.json", R"({"layers": 3})", "layers"},
    };
    for (const auto& [path, text, problem] : cases) {
        // The file of the previous case must go, or its fault would still be there and could be
        // the one reported.
        fs::remove_all(tempDir() / "overlay");
        WriteTempFile("overlay/" + path, text);
        PackOptions options = Options();
        // The overlay comes after the content, so its file wins, even when it is content.json
        // itself.
        options.folders.roots.push_back(tempDir() / "overlay");
        // The message must hold both the path and the problem. A right complaint about the wrong
        // file is a failure.
        EXPECT_THAT([&] { Pack(options); }, ThrowsMessage<ContentError>(AllOf(HasSubstr(path), HasSubstr(problem))));
    }
    EXPECT_EQ(Digests(tempDir() / "package"), before);
}

// The recipe is spread over eight lines so that each message can be checked for the line it names.
TEST_F(PackerTest, AFaultInTheRecipeIsNamedWithItsLine) {
    const std::string recipe = R"({"dataVersion": "1.0.3",
    "scripts": "scripts",
    "bundles": [
        {"files": "actors/*.template", "type": "Actor", "bundle": "Actors/{name}"},
        {"files": ["fx/**.template"],
         "type": "Effect", "bundle": "{folder}", "bundleType": 1},
        {"type": "EngineScene",
         "files": "scenes/*"}]})";
    // An unknown type or member is reported at its own line, as "Efect" at 6. A bad bundle name is
    // reported where its rule begins, at 5 although the name is on 6, and so is a missing "files",
    // at 7.
    const struct {
        std::string from, to, message;
    } cases[] = {
        // The line of the rule's files.
        {R"("scenes/*")", R"("scene/*")", R"(content.json:8: no file matches "scene/*")"},
        {R"("Effect")", R"("Efect")", R"(content.json:6: bundles: unknown type "Efect")"},
        {R"("{folder}")", R"("../{folder}")", R"(content.json:5: bundles: bad bundle name "../{folder}")"},
        {R"("bundleType": 1)", R"("bundleType": 1, "kind": 2)", R"(content.json:6: bundles: unknown member "kind")"},
        {R"("files": "scenes/*")", R"("bundle": "scenes")", R"(content.json:7: bundles: a rule needs "files")"},
        {R"("scripts": "scripts")", R"("scripts": 3)", "content.json:2: scripts: "},
    };
    for (const auto& [from, to, message] : cases) {
        const std::string changed = ReplaceAll(recipe, from, to);
        // If the text to replace were not in the recipe, the case would pack the good recipe and
        // test nothing.
        ASSERT_NE(changed, recipe) << from;
        // Every case starts again from the unchanged recipe, so the faults do not add up.
        Write("content.json", changed);
        EXPECT_THAT([&] { Pack(Options()); }, ThrowsMessage<ContentError>(StartsWith(message))) << to;
    }
    // The recipe without a change must pack, which shows that the messages above came from the
    // replacements.
    Write("content.json", recipe);
    EXPECT_NO_THROW(Pack(Options()));
}

// The message leads from the first file through each reference to the missing one, with the line
// of the reference at every step. For art that a script makes, it adds how to get the file.
TEST_F(PackerTest, AMissingFileIsNamedWithTheLineOfEachReferenceOnItsWay) {
    // The generated art lies in a second folder; the scripts that make it lie in the content.
    Write("art/figures.py", "def fox():\n    pass\n\n\nALL = (fox,)\n");
    Write("art/sounds.py", "EFFECTS = {\n    'voice_cat': None,\n}\n");
    // The first message begins in the middle of a name because Wolf and Bear both lead to Fur, and
    // the test leaves open which of them is followed. Fur's reference stands on its second line,
    // and "./Hare.template" is reported with its folder.
    const struct {
        std::string path, text, message;
    } cases[] = {
        {"parts/Fur.template", "{\"children\": [\n    {\"template\": {\"asset\": \"./Hare.template\"}}]}",
         ".template:1: parts/Fur.template:2: parts/Hare.template: no such file"},
        {"actors/Fox.template", "{\n  \"children\": [{\"template\": {\"asset\": \"art/figures/fox.glb\"}}]}",
         "actors/Fox.template:2: art/figures/fox.glb: no such file. It is made by art/figures.py: list fox in its ALL "
         "and generate the art again"},
        // No script makes the folder.
        {"actors/Fox.template", "{\n  \"children\": [{\"template\": {\"asset\": \"art/props/fox.glb\"}}]}",
         "actors/Fox.template:2: art/props/fox.glb: no such file"},
        // A rule of its own for a sound that was not generated.
        {"content.json", "{\"bundles\": [\n  {\"files\": \"art/sounds/voice_fox.wav\", \"type\": \"Sound\"}]}",
         "content.json:2: no file matches \"art/sounds/voice_fox.wav\". It is made by art/sounds.py: list voice_fox in "
         "its EFFECTS and generate the art again"},
    };
    for (const auto& [path, text, message] : cases) {
        fs::remove_all(tempDir() / "overlay");
        WriteTempFile("overlay/" + path, text);
        PackOptions options = Options();
        options.folders.roots.push_back(tempDir() / "overlay");
        // Comparing the end also proves that nothing follows, so the file in art/props, a folder
        // without a script, must get no advice.
        EXPECT_THAT([&] { Pack(options); }, ThrowsMessage<ContentError>(testing::EndsWith(message))) << path;
    }
}

TEST_F(PackerTest, ALuaSyntaxErrorNamesTheFileAndTheLine) {
    Write("scripts/Model/Deep/Hero.lua", "return {\n    a = 1\n    b = 2\n");
    ScriptState scripts;
    PackOptions options = Options();
    // Options leaves this check unset, so the test supplies it. The script state is declared first
    // and so outlives the options that hold the check.
    options.checkScript = SyntaxCheck(scripts);
    EXPECT_THAT([&] { Pack(options); },
                ThrowsMessage<ContentError>(testing::StartsWith("scripts/Model/Deep/Hero.lua:3: '}' expected")));
}

// Checks the lists of bundles and sizes against files.txt, and the text made of them for a person
// to read.
TEST_F(PackerTest, ItSaysWhatItWroteAndWhatAnUpdateSends) {
    Pack(Options("old"));
    const std::vector<BundleSize> bundles = PackageBundles(tempDir() / "old");
    const Value listed = ParseJson(ReadWholeFile(Packed("files.txt", "old")));
    // With equal counts and each name found with its size, neither list can hold a bundle that the
    // other lacks.
    ASSERT_EQ(bundles.size(), listed.map().size());
    for (const BundleSize& bundle : bundles) EXPECT_EQ(bundle.size, listed[bundle.name]["size"].integer());

    // Fang loses its only user and drops out of Wolf's bundle. Fur still has two users, so
    // shared/parts does not change and the update consists of one bundle.
    Write("actors/Wolf.template", Holding({"parts/Fur.template"}));
    Pack(Options());
    EXPECT_THAT(PublishUpdate(tempDir() / "package", tempDir() / "server", tempDir() / "old"),
                ElementsAre(BundleSize{"actors/wolf.assetbundle", fs::file_size(Packed("actors/wolf.assetbundle"))}));

    // The largest first, then by name.
    EXPECT_EQ(Summary("The update sends:", {{"b", 500}, {"c", 2048}, {"a", 500}, {"d", 3 << 20}}),
              "The update sends:\n"
              "    3.0 MB  d\n"
              "    2.0 KB  c\n"
              "     500 B  a\n"
              "     500 B  b\n"
              "    3.0 MB  in all, 4 bundles\n");
    // Without any bundle the title and the total are still written.
    EXPECT_EQ(Summary("Nothing:", {}), "Nothing:\n       0 B  in all, 0 bundles\n");
    std::vector<BundleSize> many;
    // The sizes run from 100 to 1400 bytes. The twelve largest, b14 down to b03, get a line each,
    // and b02 and b01 are summed up as 300 B. All together are 10500 bytes, which is 10.25 KB and
    // is shown as 10.3. The two digits in the names make no difference to the order here, as all
    // sizes differ.
    for (int i = 1; i <= 14; ++i) many.push_back({fmt::format("b{:02}", i), static_cast<uintmax_t>(i * 100)});
    const std::string summary = Summary("Packed:", many);
    EXPECT_THAT(summary, StartsWith("Packed:\n    1.4 KB  b14\n"));
    EXPECT_THAT(summary, EndsWith("     300 B  b03\n     300 B  in the 2 smaller ones\n"
                                  "   10.3 KB  in all, 14 bundles\n"));
}

// Fang is there in the content, so what stops the packer is the place of the file that refers to
// it, not a missing file.
TEST_F(PackerTest, ABuiltInFileCannotReferToTheContent) {
    Write("builtin/Prefab/Root.template", Holding({"parts/Fang.template"}));
    EXPECT_THAT([&] { Pack(Options()); }, ThrowsMessage<ContentError>(HasSubstr("Prefab/Root.template")));
}

// Pack replaces its whole output folder. Given a folder that holds something else, here the
// content itself, it must refuse before it removes anything.
TEST_F(PackerTest, AFolderThatIsNoPackageIsNotReplaced) {
    EXPECT_THROW(Pack(Options("content")), ContentError);
    EXPECT_TRUE(FileExists(tempDir() / "content/content.json"));
}

// The baker runs while packing, its bytes travel in the bundle, and attach gets them when the
// scene is loaded. Here attach writes them into an object's name, where the test can read them.
TEST_F(PackerTest, ASceneIsBakedOnceAndTheResultAttachedAtLoad) {
    // Static, so that the lambda needs no capture and the counter is still there if the registered
    // baker is called after this test.
    static int bakes;
    // Set on each run, since a test repeated in the same process finds the old count.
    bakes = 0;
    AssetLoaders::AddSceneBaker({
        .extension = ".count",
        .bake = [](Template& scene) -> std::optional<Bytes> {
            // The content also holds Den.scene. Returning nothing for it keeps it out of the
            // count.
            if (scene.name() != "Cave") return std::nullopt;
            // The tree is the root and Rock, hence 2 objects. A second bake of the scene would
            // write "bake 2" and the name would not be found.
            return fmt::format("{} objects, bake {}", scene.root()->Tree(Search::IncludeInactive).size(), ++bakes);
        },
        .attach = [](Template& scene, const Bytes& baked) { scene.root()->Find("Rock")->SetName(baked); },
    });
    Write("scenes/Cave.scene", R"({"children": [{"name": "Rock"}]})");
    Pack(Options());
    EXPECT_TRUE(Bundle::Open(Packed("cave.assetbundle"))->Load<Template>("cave")->root()->Find("2 objects, bake 1"));
}

// Publishes the difference between two packages and checks the layout of the server's folder.
TEST_F(PackerTest, AnUpdateHoldsWhatChangedSinceItsBase) {
    Pack(Options("old"));
    Write("actors/Wolf.template", Holding({"parts/Fur.template"}));
    PackOptions options = Options();
    // The option takes the place of the recipe's 1.0.3.
    options.dataVersion = "1.0.4_2";
    Pack(options);
    const fs::path server = tempDir() / "server";
    PublishUpdate(tempDir() / "package", server, tempDir() / "old");

    EXPECT_EQ(ReadWholeFile(server / "data_version.txt"), "1.0.4_2");
    EXPECT_EQ(ReadWholeFile(server / "client_version.txt"), "1.0.0");
    // The folder is named by the version up to the underscore, so 1.0.4_2 goes to 1.0.4, while the
    // file inside holds the full version.
    EXPECT_EQ(ReadWholeFile(server / "1.0.4/data_version.txt"), "1.0.4_2");
    const Value files = ParseJson(ReadWholeFile(server / "1.0.4/files.txt"));
    // Wolf's bundle lost Fang and is the one that differs from the base. Bundles with equal bytes
    // are not listed.
    ASSERT_THAT(files.map().keys(), ElementsAre("actors/wolf.assetbundle"));
    const std::string md5 = files["actors/wolf.assetbundle"]["md5"].text();
    // A published bundle carries its digest at the end of its name, so another content would get
    // another name.
    EXPECT_EQ(Md5HexOfFile(server / ("1.0.4/actors/wolf.assetbundle." + md5)), md5);
}

/// Tables with every kind of cell that names a row or a resource, read through the script "DataManager", and perform
/// tables that the client's own reader reads.
class RowIdsTest : public PackerTest {
protected:
    // The base's constructor has run already, so its scene Den and its effect Spark are there for
    // the tables to name. Its content.json is replaced by one that also packs the tables.
    RowIdsTest() {
        RegisterDataTypes(types());
        Write("content.json", R"({"scripts": "scripts", "bundles": [
            {"files": "actors/*.template", "type": "Actor"}, {"files": "fx/**.template", "type": "Effect"},
            {"files": "scenes/*", "type": "EngineScene"}, {"files": "tables/*.json", "type": "Data"}]})");
        // A row's model_name is completed before it is looked up: "wolf" needs wolf_actor and
        // "goblin" needs goblin_monster.
        Write("actors/Wolf_actor.template", "{}");
        Write("actors/Goblin_monster.template", "{}");
        Write("fx/Growl.template", "{}");
        // Not claimed by a rule: the sprites of every atlas count.
        Write("ui/Skin.template",
              R"({"components": [{"class": "Atlas", "sprites": {"paw": {"rect": [0, 0, 8, 8]}}}]})");
        // Members are initialized before the constructor's body, so `files` is filled here
        // although it is declared further down.
        for (const auto& [path, text] : files) Write(path, text);
    }

    // Hides the base's method, so the tests of this class pack with the check of the perform
    // tables switched on.
    PackOptions Options() {
        PackOptions options = PackerTest::Options();
        options.checkPerforms = &CheckPerformTable;
        return options;
    }
    /// Packs with `path` as `files` holds it but `from` replaced by `to`.
    void PackWith(const std::string& path, const std::string& from, const std::string& to) {
        // Works from the text in `files`, not from the disk, so one change does not carry over
        // into the next.
        const std::string changed = ReplaceAll(files.at(path), from, to);
        // ASSERT_NE returns from this method alone, which has to be void for that. The caller then
        // sees that nothing was thrown.
        ASSERT_NE(changed, files.at(path)) << from;
        fs::remove_all(tempDir() / "overlay");
        WriteTempFile("overlay/" + path, changed);
        PackOptions options = Options();
        options.folders.roots.push_back(tempDir() / "overlay");
        Pack(options);
    }

    // Every id here must have its target. Some cells hold more than one id or hide it in a longer
    // text: "howl,bite" is two skills, "2|hurt" names the perform hurt, and the last part of
    // "[{2#0.5#howl}]" is a skill. Round "10" with a count of 2 needs the rows 10 and 11. A name
    // may differ from its resource in case, as "growl" does from Growl.template.
    const std::map<std::string, std::string> files{
        {"scripts/DataManager.lua", R"(local tables = require "Tables"
DataManager = {GetTable = function(name) return tables[name] end}
)"},
        {"scripts/Tables.lua", R"(local skills = require "Skills"
return {
    SysHeroMainVo = {
        ["1"] = {npc_id = "1", model_name = "wolf", attack_id = "bite", skill_id = "howl,bite", hero_dubbing = "growl",
               icon = "paw"},
        ["2"] = {npc_id = "2", model_name = "goblin", attack_id = "bite"},
    },
    SysMonsterMainVo = {["2"] = {npc_id = "2", hero_id = "2", skill_id = "howl"}},
    SysSkillMainVo = skills.skills,
    SysSkillDamageVo = skills.damages,
    SysSkillBuffVo = skills.buffs,
    SysSkillHigheffVo = skills.highEffects,
    SysBattleSceneVo = {["1"] = {scene_map_id = "Den", battle_round_id = "10", battle_round_count = 2,
                                 boss_spawn_type = "[{2#0.5#howl}]", juqinghuoban_id = "1"}},
    SysBattleRoundVo = {["10"] = {monster_2 = {{{"2", 1, 1}}}}, ["11"] = {monster_2 = {{{"1", 2, 1}}}}},
}
)"},
        {"scripts/Data/Skills.lua", R"(return {
    skills = {
        bite = {skill_id = "bite", start_action_ids = "bite", hit_action_ids = "1|hurt,2|hurt", damage_id = "1"},
        howl = {skill_id = "howl", start_action_ids = "howl", hit_buff_ids = "fear", hit_higheff_ids = "stun",
                damage_id = "1,2"},
    },
    damages = {["1"] = {damage_id = 1}, ["2"] = {damage_id = 2}},
    buffs = {fear = {buff_id = "fear", perform_id = "hurt", damage_id = "2"}},
    highEffects = {stun = {higheff_id = "stun", perform_id = "hurt", attach_buff = "fear"}},
}
)"},
        {"tables/skill_perform.json", R"({"bite": {"perform_id": "bite", "effect_id": "spark"},
            "howl": {"perform_id": "howl", "effect_id": "[]", "sound_id": "growl"},
            "hurt": {"perform_id": "hurt", "effect_id": "Spark"}})"},
        {"tables/hero_perform.json", R"({"pose": {"effect_id": "spark"}})"},
    };
};

// The tables as they stand must pack. Otherwise the cases of the next tests could fail for a
// reason of their own.
TEST_F(RowIdsTest, EveryNamedIdIsThere) {
    EXPECT_NO_THROW(Pack(Options()));
}

// Each case breaks one id and expects the file, the line, the row and the cell together with the
// id that was looked for.
TEST_F(RowIdsTest, AMisspeltIdStopsItWithTheFileTheRowAndTheCell) {
    const struct {
        std::string path, from, to, where, id;
    } cases[] = {
        {"scripts/Tables.lua", R"("howl,bite")", R"("howl,bight")",
         R"(scripts/Tables.lua:4: SysHeroMainVo row "1", cell skill_id)", "bight"},
        {"scripts/Tables.lua", R"("wolf")", R"("wolv")",
         R"(scripts/Tables.lua:4: SysHeroMainVo row "1", cell model_name)", "wolv_actor"},
        {"scripts/Tables.lua", R"("goblin")", R"("gobin")",
         R"(scripts/Tables.lua:6: SysHeroMainVo row "2", cell model_name)", "gobin_monster"},
        {"scripts/Tables.lua", R"(= "growl")", R"(= "grwl")",
         R"(scripts/Tables.lua:4: SysHeroMainVo row "1", cell hero_dubbing)", "grwl"},
        {"scripts/Tables.lua", R"("paw")", R"("pwa")",
         R"(scripts/Tables.lua:5: SysHeroMainVo row "1", cell icon: there is no sprite "pwa" in any atlas)", "pwa"},
        {"scripts/Tables.lua", R"(hero_id = "2")", R"(hero_id = "3")",
         R"(scripts/Tables.lua:8: SysMonsterMainVo row "2", cell hero_id)", R"("3")"},
        {"scripts/Tables.lua", R"("Den")", R"("Dem")",
         R"(scripts/Tables.lua:13: SysBattleSceneVo row "1", cell scene_map_id)", "Dem"},
        {"scripts/Tables.lua", "battle_round_count = 2", "battle_round_count = 3",
         R"(scripts/Tables.lua:13: SysBattleSceneVo row "1", cell battle_round_id)", R"("12")"},
        {"scripts/Tables.lua", "#howl", "#hwl",
         R"(scripts/Tables.lua:14: SysBattleSceneVo row "1", cell boss_spawn_type)", "hwl"},
        {"scripts/Tables.lua", R"({"2", 1, 1})", R"({"5", 1, 1})",
         R"(scripts/Tables.lua:15: SysBattleRoundVo row "10", cell monster_2)", R"("5")"},
        {"scripts/Data/Skills.lua", "2|hurt", "2|hrt",
         R"(scripts/Data/Skills.lua:3: SysSkillMainVo row "bite", cell hit_action_ids)", "hrt"},
        {"scripts/Data/Skills.lua", R"(hit_buff_ids = "fear")", R"(hit_buff_ids = "faer")",
         R"(scripts/Data/Skills.lua:4: SysSkillMainVo row "howl", cell hit_buff_ids)", "faer"},
        {"scripts/Data/Skills.lua", R"("stun",)", R"("stn",)",
         R"(scripts/Data/Skills.lua:4: SysSkillMainVo row "howl", cell hit_higheff_ids)", "stn"},
        {"scripts/Data/Skills.lua", R"("1,2")", R"("1,3")",
         R"(scripts/Data/Skills.lua:5: SysSkillMainVo row "howl", cell damage_id)", R"("3")"},
        {"scripts/Data/Skills.lua", R"("hurt", damage_id)", R"("hurts", damage_id)",
         R"(scripts/Data/Skills.lua:8: SysSkillBuffVo row "fear", cell perform_id)", "hurts"},
        {"scripts/Data/Skills.lua", R"(attach_buff = "fear")", R"(attach_buff = "fea")",
         R"(scripts/Data/Skills.lua:9: SysSkillHigheffVo row "stun", cell attach_buff)", "fea"},
        {"tables/skill_perform.json", R"("spark"})", R"("sprak"})",
         R"(tables/skill_perform.json:1: skill_perform row "bite", cell effect_id)", "sprak"},
        {"tables/skill_perform.json", R"("growl")", R"("gowl")",
         R"(tables/skill_perform.json:2: skill_perform row "howl", cell sound_id)", "gowl"},
        {"tables/hero_perform.json", "spark", "spork",
         R"(tables/hero_perform.json:1: hero_perform row "pose", cell effect_id)", "spork"},
        {"scripts/DataManager.lua", R"("Tables")", R"("Tablez")", "scripts/DataManager.lua: the tables cannot be read",
         "Tablez"},
    };
    for (const auto& [path, from, to, where, id] : cases) {
        EXPECT_THAT([&] { PackWith(path, from, to); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(where), HasSubstr(id))))
            << to;
    }

    // A sound of the generated art that its script does not make yet.
    Write("art/sounds.py", "EFFECTS = {\n    'growl': None,\n}\n");
    // Now that there is a script for sounds, a missing sound gets advice as well, from a Lua table
    // here and from a perform table below.
    EXPECT_THAT([&] { PackWith("scripts/Tables.lua", R"(= "growl")", R"(= "voice_wolf")"); },
                ThrowsMessage<ContentError>(EndsWith(
                    R"(scripts/Tables.lua:4: SysHeroMainVo row "1", cell hero_dubbing: there is no resource )"
                    R"("voice_wolf". It is made by art/sounds.py: list voice_wolf in its EFFECTS and generate the art )"
                    "again")));
    EXPECT_THAT([&] { PackWith("tables/skill_perform.json", R"("growl")", R"("gowl")"); },
                ThrowsMessage<ContentError>(EndsWith(R"(there is no resource "gowl". It is made by art/sounds.py: )"
                                                     "list gowl in its EFFECTS and generate the art again")));
}

// A perform table is checked for values that the client would fail on or pass over, so that they
// stop the packer instead.
TEST_F(RowIdsTest, APerformValueThatTheClientCannotUseStopsItWithTheFileTheRowAndTheCell) {
    const std::string skills = "tables/skill_perform.json";
    const std::string howl = R"("perform_id": "howl")";
    // An effect_type is a kind, followed by its parameters after bars: "10|x" fails at the
    // parameter, "9" lacks one, and 15 is beyond the last kind. An action_id is split at
    // underscores, so "skill_1_b" fails at "b" and "atack_1" at its first word.
    const struct {
        std::string path, from, to, message;
    } cases[] = {
        // Start-up's reading, which leaves the row's later cells empty.
        {skills, howl, howl + R"(, "effect_time": "long")",
         R"(tables/skill_perform.json:2: skill_perform row "howl", cell effect_time: "long" is not a number)"},
        {skills, howl, howl + R"(, "effect_pos_type": 1.5)",
         R"(tables/skill_perform.json:2: skill_perform row "howl", cell effect_pos_type: "1.5" is not an integer)"},
        {skills, howl, howl + R"(, "use_collider": [1, 2])",
         R"(tables/skill_perform.json:2: skill_perform row "howl", cell use_collider: )"},
        {skills, R"("hurt": {)", R"("five": 5, "hurt": {)",
         R"(tables/skill_perform.json:3: skill_perform row "five" is no object)"},
        // The first play's reading.
        {skills, howl, howl + R"(, "effect_type": "10|x")",
         R"(tables/skill_perform.json:2: skill_perform row "howl", cell effect_type: "x" is not the number that belongs here)"},
        {skills, howl, howl + R"(, "effect_type": "9")",
         R"(tables/skill_perform.json:2: skill_perform row "howl", cell effect_type: "9" needs 2 parts)"},
        {skills, howl, howl + R"(, "use_collider": "1|two")",
         R"(tables/skill_perform.json:2: skill_perform row "howl", cell use_collider: "two" is not the number)"},
        {skills, howl, howl + R"(, "action_id": "skill_1_b")",
         R"(tables/skill_perform.json:2: skill_perform row "howl", cell action_id: "b" is not the number)"},
        // What the client reads but silently skips.
        {skills, howl, howl + R"(, "effect_type": "15|1")",
         R"(tables/skill_perform.json:2: skill_perform row "howl", cell effect_type: 15 is no kind of perform (0 to 14))"},
        {skills, howl, howl + R"(, "action_id": "atack_1")",
         R"(tables/skill_perform.json:2: skill_perform row "howl", cell action_id: "atack" is none of attack, skill, )"},
        {"tables/hero_perform.json", R"({"effect_id")", R"({"effect_delay": "soon", "effect_id")",
         R"(tables/hero_perform.json:1: hero_perform row "pose", cell effect_delay: "soon" is not a number)"},
    };
    for (const auto& [path, from, to, message] : cases) {
        // The start is compared, so the place must come first. Some of the messages go on after
        // the part given here.
        EXPECT_THAT([&] { PackWith(path, from, to); }, ThrowsMessage<ContentError>(StartsWith(message))) << to;
    }
    // Numbers as texts, as the client reads them, a kind of perform without parameters, and the first and last kinds.
    for (const char* kind : {"8", "0", "14|2"}) {
        // The quoted "2" passes as an integer and "0.5" as a number, so it is the value that
        // counts and not the JSON type.
        EXPECT_NO_THROW(PackWith(
            skills, howl,
            howl + fmt::format(R"(, "effect_time": "0.5", "effect_pos_type": "2", "effect_type": "{}")", kind)))
            << kind;
    }
}

TEST(PatternTest, OnlyADoubleStarCrossesFolders) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"a/*.png", "a/b.png", true},     {"a/*.png", "a/b/c.png", false}, {"a/**.png", "a/b/c.png", true},
        {"a/**/c.png", "a/c.png", true},  {"a/*/c.png", "a/c.png", false}, {"*_fx.*", "hit_fx.template", true},
        {"a/*.png", "a/b.png.old", false}};
    for (const auto& [pattern, path, matches] : cases) EXPECT_EQ(MatchesPattern(pattern, path), matches) << pattern;
}

}  // namespace
}  // namespace vuror::pack

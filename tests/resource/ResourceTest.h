/*
 * Installs a real package built from a few inline files, then brings the resource system up in the
 * order it needs: types, manager, manifest, table. Tests change the world through the helpers,
 * which add table rows, place bundles where downloads go, or unload everything. The rows member is
 * the test's own copy of the table, and changes to it count once they are passed to
 * ResourceTable::Set.
 */
#pragma once
// A small installed package with its resource table loaded, and a resource manager.

#include "content/TestContent.h"
#include "core/CoreTypes.h"
#include "core/log/ClientLogger.h"
#include "pack/ZipWriter.h"
#include "platform/base/Json.h"
#include "platform/packages/PackagesTypes.h"
#include "resource/AssetLoader.h"
#include "resource/GameResTool.h"
#include "resource/QuarnFileUtil.h"
#include "resource/RegisterResourceTypes.h"
#include "resource/ResourceManager.h"
#include "resource/ResourceTable.h"
#include "support/PlatformTest.h"

namespace vuror {

class ResourceTest : public PlatformTest {
protected:
    // Members are initialised before this body runs, so the content is ready to install. The
    // manager must exist before the manifest is read.
    ResourceTest() {
        RegisterPackagesTypes(types());
        RegisterCoreTypes(types());
        RegisterResourceTypes(types());
        ClientLogger::SetLevel(LogLevel::Info);
        content.Install(tempDir());
        manager = Make<ResourceManager>("GlobalObject");
        ResourceManager::CreateMainAssetBundle();
        const std::string bundle = "game_res.assetbundle";
        // The table can't be used to find itself, so its type, bundle and path are given to the
        // loader directly.
        const AssetRef<Asset> table = loader().Load("game_res", ResourcesType::Data, bundle, PathOf(bundle), true);
        rows = ParseJson(table.As<TextAsset>()->text()).map();
        ResourceTable::Set(rows);
    }

    static AssetLoader& loader() { return AssetLoader::Instance(); }
    static std::string PathOf(std::string_view bundle) { return GameResTool::GetBundleFilePath(bundle, false); }
    static bool IsOpen(const std::string& name) { return static_cast<bool>(loader().GetBundle(name + ".assetbundle")); }
    // Shortens bundle names to their stems, so "shared/parts.assetbundle" is listed as "parts".
    static std::vector<std::string> OpenFiles() {
        std::vector<std::string> names;
        for (Handle<Bundle> bundle : Bundle::AllOpen()) names.emplace_back(content_path::Stem(bundle->name()));
        return names;
    }

    // Replaces a row with the same id and publishes the whole table again. The type is a Value so
    // that a test can pass a number or a text.
    void AddRow(const std::string& id, Value type, const std::string& bundle, Value bundleType = 0) {
        rows.Set(id, ValueMap{{"type", type}, {"bundle", bundle}, {"bundle_type", bundleType}, {"parent_dir", "dir"}});
        ResourceTable::Set(rows);
    }
    /// Puts a bundle of these files where a download would, and gives its path.
    std::filesystem::path Download(const std::string& bundle, const pack::ZipEntries& files) {
        pack::ZipEntries entries = files;
        ValueList paths;
        for (const auto& [path, bytes] : files) paths.emplace_back(path);
        // A bundle is an archive with an index of its assets. The index lists the given files but
        // not itself, and is written even when there are none.
        entries.emplace_back(Bundle::kIndexFile, WriteJson(ValueMap{{"format", Bundle::kFormat}, {"assets", paths}}));
        return WriteTempFile(QuarnFileUtil::BundleDataPathNew() + bundle, pack::WriteZip(entries));
    }
    // Reads the manifest again at once, since writing the file alone changes nothing already
    // loaded.
    void DownloadManifest(const std::string& json) {
        Download("assetbundles", {{"AssetBundleManifest.manifest", json}});
        ResourceManager::CreateMainAssetBundle();
    }
    // The callback must not run inside the call, and must have run exactly once four frames later.
    void UnloadAll(bool clearAll) {
        int calls = 0;
        ResourceManager::UnLoadAll(clearAll, [&] { ++calls; });
        EXPECT_EQ(calls, 0);
        RunFrames(4);
        EXPECT_EQ(calls, 1);
    }

    // Both actors use Fur, which no bundle rule names, so it ends up in shared/parts.assetbundle
    // and gives the tests a dependency. Rules without "bundleType" leave it at zero; the effects
    // set it to 1. Files under builtin and StreamingAssets lie outside the bundles.
    TestContent content{
        {"content.json", R"({"scripts": "scripts", "bundles": [
            {"files": "texts/*", "type": "Data", "bundle": "texts"},
            {"files": "actors/*", "type": "Actor", "bundle": "actors/{name}"},
            {"files": "effects/*", "type": "Effect", "bundle": "effects", "bundleType": 1},
            {"files": "scenes/*", "type": "EngineScene"}]})"},
        {"texts/Motto.txt", "old"},
        {"texts/Credits.txt", "us"},
        {"actors/Wolf.template", R"({"children": [{"name": "Fur", "template": {"asset": "parts/Fur.template"}}]})"},
        {"actors/Bear.template", R"({"children": [{"name": "Fur", "template": {"asset": "parts/Fur.template"}}]})"},
        {"parts/Fur.template", "{}"},
        {"effects/Spark.template", R"({"position": [1, 2, 3], "scale": [2, 2, 2]})"},
        {"effects/Smoke.template", "{}"},
        {"scenes/Town.scene", R"({"children": [{"name": "Well"}]})"},
        {"scripts/Lobby.lua", "return 'lobby'"},
        {"scripts/Model/Hero.lua", "return 'hero'"},
        {"builtin/Spells/Fire.template", "{}"},
        {"builtin/Spells/Note.txt", "no template"},
        {"StreamingAssets/config.txt", "packaged"},
    };
    ValueMap rows;
    Handle<ResourceManager> manager;
};

}  // namespace vuror

/*
 * Supplies the loader functions for the standard file extensions and registers them with
 * AssetLoaders. A scene is first loaded as a template; then the data of the scene bakers is
 * attached to it, read from a packed source or worked out on the spot.
 */
#include "platform/assets/StandardLoaders.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/ContentPath.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/ObjectReader.h"

namespace vuror::platform {
namespace {

AssetRef<TextAsset> LoadText(AssetFile& file) {
    return MakeAsset<TextAsset>(file.name(), file.bytes());
}

AssetRef<Template> LoadTemplate(AssetFile& file) {
    return ReadTemplate(file.name(), file.Json(), [&](const std::string& path) { return file.Resolve(path); });
}

std::optional<Bytes> BakedFor(AssetFile& file, Template& scene, const SceneBaker& baker) {
    const std::string path = file.path() + baker.extension;
    // A packed source is never baked again: when it yields no bytes, nothing is attached.
    if (file.library().files().isPacked()) return file.TryRead(path);

    std::optional<Bytes> baked = baker.bake(scene);
    if (!baked) return std::nullopt;
    AssetLibrary::Findings& findings = file.library().findings();
    // The bytes are kept under the same path that the packed branch reads, the scene's path plus
    // the baker's extension, and the scene is noted as using it.
    findings.baked[path] = *baked;
    findings.uses[file.path()].insert(path);
    return baked;
}

AssetRef<Template> LoadScene(AssetFile& file) {
    AssetRef<Template> scene = LoadTemplate(file);
    for (const SceneBaker& baker : AssetLoaders::sceneBakers()) {
        // Attaching happens before the next baker's turn, so a later baker gets the scene with the
        // earlier results in place.
        if (const std::optional<Bytes> baked = BakedFor(file, *scene, baker)) baker.attach(*scene, *baked);
    }
    return scene;
}

AssetRef<BundleManifest> LoadManifest(AssetFile& file) {
    const Value json = file.Json();
    BundleManifest::Dependencies dependencies;
    for (const auto& [bundle, names] : json.map()) {
        // A bundle with an empty list gets no entry here; DirectDependencies still answers with an
        // empty list for it.
        for (const Value& name : names.list()) dependencies[bundle].push_back(name.text());
    }
    return MakeAsset<BundleManifest>(file.name(), std::move(dependencies));
}

}  // namespace

void AddStandardLoaders() {
    for (const char* extension : {".txt", ".json", ".xml", ".lua", ".bytes"}) AssetLoaders::Add(extension, LoadText);
    AssetLoaders::Add(std::string(kTemplateExtension), LoadTemplate);
    AssetLoaders::Add(std::string(kSceneExtension), LoadScene);
    AssetLoaders::Add(std::string(BundleManifest::kExtension), LoadManifest);
}

}  // namespace vuror::platform

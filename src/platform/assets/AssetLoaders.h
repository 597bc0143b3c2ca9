#pragma once
// How each kind of file becomes an asset. An area adds its loaders in its Register...Types function; like the type
// registry they last for the whole process, and adding one again replaces it.
//
//     AssetLoaders::Add(".mat", [](AssetFile& file) -> AssetRef<Asset> {
//         AssetRef<Material> material = MakeAsset<Material>(file.name());
//         material->SetTexture("_MainTex", file.Load<Texture>(file.Json()["texture"]));
//         return material;
//     });
//
// The packer runs the same loaders to check the content, so they must work without a window or a sound device.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetFile.h"

namespace vuror::platform {

class Template;
class TypeRegistry;

/// Works something out from a whole scene ahead of time. The packer stores the result beside the scene; a scene read
/// from loose files is baked as it loads.
struct SceneBaker {
    /// Added to the scene's path to name the stored result: ".navmesh".
    std::string extension;
    /// Gives nothing for a scene that needs nothing. Equal scenes must give equal bytes. No object of a template is
    /// active in the hierarchy, so search with `Search::IncludeInactive`.
    std::function<std::optional<Bytes>(Template& scene)> bake;
    /// Puts the result into the scene's template, whose root's children become the scene's roots.
    std::function<void(Template& scene, const Bytes& baked)> attach;
};

class AssetLoaders {
public:
    using Loader = std::function<AssetRef<Asset>(AssetFile& file)>;

    /// `extension` is in lower case, with its point.
    static void Add(std::string extension, Loader loader);
    /// Null when no loader takes that kind of file.
    static const Loader* Find(std::string_view extension);

    static void AddSceneBaker(SceneBaker baker);
    static const std::vector<SceneBaker>& sceneBakers();
};

/// `TextAsset`, `Bundle`, `BundleManifest`, `BuiltinResources`, `SceneLoader` and the requests, with the loaders of
/// texts, templates, scenes and the manifest. After the scene types.
void RegisterAssetsTypes(TypeRegistry& types);

}  // namespace vuror::platform

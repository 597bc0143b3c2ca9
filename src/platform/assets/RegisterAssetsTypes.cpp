/*
 * Adds the standard loaders and describes the asset classes to the type registry under their
 * "Engine." names. Where a class has a second template argument, it is the base class.
 */
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/SceneLoader.h"
#include "platform/assets/StandardLoaders.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/TypeRegistry.h"

namespace vuror::platform {

void RegisterAssetsTypes(TypeRegistry& types) {
    AddStandardLoaders();

    types.Class<TextAsset, Asset>("Engine.TextAsset")
        .Property("text", &TextAsset::text)
        .Property("bytes", &TextAsset::bytes)
        .VisibleToScripts();
    // The manifest and the two request classes are registered without VisibleToScripts, unlike the
    // others here.
    types.Class<BundleManifest, Asset>("Engine.BundleManifest");
    types.Class<Request>("Engine.Request").Property("isDone", &Request::isDone);
    types.Class<LoadRequest, Request>("Engine.LoadRequest").Property("progress", &LoadRequest::progress);
    // Load has a template overload as well, so a lambda picks the form that returns a plain Asset.
    // Close takes a bool in place of the enum: true destroys the assets taken from the bundle,
    // false keeps them.
    types.Class<Bundle, Object>("Engine.Bundle")
        .Property("assetNames", &Bundle::assetNames)
        .Method("Contains", &Bundle::Contains)
        .Method("Load", [](Bundle& bundle, const std::string& name) { return bundle.Load(name); })
        .Method("LoadAll", &Bundle::LoadAll)
        .Method("Close",
                [](Bundle& bundle, bool destroyAssets) {
                    bundle.Close(destroyAssets ? Bundle::Assets::Destroy : Bundle::Assets::Keep);
                })
        .VisibleToScripts();
    types.Class<BuiltinResources>("Engine.BuiltinResources")
        .StaticMethod("Load", [](const std::string& path) { return BuiltinResources::Load(path); })
        .StaticMethod("ReleaseUnreferenced", &ReleaseUnreferencedAssets)
        .VisibleToScripts();
    // LoadNow is not offered here, as it must not be called from inside a frame.
    types.Class<SceneLoader>("Engine.SceneLoader")
        .StaticMethod("Load", &SceneLoader::Load)
        .StaticMethod("LoadAsync", &SceneLoader::LoadAsync)
        .VisibleToScripts();
}

}  // namespace vuror::platform

#pragma once
// Loads assets by resource id for the game and the scripts. It is the first manager on the global object; the bundles
// and caches are the `AssetLoader`'s and outlive it, while its routines end with it and then call nobody back.

#include <optional>
#include <string>
#include <string_view>

#include "core/facade/Manager.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Template.h"
#include "resource/LuaBundleFile.h"

namespace vuror {

namespace platform {
class Texture;
}  // namespace platform

class ResourceManager final : public Manager {
public:
    static Handle<ResourceManager> Instance;
    static Handle<ResourceManager> GetInstance() { return Instance; }

    /// Null for an empty cell, for an asset of another class and, with error lines, for an id that does not load.
    template <class T = Asset>
    static AssetRef<T> Load(std::string_view resId) {
        return LoadAsset(resId).template As<T>();
    }
    /// An id that is empty or does not load by id never calls back. A cached asset calls back inside the call.
    template <class T = Asset>
    static void LoadAsync(std::string_view resId, std::type_identity_t<Delegate<void(AssetRef<T>)>> finishCallback) {
        LoadAssetAsync(resId, [finishCallback](AssetRef<Asset> asset) { finishCallback(asset.template As<T>()); });
    }
    static AssetRef<Template> LoadObject(std::string_view resId) { return Load<Template>(resId); }
    static AssetRef<TextAsset> LoadText(std::string_view resId) { return Load<TextAsset>(resId); }
    static AssetRef<Texture> LoadTexture(std::string_view resId);
    /// From the built-in resources.
    static AssetRef<Template> LoadPrefab(std::string_view fullName);
    /// Opens the scene's bundle, after which the scene loads by its name.
    static Handle<Bundle> LoadScene(std::string_view sceneName);
    /// A clone of the resource under `root`, in its template's local pose.
    static Handle<SceneObject> AddObject(Handle<SceneObject> root, std::string_view effectName);
    /// Loads the interface resources that are marked for preloading, ten in a frame.
    static void LoadShared(Callback finishCallback);
    static void CreateMainAssetBundle();

    /// Nothing when the list of script bundles cannot be loaded.
    static std::optional<LuaBundleFiles> LoadLuaBundleRef();
    /// Opens each bundle and registers its scripts.
    static void LoadLuaBundle(LuaBundleRegistry& loader, const std::optional<LuaBundleFiles>& bundleDes);
    /// A script bundle by its file name, opened again if an unload has closed it.
    static Handle<Bundle> OpenLuaBundle(std::string_view bundleFileName);

    /// Drops the asset from its cache.
    static void UnLoad(std::string_view resId);
    /// Closes the id's bundle and destroys all that was taken from it.
    static void UnLoadBundle(std::string_view resId);
    /// Closes every bundle, with clearAll destroying their objects, and calls back once the unreferenced assets are
    /// released.
    static void UnLoadAll(bool clearAll, Callback callback);
    /// The shared resources are kept until everything is unloaded.
    void UnLoadShared() {}

    /// Whether assets come from bundles, as they always do in the shipped client.
    bool isbundle = true;

private:
    void OnCreation() override;

    static AssetRef<Asset> LoadAsset(std::string_view resId);
    static void LoadAssetAsync(std::string_view resId, Delegate<void(AssetRef<Asset>)> finishCallback);
    Routine PreloadShared(Callback finishCallback);
    Routine UnloadEverything(bool clearAll, Callback callback);
    Routine FreeMemory();
};

}  // namespace vuror

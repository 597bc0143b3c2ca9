#pragma once
// The process's one loader of bundles: it opens them with their dependencies, takes assets out of them and caches
// those. Asset and bundle names are case-insensitive throughout; paths are not. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/Bundle.h"
#include "platform/assets/BundleManifest.h"
#include "platform/base/Delegate.h"
#include "resource/AssetCache.h"

namespace vuror {

class AssetLoader {
public:
    using AssetCallback = Delegate<void(AssetRef<Asset>)>;
    using BundleCallback = Delegate<void(Handle<Bundle>)>;

    static AssetLoader& Instance() { return Global<AssetLoader>(); }

    /// Opens the manifest anew, the downloaded copy first.
    void CreateMainBundle();
    /// Nothing while there is no manifest.
    std::optional<std::vector<std::string>> GetDirectDependents(std::string_view bundleName) const;

    Handle<Bundle> GetBundle(std::string_view bundleName) const;
    /// Opens its dependencies first. An open that is under way is finished now rather than begun again.
    Handle<Bundle> LoadBundle(std::string_view bundleName, std::string_view bundlePath);
    /// Askers of one bundle share one open. A file that does not open is logged and nobody is called back.
    Routine LoadBundleAsync(std::string bundleName, std::string bundlePath, BundleCallback finishCallback);
    /// A bundle that is open under the name stays.
    void AddBundle(std::string_view bundleName, Handle<Bundle> bundle);

    /// With clearbundle the bundle is closed afterwards; without, the cache entry is persistent. Asking for an asset
    /// that the bundle lacks closes it in any case.
    AssetRef<Asset> Load(std::string_view assetName, ResourcesType resType, std::string_view bundleName,
                         std::string_view bundlePath, bool clearbundle);
    /// Leaves the bundle open, and the cache entry is never persistent. It calls back with null on any failure, and
    /// when everything is unloaded while it waits.
    Routine LoadAsnyc(std::string assetName, ResourcesType resType, std::string bundleName, std::string bundlePath,
                      AssetCallback finishCallback);
    /// Every asset of a file, past the bundle table and the caches.
    std::optional<std::vector<AssetRef<Asset>>> LoadAll(const std::string& bundlePath);

    /// With clearAll the objects taken from the bundle are destroyed.
    void RemoveBundle(std::string_view bundleName, bool clearAll);
    void UnloadBundle(std::string_view bundleName, bool clearAll) { RemoveBundle(bundleName, clearAll); }
    void RemoveAllBundles(bool clearAll);
    /// Also clears the caches, by force with clearAll, and collects the scripts' garbage.
    void UnloadAllBundle(bool clearAll);
    void ClearLua() const { collectScriptGarbage(); }

    AssetRef<Asset> GetCacheObject(std::string_view assetName, std::string_view bundleName);
    /// Only a bundle that has been open has a cache.
    void AddCacheObject(const AssetDescription& asset, AssetRef<Asset> object);
    void ClearCacheObject(std::string_view assetName, std::string_view bundleName);
    void UnloadAsset(std::string_view assetName, std::string_view bundleName) {
        ClearCacheObject(assetName, bundleName);
    }
    void ClearCache(std::string_view bundleName);
    void ClearAllCaches(bool clearPersistent, bool clearLoading);
    void ForceClearAllCaches();

    /// The script host sets this for as long as it exists.
    Callback collectScriptGarbage;

private:
    /// The closed bundles that this one needs, each after those that it needs itself.
    std::vector<std::string> ClosedDependencies(const std::string& key) const;
    std::shared_ptr<BundleRequest> RequestOpen(const std::string& key, std::string_view path);
    std::shared_ptr<BundleRequest> RequestOpenWithDependencies(const std::string& key, std::string_view path);
    Handle<Bundle> OpenNow(const std::string& key, std::string_view path);
    /// Caches what was taken from a bundle; when that is nothing or of the wrong class, closes the bundle instead.
    AssetRef<Asset> Keep(const AssetDescription& asset, const AssetRef<Asset>& taken);
    AssetCache* CacheOf(std::string_view bundleName);

    AssetRef<BundleManifest> mManifest;
    std::unordered_map<std::string, Handle<Bundle>> assetBundleDict;
    std::unordered_map<std::string, AssetCache, TextHash, std::equal_to<>> cacheTable;
    std::unordered_map<std::string, std::shared_ptr<BundleRequest>> pendingOpens_;
    /// Rises when all bundles are closed, which tells waiting routines to give up.
    int unloads_ = 0;
};

}  // namespace vuror

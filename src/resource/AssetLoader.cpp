/*
 * Opens bundles with everything they depend on, takes assets from them and keeps those in one
 * cache per bundle. The manifest from CreateMainBundle supplies the dependencies; until it is
 * loaded, bundles are opened without them. Blocking and asynchronous loads share the table of open
 * bundles, the pending requests and the caches, and a blocking load finishes a pending request
 * instead of opening the file again. Routines compare unloads_ before and after a wait to notice
 * that all bundles were removed meanwhile. Names are lowered to form the keys.
 */
#include "resource/AssetLoader.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "core/log/ClientLogger.h"
#include "core/time/TimeUtils.h"
#include "platform/base/Log.h"
#include "platform/base/TypeInfo.h"
#include "platform/os/Files.h"
#include "resource/GameResTool.h"

namespace vuror {
namespace {

constexpr char kEmptyNameError[] = "AssetLoader.LoadBundle_Coroutine() - asset name was null or empty";

std::string FileOf(std::string_view bundlePath) {
    if (bundlePath.ends_with(kBundleSuffix)) bundlePath.remove_suffix(kBundleSuffix.size());
    return std::string(bundlePath);
}

// Bundle names come from downloaded tables and manifests; one that climbs out of the bundle folders is never opened.
bool IsBundleName(std::string_view bundleName) {
    // An empty name is not refused here; Load and LoadAsnyc report it with their own message.
    if (bundleName.empty() || IsContainedPath(bundleName)) return true;
    ClientLogger::Error("Refused the bundle name {}: it leaves the bundle folders", bundleName);
    return false;
}

}  // namespace

void AssetLoader::CreateMainBundle() {
    const std::string key(BundleManifest::kBundleName);
    // The old bundle has to leave the table first, because AddBundle does not replace one that is
    // open.
    RemoveBundle(key, false);
    const std::string path = GameResTool::GetBundleFilePath(key, false);
    // Opened directly and not through LoadBundle, since the dependencies are looked up in the very
    // manifest being loaded.
    const Handle<Bundle> bundle = OpenNow(key, path);
    mManifest = bundle ? bundle->Load<BundleManifest>(BundleManifest::kAssetName) : nullptr;
    if (!mManifest) ClientLogger::Error("Failed to load the bundle manifest: " + path);
}

std::optional<std::vector<std::string>> AssetLoader::GetDirectDependents(std::string_view bundleName) const {
    // No value means that there is no manifest, which differs from an empty list for a bundle that
    // needs nothing.
    if (!mManifest) return std::nullopt;
    return mManifest->DirectDependencies(ToLower(bundleName));
}

Handle<Bundle> AssetLoader::GetBundle(std::string_view bundleName) const {
    const auto found = assetBundleDict.find(ToLower(bundleName));
    return found == assetBundleDict.end() ? nullptr : found->second.get();
}

// A depth-first walk with its own stack: a bundle is pushed again as expanded beneath its
// dependencies, so it is listed after them. If a needs b and c, and b needs d, the result for a is
// d, b, c. Bundles already open are left out and not followed further, and the seen set ends
// cycles and repeats.
std::vector<std::string> AssetLoader::ClosedDependencies(const std::string& key) const {
    struct Visit {
        std::string name;
        bool isExpanded = false;
    };
    std::vector<std::string> order;
    std::unordered_set<std::string> seen;
    for (std::vector<Visit> stack{{key}}; !stack.empty();) {
        Visit visit = std::move(stack.back());
        stack.pop_back();
        if (visit.isExpanded) {
            // The starting bundle is left out because the caller opens it with a path of its own.
            if (visit.name != key) order.push_back(std::move(visit.name));
        } else if (mManifest && !GetBundle(visit.name) && seen.insert(ToLower(visit.name)).second &&
                   (visit.name == key || IsBundleName(visit.name))) {
            // Has a value here, as the condition above has tested mManifest.
            const std::vector<std::string> needed = *GetDirectDependents(visit.name);
            stack.push_back({std::move(visit.name), true});
            // Pushed in reverse so that they come off the stack in the manifest's order.
            for (const std::string& name : std::ranges::reverse_view(needed)) stack.push_back({name});
        }
    }
    return order;
}

Handle<Bundle> AssetLoader::LoadBundle(std::string_view bundleName, std::string_view bundlePath) {
    const std::string key = ToLower(bundleName);
    // For a bundle that is already open the given path plays no part.
    if (const Handle<Bundle> open = GetBundle(key)) return open;
    if (!IsBundleName(key)) return nullptr;
    for (const std::string& name : ClosedDependencies(key)) {
        // A dependency that fails to open does not stop the load; the requested bundle is still
        // tried.
        OpenNow(ToLower(name), GameResTool::GetBundleFilePath(name, false));
    }
    return OpenNow(key, bundlePath);
}

Handle<Bundle> AssetLoader::OpenNow(const std::string& key, std::string_view path) {
    if (const auto pending = pendingOpens_.find(key); pending != pendingOpens_.end()) {
        // The copy of the shared pointer keeps the request alive, because its completion erases
        // the entry in pendingOpens_ that held it.
        std::shared_ptr(pending->second)->Complete();
        return GetBundle(key);
    }
    AssetCache::StartLoading(key);
    // A failed open adds nothing, but the count is still stopped below and the caller gets null.
    AddBundle(key, Bundle::Open(FileOf(path)));
    AssetCache::StopLoading(key);
    return GetBundle(key);
}

// The request enters the bundle and stops its count by itself, so a routine that is cancelled leaves nothing behind.
std::shared_ptr<BundleRequest> AssetLoader::RequestOpen(const std::string& key, std::string_view path) {
    std::shared_ptr<BundleRequest>& request = pendingOpens_[key];
    // Callers that ask for the same bundle during the open share one request, so the load is
    // counted once.
    if (request) return request;
    AssetCache::StartLoading(key);
    request = Bundle::OpenAsync(FileOf(path), [this, key](Handle<Bundle> bundle) {
        // RemoveAllBundles completes requests until this table is empty, so the entry must go
        // whether or not the open succeeded.
        pendingOpens_.erase(key);
        AssetCache::StopLoading(key);
        AddBundle(key, bundle);
        if (!bundle) ClientLogger::Error("Failed to load AssetBundle! BundleName: " + key);
    });
    return request;
}

// Requests are served in order, so the dependencies are open by the time the last one is.
std::shared_ptr<BundleRequest> AssetLoader::RequestOpenWithDependencies(const std::string& key, std::string_view path) {
    for (const std::string& name : ClosedDependencies(key)) {
        RequestOpen(ToLower(name), GameResTool::GetBundleFilePath(name, false));
    }
    return RequestOpen(key, path);
}

// The texts are taken by value because the routine lives on after its caller has returned. If the
// name is refused or the open fails it ends without calling finishCallback.
Routine AssetLoader::LoadBundleAsync(std::string bundleName, std::string bundlePath, BundleCallback finishCallback) {
    if (!GetBundle(bundleName)) {
        if (!IsBundleName(bundleName)) {
            ClientLogger::Error("Failed to load AssetBundle! BundleName: " + ToLower(bundleName));
            co_return;
        }
        const int unloadsBefore = unloads_;
        const std::shared_ptr<BundleRequest> request = RequestOpenWithDependencies(ToLower(bundleName), bundlePath);
        co_await request;
        if (!request->succeeded()) co_return;
        // Another load may have used the bundle and closed it again since it was opened.
        if (unloads_ == unloadsBefore) LoadBundle(bundleName, bundlePath);
    }
    // Looked up again, not remembered from before the wait: after a removal of all bundles this
    // may be null.
    finishCallback(GetBundle(bundleName));
}

void AssetLoader::AddBundle(std::string_view bundleName, Handle<Bundle> bundle) {
    if (!bundle) return;
    const std::string key = ToLower(bundleName);
    // An open bundle keeps its place; the new handle is stored only if the key has none or a dead
    // one.
    if (!GetBundle(key)) assetBundleDict[key] = bundle;
    // Leaves an existing cache untouched. The entry must exist before assets are kept, because
    // AddCacheObject drops an object whose bundle has no cache.
    cacheTable.try_emplace(key);
}

AssetRef<Asset> AssetLoader::Load(std::string_view assetName, ResourcesType resType, std::string_view bundleName,
                                  std::string_view bundlePath, bool clearbundle) {
    if (assetName.empty() || bundleName.empty()) {
        ClientLogger::Error(kEmptyNameError);
        return nullptr;
    }
    // A cached asset is returned before resType, bundlePath and clearbundle are looked at, so none
    // of them has an effect then.
    if (AssetRef<Asset> cached = GetCacheObject(assetName, bundleName)) return cached;

    const AssetDescription asset(ToLower(assetName), ToLower(bundleName), std::string(bundlePath), resType,
                                 !clearbundle);
    const Handle<Bundle> bundle = LoadBundle(bundleName, bundlePath);
    if (!bundle) {
        Log::Error("bundl加载失败:{} :{} :{}", bundlePath, asset.BundleName, asset.Name);
        return nullptr;
    }
    AssetRef<Asset> object = Keep(asset, bundle->Load(asset.Name));
    // Comes after Keep so that the asset has been taken and cached; the bundle closes but its
    // loaded assets stay. If Keep failed, it has already removed the bundle and this call finds
    // nothing.
    if (clearbundle) RemoveBundle(bundleName, false);
    return object;
}

Routine AssetLoader::LoadAsnyc(std::string assetName, ResourcesType resType, std::string bundleName,
                               std::string bundlePath, AssetCallback finishCallback) {
    if (assetName.empty() || bundleName.empty()) {
        ClientLogger::Error(kEmptyNameError);
        finishCallback(nullptr);
        co_return;
    }
    const AssetDescription asset(ToLower(assetName), ToLower(bundleName), bundlePath, resType, false);
    const int unloadsBefore = unloads_;
    // Asked again after each wait, since in between another load may have cached the asset or all
    // bundles may have been removed. In both cases there is nothing left to fetch.
    const auto isWanted = [&] { return unloads_ == unloadsBefore && !GetCacheObject(assetName, bundleName); };

    if (isWanted()) co_await LoadBundleAsync(bundleName, bundlePath, nullptr);
    if (Handle<Bundle> bundle = GetBundle(bundleName); bundle && isWanted()) {
        const std::shared_ptr<AssetRequest> request = bundle->LoadAsync(asset.Name);
        co_await request;
        // The bundle handle is tested a second time because the bundle can be closed during the
        // wait.
        if (isWanted() && bundle) {
            Keep(asset, request->asset);
        } else if (isWanted()) {
            // Another load has closed the bundle meanwhile.
            bundle = LoadBundle(bundleName, bundlePath);
            if (bundle) Keep(asset, bundle->Load(asset.Name));
        }
    }
    // Reached on failure too, so the caller is told in either case; the result comes from the
    // cache and is null if nothing was kept.
    finishCallback(GetCacheObject(assetName, bundleName));
}

AssetRef<Asset> AssetLoader::Keep(const AssetDescription& asset, const AssetRef<Asset>& taken) {
    // A description without a type accepts any asset. With one, an asset of another type is
    // treated like a missing one, and its bundle is closed as well.
    if (!taken || (asset.TypeOf && !taken->type().IsA(*asset.TypeOf))) {
        ClientLogger::Error("LoadAsset Error : no assets " + asset.Name);
        RemoveBundle(asset.BundleName, false);
        return nullptr;
    }
    AddCacheObject(asset, taken);
    // Read back from the cache because AddItem may have kept an earlier object, which is then the
    // one to share.
    return GetCacheObject(asset.Name, asset.BundleName);
}

std::optional<std::vector<AssetRef<Asset>>> AssetLoader::LoadAll(const std::string& bundlePath) {
    if (bundlePath.empty()) {
        ClientLogger::Error(kEmptyNameError);
        return std::nullopt;
    }
    // This bundle enters neither the table nor a cache: it is opened and closed here, and the
    // returned references are all that is handed on.
    const Handle<Bundle> bundle = Bundle::Open(bundlePath);
    if (!bundle) return std::nullopt;
    std::vector<AssetRef<Asset>> assets = bundle->LoadAll();
    bundle->Close(assets.empty() ? Bundle::Assets::Destroy : Bundle::Assets::Keep);
    if (!assets.empty()) return assets;
    ClientLogger::Error("LoadAll Error : no assets");
    return std::nullopt;
}

void AssetLoader::RemoveBundle(std::string_view bundleName, bool clearAll) {
    // The entry is taken out before the bundle is closed. RemoveAllBundles passes the table's own
    // key as the name, and the extracted entry keeps that text alive to the end.
    const auto entry = assetBundleDict.extract(ToLower(bundleName));
    if (!entry) return;
    const Handle<Bundle> bundle = entry.mapped();
    if (bundle) bundle->Close(clearAll ? Bundle::Assets::Destroy : Bundle::Assets::Keep);
    // Persistent assets stay in the cache even here, as ClearCache spares them.
    if (clearAll) ClearCache(entry.key());
}

void AssetLoader::RemoveAllBundles(bool clearAll) {
    // Raised before the pending opens are completed, so that routines waiting on them see the
    // change when they resume.
    ++unloads_;
    // An open left under way would bring its bundle back later, without the dependencies that are closed here.
    while (!pendingOpens_.empty()) std::shared_ptr(pendingOpens_.begin()->second)->Complete();
    while (!assetBundleDict.empty()) RemoveBundle(assetBundleDict.begin()->first, clearAll);
}

void AssetLoader::UnloadAllBundle(bool clearAll) {
    RemoveAllBundles(clearAll);
    if (clearAll) {
        // Drops persistent entries too, while the other branch keeps them and the bundles are
        // closed without destroying their assets.
        ForceClearAllCaches();
    } else {
        ClearAllCaches(false, true);
    }
    ClearLua();
}

AssetCache* AssetLoader::CacheOf(std::string_view bundleName) {
    // Null means that no open of this bundle has succeeded so far, as AddBundle is what creates
    // the entry.
    const auto found = cacheTable.find(LowerKey(bundleName).view());
    return found == cacheTable.end() ? nullptr : &found->second;
}

AssetRef<Asset> AssetLoader::GetCacheObject(std::string_view assetName, std::string_view bundleName) {
    AssetCache* cache = CacheOf(bundleName);
    CachedAsset* item = cache ? cache->GetItem(LowerKey(assetName)) : nullptr;
    if (!item) return nullptr;
    // A lookup counts as a request, even when the object turns out to be destroyed;
    // ClearItemsBetween selects entries by this stamp.
    item->LastRequestTimestamp = TimeUtils::BinaryStamp();
    return item->GetAssetObject();
}

void AssetLoader::AddCacheObject(const AssetDescription& asset, AssetRef<Asset> object) {
    if (AssetCache* cache = CacheOf(asset.BundleName)) cache->AddItem(ToLower(asset.Name), {asset, std::move(object)});
}

void AssetLoader::ClearCacheObject(std::string_view assetName, std::string_view bundleName) {
    if (AssetCache* cache = CacheOf(bundleName)) cache->ClearItem(ToLower(assetName));
}

void AssetLoader::ClearCache(std::string_view bundleName) {
    if (AssetCache* cache = CacheOf(bundleName)) cache->Clear(false, true);
}

void AssetLoader::ClearAllCaches(bool clearPersistent, bool clearLoading) {
    for (auto& [name, cache] : cacheTable) cache.Clear(clearPersistent, clearLoading);
}

void AssetLoader::ForceClearAllCaches() {
    ClientLogger::Info("====> ForceClearAllCaches : {}", cacheTable.size());
    // The caches are emptied but stay in the table, so assets of bundles opened before can still
    // be added.
    for (auto& [name, cache] : cacheTable) cache.ForceClear();
}

}  // namespace vuror

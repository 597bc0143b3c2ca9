/*
 * Opens archives of named assets and keeps them in one process-wide list, which owns them until
 * Close. Loading by name goes through a lower-case name map to a content path, then to the
 * bundle's library. Each library gets LibraryHolding as its way to find files elsewhere; that
 * searches the open bundles first and the built-in resources last. The async calls queue the same
 * work on LoadQueue.
 */
#include "platform/assets/Bundle.h"

#include <algorithm>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/ContentError.h"
#include "platform/assets/ContentPath.h"
#include "platform/assets/ZipArchive.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace vuror::platform {
namespace {

struct OpenBundles {
    std::vector<std::unique_ptr<Bundle>> bundles;
};

std::vector<std::string> ReadIndex(const FileSource& files) {
    const Value index = ParseJson(files.Read(Bundle::kIndexFile));
    if (index["format"].integer() != Bundle::kFormat) throw std::runtime_error("its format is not one we know");
    const Value assets = index["assets"];
    std::vector<std::string> paths;
    for (const Value& path : assets.list()) paths.push_back(path.text());
    return paths;
}

}  // namespace

// The library takes a copy of `files`, so the pointer is still good when the index is read after
// it. "Art/Knight.glb" is entered as "art/knight.glb", "knight.glb" and "knight", where those
// names are still free.
Bundle::Bundle(std::string name, std::shared_ptr<const FileSource> files)
    : name_(std::move(name)),
      library_(std::make_unique<AssetLibrary>(files, &Bundle::LibraryHolding)),
      assetPaths_(ReadIndex(*files)) {
    // The fuller form of a name wins over another asset's shorter one.
    for (const std::string& path : assetPaths_) pathsByName_.Add(ToLower(path), path);
    for (const std::string& path : assetPaths_) pathsByName_.Add(ToLower(content_path::FileName(path)), path);
    for (const std::string& path : assetPaths_) pathsByName_.Add(ToLower(content_path::Stem(path)), path);
}

Bundle::~Bundle() = default;

// ContentError is a runtime_error, so it must be caught first: its message already starts with a
// file name, while the second handler has to add the path.
Handle<Bundle> Bundle::Open(const std::string& path) {
    try {
        std::unique_ptr<Bundle> bundle(
            new Bundle(std::string(content_path::FileName(path)), std::make_shared<ZipArchive>(path)));
        return *Global<OpenBundles>().bundles.emplace_back(std::move(bundle));
    } catch (const ContentError& error) {
        Log::Error("Cannot open the bundle {}", error.what());
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot open the bundle {}: bad index: {}", path, error.what());
    }
    return nullptr;
}

std::shared_ptr<BundleRequest> Bundle::OpenAsync(std::string path, BundleRequest::Listener listener) {
    auto request = std::make_shared<BundleRequest>(std::move(path), std::move(listener));
    LoadQueue::Add([request] { request->Complete(); });
    return request;
}

std::vector<Handle<Bundle>> Bundle::AllOpen() {
    std::vector<Handle<Bundle>> open;
    for (const auto& bundle : Global<OpenBundles>().bundles) open.emplace_back(*bundle);
    return open;
}

// Close takes a bundle off the list before it drops library_, so library_ is set for each bundle
// seen here.
AssetLibrary* Bundle::LibraryHolding(std::string_view path) {
    for (const auto& bundle : Global<OpenBundles>().bundles) {
        if (bundle->library_->files().Contains(path)) return bundle->library_.get();
    }
    return BuiltinResources::LibraryHolding(path);
}

bool Bundle::Contains(std::string_view assetName) const {
    return pathsByName_.Contains(ToLower(assetName));
}

AssetRef<Asset> Bundle::Load(std::string_view assetName) {
    const std::string* path = pathsByName_.Find(ToLower(assetName));
    // library_ is null once Close has run, so a late call on the closed object gives null.
    return path && library_ ? library_->TryLoad(*path) : nullptr;
}

std::shared_ptr<AssetRequest> Bundle::LoadAsync(std::string assetName) {
    auto request = std::make_shared<AssetRequest>();
    // The handle reads as null if the bundle is closed before the job runs. Finish is called
    // either way, so nobody waits on the request in vain.
    LoadQueue::Add([request, bundle = Handle<Bundle>(this), assetName = std::move(assetName)] {
        if (bundle) request->asset = bundle->Load(assetName);
        request->Finish();
    });
    return request;
}

// An asset that fails to load is left out, so the result can be shorter than assetNames().
std::vector<AssetRef<Asset>> Bundle::LoadAll() {
    std::vector<AssetRef<Asset>> assets;
    for (const std::string& path : assetPaths_) {
        if (AssetRef<Asset> asset = Load(path)) assets.push_back(std::move(asset));
    }
    return assets;
}

void Bundle::Close(Assets assets) {
    if (isExpired()) return;
    Expire();
    auto& open = Global<OpenBundles>().bundles;
    const auto self = std::ranges::find(open, this, &std::unique_ptr<Bundle>::get);
    // Ownership moves on before the erase: erasing a filled slot would delete this bundle while
    // the lines below still use library_.
    ReleaseAfterFrame(std::move(*self));
    open.erase(self);

    if (assets == Assets::Destroy) library_->DestroyAssets();
    library_.reset();
}

}  // namespace vuror::platform

/*
 * Owns the assets and takes them out again. DestroyNow goes through Unload, which runs the hook,
 * expires the asset and removes it from the list, and then hands the memory to ReleaseAfterFrame.
 * An asset carries its own index in the list, so removal needs no search.
 */
#include "platform/base/Asset.h"

#include "platform/base/Failure.h"

namespace vuror::platform {

void Asset::DestroyNow() {
    // The flag stops a second destruction from within OnUnload.
    if (!unloading_) ReleaseAfterFrame(Global<AssetStore>().Unload(*this));
}

void AssetStore::Adopt(std::unique_ptr<Asset> asset) {
    asset->storeIndex_ = assets_.size();
    assets_.push_back(std::move(asset));
}

AssetStore::AssetStore() {
    // Assets go while the devices and caches that they refer to are still there.
    BeforeProcessReset([] { Global<AssetStore>().DestroyAll(); }, ResetPhase::Assets);
}

AssetStore::~AssetStore() {
    DestroyAll();
}

void AssetStore::DestroyAll() {
    while (!assets_.empty()) DestroyImmediate(*assets_.back());
    ReleaseDestroyedObjects();
}

std::unique_ptr<Asset> AssetStore::Unload(Asset& asset) {
    asset.unloading_ = true;
    RunGuarded("unloading", &asset, [&] { asset.OnUnload(); });
    asset.Expire();

    // The last asset fills the gap: removing B from A, B, C leaves A, C, with C now at index 1.
    std::swap(assets_[asset.storeIndex_], assets_.back());
    assets_[asset.storeIndex_]->storeIndex_ = asset.storeIndex_;
    std::unique_ptr<Asset> removed = std::move(assets_.back());
    assets_.pop_back();
    return removed;
}

size_t AssetStore::ReleaseUnreferenced() {
    const size_t before = assets_.size();
    // Goes in rounds, because freeing an asset drops the references it held. If A alone holds B, A
    // goes in the first round and B in the second.
    while (true) {
        std::vector<Handle<Asset>> unreferenced;
        for (const auto& asset : assets_) {
            if (!asset->isReferenced()) unreferenced.emplace_back(*asset);
        }
        if (unreferenced.empty()) return before - assets_.size();
        for (Handle<Asset> asset : unreferenced) DestroyImmediate(asset);
        ReleaseDestroyedObjects();
    }
}

}  // namespace vuror::platform

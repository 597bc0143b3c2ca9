/*
 * Holds the assets of one bundle and, apart from that, a process-wide count of loads per bundle.
 * Entries leave by key, by age or by a sweep that can spare persistent ones and those whose bundle
 * is still loading. The sweep is where the two halves meet, since it asks the counts. Bundle names
 * are lowered before counting, so their case does not matter.
 */
#include "resource/AssetCache.h"

#include <unordered_map>
#include <unordered_set>

#include "resource/AssetLoader.h"

namespace vuror {
namespace {

struct LoadingCounts {
    std::unordered_map<std::string, int> bundleLoading;
};

int LoadsUnderWay(std::string_view bundleName) {
    const auto& counts = Global<LoadingCounts>().bundleLoading;
    const auto found = counts.find(ToLower(bundleName));
    // A bundle without an entry has no load under way, because StopLoading erases a count that
    // reaches 0.
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

void AssetCache::AddItem(std::string key, CachedAsset item) {
    const CachedAsset* present = GetItem(key);
    // The new item is dropped while the present object lives, so the persistence given first stays
    // in force.
    if (!present || !present->GetAssetObject()) m_assetMap.Set(std::move(key), std::move(item));
}

void AssetCache::ClearItems(std::span<const std::string> keys) {
    for (const std::string& key : keys) ClearItem(key);
}

void AssetCache::Clear(bool clearPersistent, bool clearLoading) {
    m_assetMap.EraseIf([&](const std::string&, const CachedAsset& item) {
        // With (false, true) all but the persistent entries go; with (false, false) those whose
        // bundle is loading stay as well.
        return (clearPersistent || !item.Persistent()) && (clearLoading || !IsLoading(item.GetAsset().BundleName));
    });
}

void AssetCache::ClearItemsBetween(int64_t startTimestamp, int64_t endTimestamp) {
    m_assetMap.EraseIf([&](const std::string&, const CachedAsset& item) {
        const int64_t requested = item.LastRequestTimestamp;
        return !item.Persistent() && startTimestamp <= requested && requested <= endTimestamp;
    });
}

void AssetCache::StartLoading(std::string_view bundleName) {
    ++Global<LoadingCounts>().bundleLoading[ToLower(bundleName)];
}

void AssetCache::StopLoading(std::string_view bundleName) {
    auto& counts = Global<LoadingCounts>().bundleLoading;
    std::unordered_set<std::string> stopped;
    std::vector<std::string> pending{std::string(bundleName)};
    while (!pending.empty() && !counts.empty()) {
        const std::string key = ToLower(pending.back());
        pending.pop_back();
        // Each bundle is stopped once per call even when reached by several ways: if a needs b and
        // c, and both need d, d goes down by one. This also ends the walk on circular
        // dependencies.
        if (!stopped.insert(key).second) continue;

        const auto count = counts.find(key);
        if (count != counts.end() && --count->second == 0) counts.erase(count);
        // Without a manifest there is no list, and only the named bundle is stopped.
        if (const auto dependencies = AssetLoader::Instance().GetDirectDependents(key)) {
            pending.insert(pending.end(), dependencies->begin(), dependencies->end());
        }
    }
}

bool AssetCache::IsLoading(std::string_view bundleName) {
    return LoadsUnderWay(bundleName) > 0;
}

bool AssetCache::CanLoadBundle(std::string_view bundleName) {
    return LoadsUnderWay(bundleName) == 1;
}

}  // namespace vuror

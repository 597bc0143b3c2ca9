#pragma once
// The assets taken from one bundle, by name; it keeps them referenced. The loader owns it, and it outlives the bundle.
// The static half counts, for the whole process, the loads of each bundle that are under way.

#include <span>
#include <string>
#include <string_view>

#include "platform/base/OrderedMap.h"
#include "resource/CachedAsset.h"

namespace vuror {

class AssetCache {
public:
    /// An entry that is there stays, unless its object has been destroyed.
    void AddItem(std::string key, CachedAsset item);
    /// Valid until the cache next changes.
    CachedAsset* GetItem(std::string_view key) { return m_assetMap.Find(key); }
    bool HasItem(std::string_view key) const { return m_assetMap.Contains(key); }
    bool ClearItem(std::string_view key) { return m_assetMap.Erase(key); }
    void ClearItems(std::span<const std::string> keys);
    /// Leaves the entries alone; `ForceClear` is the one that empties the cache.
    void ClearAllItems() {}
    void Clear(bool clearPersistent, bool clearLoading);
    /// The entries that are not persistent and were last asked for in the closed range.
    void ClearItemsBetween(int64_t startTimestamp, int64_t endTimestamp);
    void ForceClear() { m_assetMap.clear(); }

    static void StartLoading(std::string_view bundleName);
    /// Also stops, once each, all the bundles that it depends on.
    static void StopLoading(std::string_view bundleName);
    static bool IsLoading(std::string_view bundleName);
    /// Whether exactly one load is under way.
    static bool CanLoadBundle(std::string_view bundleName);

private:
    OrderedMap<std::string, CachedAsset> m_assetMap;
};

}  // namespace vuror

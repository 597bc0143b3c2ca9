#pragma once
// One entry of an `AssetCache`, which owns it, and the description of the asset it holds.

#include <cstdint>
#include <string>

#include "platform/base/Asset.h"
#include "resource/ResourcesType.h"

namespace vuror {

struct AssetDescription {
    /// Takes the type from the name's row.
    AssetDescription(std::string name, std::string bundle, std::string bundlePath, bool persistent,
                     bool preloadOnly = false);
    AssetDescription(std::string name, std::string bundle, std::string bundlePath, ResourcesType resType,
                     bool persistent, bool preloadOnly = false);

    std::string Name;
    std::string BundleName;
    std::string BundlePath;
    ResourcesType ResType;
    /// The class that the asset must have; null for any.
    const TypeInfo* TypeOf;
    /// Only a forced clear removes a persistent entry.
    bool Persistent;
    bool PreloadOnly;
    bool LoadAsync = false;
};

class CachedAsset {
public:
    /// Both time stamps start as now.
    CachedAsset(AssetDescription asset, AssetRef<Asset> object);

    const AssetDescription& GetAsset() const { return m_asset; }
    void SetAsset(AssetDescription asset) { m_asset = std::move(asset); }
    /// Null once the asset has been destroyed.
    const AssetRef<Asset>& GetAssetObject() const { return m_assetObject; }
    void SetAssetObject(AssetRef<Asset> object) { m_assetObject = std::move(object); }
    void UnloadAssetObject() { m_assetObject = nullptr; }
    bool Persistent() const { return m_asset.Persistent; }

    // `TimeUtils::BinaryStamp` values.
    int64_t CreatedTimestamp;
    int64_t LastRequestTimestamp;

private:
    AssetDescription m_asset;
    AssetRef<Asset> m_assetObject;
};

}  // namespace vuror

/*
 * Fills in asset descriptions and cache entries, looking up by name or type what the caller leaves
 * out.
 */
#include "resource/CachedAsset.h"

#include "core/time/TimeUtils.h"
#include "resource/GameResTool.h"

namespace vuror {

// The name is copied, not moved, because GetResType reads it in the same call and arguments have
// no fixed order of evaluation.
AssetDescription::AssetDescription(std::string name, std::string bundle, std::string bundlePath, bool persistent,
                                   bool preloadOnly)
    : AssetDescription(name, std::move(bundle), std::move(bundlePath), GameResTool::GetResType(name), persistent,
                       preloadOnly) {}

AssetDescription::AssetDescription(std::string name, std::string bundle, std::string bundlePath, ResourcesType resType,
                                   bool persistent, bool preloadOnly)
    : Name(std::move(name)),
      BundleName(std::move(bundle)),
      BundlePath(std::move(bundlePath)),
      ResType(resType),
      TypeOf(GameResTool::GetObjectType(resType)),
      Persistent(persistent),
      PreloadOnly(preloadOnly) {}

// The clock is read once, so a new entry has two equal stamps.
CachedAsset::CachedAsset(AssetDescription asset, AssetRef<Asset> object)
    : CreatedTimestamp(TimeUtils::BinaryStamp()),
      LastRequestTimestamp(CreatedTimestamp),
      m_asset(std::move(asset)),
      m_assetObject(std::move(object)) {}

}  // namespace vuror

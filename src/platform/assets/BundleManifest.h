#pragma once
// Which bundles each bundle refers to. The packer writes it into a bundle of its own; the asset store owns it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Asset.h"
#include "platform/base/OrderedMap.h"

namespace vuror::platform {

class BundleManifest final : public Asset {
public:
    static constexpr std::string_view kBundleName = "assetbundles";
    static constexpr std::string_view kAssetName = "AssetBundleManifest";
    static constexpr std::string_view kExtension = ".manifest";

    using Dependencies = OrderedMap<std::string, std::vector<std::string>>;

    explicit BundleManifest(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    /// In order; empty for an unknown name.
    std::vector<std::string> DirectDependencies(std::string_view bundleName) const {
        return dependencies_.ValueOr(bundleName);
    }

private:
    Dependencies dependencies_;
};

}  // namespace vuror::platform

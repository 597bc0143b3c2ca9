#pragma once
// An open file of named assets (docs/formats/packages.md). The process owns it until it is closed; then handles to it
// read as null. An asset may refer to files in any other open bundle and in the built-in resources.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetRequests.h"
#include "platform/base/Asset.h"
#include "platform/base/OrderedMap.h"

namespace vuror::platform {

class AssetLibrary;
class FileSource;

class Bundle final : public Object {
public:
    /// The entry of the archive that lists its assets.
    static constexpr std::string_view kIndexFile = ".index";
    static constexpr int kFormat = 1;

    /// What closing does to the assets that were taken from the bundle.
    enum class Assets { Keep, Destroy };

    /// Null, with an error line, for a missing or malformed file.
    static Handle<Bundle> Open(const std::string& path);
    static std::shared_ptr<BundleRequest> OpenAsync(std::string path, BundleRequest::Listener listener = nullptr);
    /// In the order they were opened.
    static std::vector<Handle<Bundle>> AllOpen();
    /// The library of the open bundle that holds a file, else that of the built-in resources if they hold it.
    static AssetLibrary* LibraryHolding(std::string_view path);

    ~Bundle() override;

    /// The file's name.
    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }

    /// The content paths of its assets, in order.
    const std::vector<std::string>& assetNames() const { return assetPaths_; }
    /// An asset answers to its path, its file name, and its file name without the extension, in any letter case.
    bool Contains(std::string_view assetName) const;

    /// Null when there is no such asset, and with an error line when it is malformed. While the asset lives, asking
    /// this bundle again gives the same one.
    AssetRef<Asset> Load(std::string_view assetName);
    /// Null also for an asset of another class.
    template <class T>
    AssetRef<T> Load(std::string_view assetName) {
        return Load(assetName).template As<T>();
    }
    /// The request's asset is null when the bundle is closed before its turn.
    std::shared_ptr<AssetRequest> LoadAsync(std::string assetName);
    std::vector<AssetRef<Asset>> LoadAll();

    /// Closing twice is harmless.
    void Close(Assets assets);

private:
    Bundle(std::string name, std::shared_ptr<const FileSource> files);
    void DestroyNow() override { Close(Assets::Keep); }

    std::string name_;
    std::unique_ptr<AssetLibrary> library_;
    std::vector<std::string> assetPaths_;
    OrderedMap<std::string, std::string> pathsByName_;
};

}  // namespace vuror::platform

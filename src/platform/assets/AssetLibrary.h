#pragma once
// Turns the files of one source into assets, each once for as long as it lives. A bundle has one, and so have the
// built-in resources. It does not keep its assets referenced, and they outlive it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/assets/FileSource.h"
#include "platform/base/Asset.h"
#include "platform/base/Text.h"

namespace vuror::platform {

class AssetFile;

class AssetLibrary {
public:
    /// Finds the library that holds a file which this one lacks; null when none does.
    using Neighbours = std::function<AssetLibrary*(std::string_view path)>;

    /// What loading has shown about the files, for the packer.
    struct Findings {
        /// The other files that each file read or referred to.
        std::map<std::string, std::set<std::string>> uses;
        /// The results of scene bakers, by the path they are to be stored under.
        std::map<std::string, Bytes> baked;
    };

    explicit AssetLibrary(std::shared_ptr<const FileSource> files, Neighbours neighbours = nullptr);

    const FileSource& files() const { return *files_; }

    /// The asset at "path" or "path#part", here or at a neighbour. Throws ContentError.
    AssetRef<Asset> Load(std::string_view reference);
    /// Logs the fault and gives null.
    AssetRef<Asset> TryLoad(std::string_view reference);
    /// Here or at a neighbour; nothing when neither has it.
    std::optional<Bytes> TryRead(std::string_view path);

    /// Destroys every asset that was made from its files.
    void DestroyAssets();

    Findings& findings() { return findings_; }

private:
    AssetLibrary* HolderOf(std::string_view path);
    AssetRef<Asset> LoadHere(std::string_view path, std::string_view reference);
    AssetRef<Asset> RunLoader(AssetFile& file);
    void Remember(std::string reference, const AssetRef<Asset>& asset);
    AssetRef<Asset> Recall(std::string_view reference) const;

    std::shared_ptr<const FileSource> files_;
    Neighbours neighbours_;
    std::unordered_map<std::string, Handle<Asset>, TextHash, std::equal_to<>> byReference_;
    std::vector<Handle<Asset>> made_;
    Findings findings_;
};

}  // namespace vuror::platform

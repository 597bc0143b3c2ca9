/*
 * Serves assets from a single mounted file source through a library of its own. Mount builds an
 * index by lower-case name, LoadFirst uses it to try the candidates for a name in turn, and the
 * other lookups go by path. Mounting again replaces source, library and index together.
 */
#include "platform/assets/BuiltinResources.h"

#include <algorithm>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/ContentPath.h"

namespace vuror::platform {
namespace {

struct Mounted {
    std::shared_ptr<const FileSource> files;
    std::unique_ptr<AssetLibrary> library;
    std::vector<std::string> paths;
    /// By lower-case path, with and without the extension.
    OrderedMap<std::string, std::vector<std::string>> pathsByName;
};

}  // namespace

std::shared_ptr<const FileSource> BuiltinResources::Mount(std::shared_ptr<const FileSource> files) {
    // A null source is allowed and leaves no library and an empty index, so later lookups find
    // nothing.
    Mounted mounted{files};
    if (files) {
        mounted.library = std::make_unique<AssetLibrary>(files);
        mounted.paths = files->Paths();
        // Sorting also fixes the order of candidates that share a name: "icon.mat" is tried before
        // "icon.png", however the source lists them.
        std::ranges::sort(mounted.paths);
    }
    for (const std::string& path : mounted.paths) {
        // "UI/Icon.png" can be found as "ui/icon.png" and as "ui/icon".
        mounted.pathsByName[ToLower(path)].push_back(path);
        mounted.pathsByName[ToLower(content_path::WithoutExtension(path))].push_back(path);
    }
    // Returns the source that was mounted before, so a caller can put it back later.
    return std::exchange(Global<Mounted>(), std::move(mounted)).files;
}

AssetRef<Asset> BuiltinResources::Load(std::string_view path) {
    return Load<Asset>(path);
}

AssetRef<Asset> BuiltinResources::LoadFirst(std::string_view path, bool (*isWanted)(const AssetRef<Asset>&)) {
    Mounted& mounted = Global<Mounted>();
    const std::vector<std::string>* candidates = mounted.pathsByName.Find(ToLower(path));
    if (!candidates) return nullptr;
    for (const std::string& candidate : *candidates) {
        // Files without a loader are passed over here, since TryLoad would log an error for each.
        if (!AssetLoaders::Find(content_path::Extension(candidate))) continue;
        AssetRef<Asset> asset = mounted.library->TryLoad(candidate);
        // A candidate that failed to load arrives as null, so isWanted must cope with null.
        if (isWanted(asset)) return asset;
    }
    return nullptr;
}

std::vector<std::string> BuiltinResources::Paths(std::string_view prefix) {
    std::vector<std::string> paths = Global<Mounted>().paths;
    // Compares case exactly, unlike LoadFirst; an empty prefix keeps every path.
    std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(prefix); });
    return paths;
}

std::optional<Bytes> BuiltinResources::Read(std::string_view path) {
    AssetLibrary* library = LibraryHolding(path);
    return library ? library->TryRead(path) : std::nullopt;
}

AssetLibrary* BuiltinResources::LibraryHolding(std::string_view path) {
    const Mounted& mounted = Global<Mounted>();
    // The test for a null source must come first, as nothing may be mounted.
    return mounted.files && mounted.files->Contains(path) ? mounted.library.get() : nullptr;
}

}  // namespace vuror::platform

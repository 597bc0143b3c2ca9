#pragma once
// The files that ship with the client outside any bundle and are there from the first frame: shaders, the font, the
// start scene and the templates that the code names. Opening the package mounts them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Asset.h"

namespace vuror::platform {

class AssetLibrary;
class FileSource;

class BuiltinResources {
public:
    /// The font with the Chinese glyphs, which the packer copies in.
    static constexpr std::string_view kFontFile = "Fonts/Default.ttc";

    /// Replaces the files; null leaves none. Returns the ones that were mounted before.
    static std::shared_ptr<const FileSource> Mount(std::shared_ptr<const FileSource> files);

    /// By path, with or without the extension, in any letter case: "Prefab/Skill/SkillNode". Null when there is none,
    /// and with an error line when it is malformed. While the asset lives, asking again gives the same one.
    static AssetRef<Asset> Load(std::string_view path);
    /// The first file of that path which gives a T.
    template <class T>
    static AssetRef<T> Load(std::string_view path) {
        const auto isWanted = [](const AssetRef<Asset>& asset) { return static_cast<bool>(asset.template As<T>()); };
        return LoadFirst(path, isWanted).template As<T>();
    }

    /// The full paths that start with `prefix`, sorted.
    static std::vector<std::string> Paths(std::string_view prefix = {});
    /// The bytes of the file at a full path; nothing when there is none.
    static std::optional<Bytes> Read(std::string_view path);

    /// Their library when they hold the file at a full path, else null.
    static AssetLibrary* LibraryHolding(std::string_view path);

private:
    static AssetRef<Asset> LoadFirst(std::string_view path, bool (*isWanted)(const AssetRef<Asset>&));
};

}  // namespace vuror::platform

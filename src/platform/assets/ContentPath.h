#pragma once

// A content path names a file relative to the content folder, with "/" between folders: "art/heroes/Knight.glb".
// It stays the file's name inside its bundle, and is how one file refers to another.

#include <string>
#include <string_view>

namespace vuror::platform {

inline constexpr std::string_view kTemplateExtension = ".template";
inline constexpr std::string_view kSceneExtension = ".scene";
/// Added to a file's name, it names the file of that one's loading options.
inline constexpr std::string_view kSettingsExtension = ".settings";
/// Callers may append this to a bundle's path; it is not part of the file's name.
inline constexpr std::string_view kBundleSuffix = ".archive";

namespace content_path {

/// "art/Knight.glb" gives "Knight.glb".
std::string_view FileName(std::string_view path);
/// "art/Knight.glb" gives "Knight".
std::string_view Stem(std::string_view path);
/// "art/Knight.glb" gives "art/Knight".
std::string_view WithoutExtension(std::string_view path);
/// "art/Knight.GLB" gives ".glb".
std::string Extension(std::string_view path);
/// "art/Knight.glb" gives "art"; a file at the top gives "".
std::string_view Folder(std::string_view path);
/// "art/Knight.glb#Walk" gives "art/Knight.glb".
std::string_view WithoutPart(std::string_view reference);

/// What `reference` names when it is written in the file `from`. One that starts with "./" or "../" counts from that
/// file's folder, any other from the top of the content.
std::string Resolve(std::string_view from, std::string_view reference);

}  // namespace content_path
}  // namespace vuror::platform

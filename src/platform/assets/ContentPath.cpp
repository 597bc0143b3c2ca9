/*
 * Cuts content paths into parts and resolves references by their text alone, without touching the
 * disk. The functions that return a string_view give views of their argument, which must outlive
 * the result.
 */
#include "platform/assets/ContentPath.h"

#include <filesystem>

#include "platform/base/Text.h"

namespace vuror::platform::content_path {

std::string_view FileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view Stem(std::string_view path) {
    return FileName(WithoutExtension(path));
}

std::string_view WithoutExtension(std::string_view path) {
    // Whichever of "." and "/" comes last decides, so the dot in "art.v2/Knight" is not taken for
    // the start of an extension.
    const size_t mark = path.find_last_of("./");
    return mark == std::string_view::npos || path[mark] == '/' ? path : path.substr(0, mark);
}

std::string Extension(std::string_view path) {
    return ToLower(path.substr(WithoutExtension(path).size()));
}

std::string_view Folder(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string_view WithoutPart(std::string_view reference) {
    return reference.substr(0, reference.find('#'));
}

std::string Resolve(std::string_view from, std::string_view reference) {
    if (!reference.starts_with("./") && !reference.starts_with("../")) return std::string(reference);
    // Written in "scenes/Town.scene", "../art/Knight.glb" becomes "scenes/../art/Knight.glb" and
    // then "art/Knight.glb".
    return (std::filesystem::path(Folder(from)) / reference).lexically_normal().generic_string();
}

}  // namespace vuror::platform::content_path

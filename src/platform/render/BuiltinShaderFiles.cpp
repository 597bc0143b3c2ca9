/*
 * Holds the shader files in a constant table, filled in by an included list, and finds a text by
 * comparing names exactly, one after another.
 */
#include "platform/render/BuiltinShaderFiles.h"

#include <algorithm>

namespace vuror::platform {
namespace {

constexpr BuiltinShaderFile kFiles[] = {
#include "BuiltinShaderFiles.inc"
};

}  // namespace

std::span<const BuiltinShaderFile> BuiltinShaderFiles() {
    return kFiles;
}

std::string_view BuiltinShaderText(std::string_view name) {
    const auto* file = std::find_if(std::begin(kFiles), std::end(kFiles), [&](auto& f) { return f.name == name; });
    return file == std::end(kFiles) ? std::string_view() : file->text;
}

}  // namespace vuror::platform

#pragma once

// The files of builtin/shaders, which the build compiles into the program so that drawing needs no package.

#include <span>
#include <string_view>

namespace vuror::platform {

struct BuiltinShaderFile {
    std::string_view name;
    std::string_view text;
};

std::span<const BuiltinShaderFile> BuiltinShaderFiles();
/// By file name without the folder; empty when there is none.
std::string_view BuiltinShaderText(std::string_view name);

}  // namespace vuror::platform

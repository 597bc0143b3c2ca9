#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Asset.h"
#include "platform/render/ShaderSource.h"
#include "platform/render/device/DeviceResource.h"

namespace vuror::platform {

/// The built-in shaders that the platform itself asks for; docs/formats/render.md lists them all.
struct ShaderNames {
    static constexpr std::string_view kLit = "Lit";
    static constexpr std::string_view kLitCutout = "Lit/Cutout";
    static constexpr std::string_view kLitTransparent = "Lit/Transparent";
    static constexpr std::string_view kUnlit = "Unlit";
    static constexpr std::string_view kUnlitTransparent = "Unlit/Transparent";
    static constexpr std::string_view kAdditive = "Mobile/Particles/Additive";
    static constexpr std::string_view kBlendedEffect = "Effects/Blended";
    static constexpr std::string_view kUi = "UI/Plain";
    static constexpr std::string_view kUiText = "UI/Text";
};

/// A way to draw, with the properties that a material may set; an asset, named as its source says.
class Shader final : public Asset {
public:
    explicit Shader(ShaderSource source) : source_(std::move(source)) {}

    /// Makes a shader that `Find` knows for as long as it lives. Throws std::runtime_error with the reason.
    static AssetRef<Shader> Parse(std::string_view text);
    /// A built-in shader or a parsed one; null when there is none. One name always gives the same asset.
    static AssetRef<Shader> Find(std::string_view name);
    static std::vector<std::string> BuiltinNames();

    const ShaderSource& source() const { return source_; }
    const ShaderProperty* FindProperty(std::string_view name) const;
    const DeviceResource& resource() const { return resource_; }

private:
    ShaderSource source_;
    DeviceResource resource_;
};

}  // namespace vuror::platform

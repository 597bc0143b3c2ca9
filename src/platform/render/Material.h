#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace vuror::platform {

/// A shader with values for its properties; an asset. Values are kept by name whether or not the shader knows them, so
/// they outlast a change of shader. One that was never set reads as the shader's default, or else as zero.
///
///     auto glow = MakeAsset<Material>("glow", Shader::Find(ShaderNames::kAdditive));
class Material final : public Asset {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    /// Without a shader it draws nothing.
    explicit Material(AssetRef<Shader> shader = nullptr) : shader_(std::move(shader)) {}

    /// The shared material of a built-in shader with its defaults. Do not change it.
    static AssetRef<Material> Stock(std::string_view shaderName);
    AssetRef<Material> Copy() const;

    const AssetRef<Shader>& shader() const { return shader_; }
    void SetShader(AssetRef<Shader> shader) { shader_ = std::move(shader); }
    /// Whether the shader has it.
    bool HasProperty(std::string_view name) const;

    /// The shader's, until it is set. A negative queue goes back to the shader's.
    int renderQueue() const;
    void SetRenderQueue(int queue) { queue_ = queue; }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value) { Slot(name).value = value; }
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }

    AssetRef<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, AssetRef<Texture> texture) { Slot(name).texture = std::move(texture); }
    Vec2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);

    Color color() const { return GetColor(kColor); }
    void SetColor(Color value) { SetColor(kColor, value); }
    AssetRef<Texture> mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(AssetRef<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    /// Whether a solid shader is blending because the colour's alpha is below 1.
    bool isFading() const;
    /// For the device. The value of a texture property is its scale and offset.
    Vec4 ValueFor(const ShaderProperty& property) const;
    const Texture* TextureFor(const ShaderProperty& property) const;

private:
    struct Property {
        std::string name;
        std::optional<Vec4> value;
        AssetRef<Texture> texture;
    };

    const Property* Find(std::string_view name) const;
    Property& Slot(std::string_view name);
    Vec4 Tiling(std::string_view name) const;

    AssetRef<Shader> shader_;
    std::vector<Property> properties_;
    int queue_ = -1;
};

}  // namespace vuror::platform

/*
 * Turns asset files into textures, sprites, materials, shaders and fonts. `AddRenderLoaders` ties
 * each loader to its file extensions; a loader reads the bytes or JSON of its `AssetFile` and
 * loads the assets named there through the same file. Values left out fall back through `ValueOr`,
 * but a sprite without a texture or a material without a shader throws.
 */
#include "platform/render/RenderLoaders.h"

#include <stdexcept>

#include "platform/assets/AssetLoaders.h"
#include "platform/base/ValueConversion.h"
#include "platform/render/Font.h"
#include "platform/render/SpriteRenderer.h"

namespace vuror::platform {
namespace {

template <class T>
T ValueOr(const Value& value, T fallback) {
    return value.isNull() ? fallback : value.As<T>();
}

AssetRef<Asset> LoadTexture(AssetFile& file) {
    const AssetRef<Texture> texture = Texture::Decode(file.name(), file.bytes());
    const Value settings = file.Settings();
    const TextureSampling usual = texture->sampling();
    // Each setting falls back on its own, so giving just a filter keeps the texture's usual wrap
    // and mipmaps.
    texture->SetSampling({ValueOr(settings["filter"], usual.filter), ValueOr(settings["wrap"], usual.wrap),
                          ValueOr(settings["mipmaps"], usual.mipmaps)});
    return texture;
}

AssetRef<Asset> LoadSprite(AssetFile& file) {
    const Value json = file.Json();
    const AssetRef<Texture> texture = file.Load<Texture>(json["texture"]);
    if (!texture) throw std::runtime_error("the sprite has no texture");
    // Given as x, y, width and height in pixels; the whole texture when left out. The check above
    // must come first, as the size is read from the texture.
    const Vec4 area = ValueOr(json["area"], Vec4(0, 0, texture->width(), texture->height()));
    return MakeAsset<SpriteImage>(file.name(), texture, Rect{area.x, area.y, area.z, area.w},
                                  ValueOr(json["pivot"], Vec2(0.5f)),
                                  ValueOr(json["pixelsPerUnit"], SpriteImage::kDefaultPixelsPerUnit));
}

// The form of the value picks the kind of property: a number is a float, a map is a texture with
// its scale and offset, and the rest is read as a color.
void ReadProperty(Material& material, const std::string& name, const Value& value, AssetFile& file) {
    if (value.isNumber()) return material.SetFloat(name, value.As<float>());
    if (!value.isMap()) return material.SetColor(name, value.As<Color>());
    material.SetTexture(name, file.Load<Texture>(value["asset"]));
    material.SetTextureScale(name, ValueOr(value["scale"], Vec2(1)));
    material.SetTextureOffset(name, ValueOr(value["offset"], Vec2(0)));
}

AssetRef<Asset> LoadMaterial(AssetFile& file) {
    const Value json = file.Json();
    const Value named = json["shader"];
    // A text is the name of a shader to find; another value is taken as a reference to a shader
    // asset.
    const AssetRef<Shader> shader = named.isText() ? Shader::Find(named.text()) : file.Load<Shader>(named);
    if (!shader) throw std::runtime_error(fmt::format("there is no shader \"{}\"", named.ToText()));

    const AssetRef<Material> material = MakeAsset<Material>(file.name(), shader);
    material->SetRenderQueue(ValueOr(json["queue"], -1));
    // A material may leave its properties out and keep what it was made with.
    if (const Value properties = json["properties"]; !properties.isNull()) {
        for (const auto& [name, value] : properties.map()) ReadProperty(*material, name, value, file);
    }
    return material;
}

AssetRef<Asset> LoadShader(AssetFile& file) {
    return Shader::Parse(file.bytes());
}

AssetRef<Asset> LoadFont(AssetFile& file) {
    return MakeAsset<Font>(file.name(), file.bytes());
}

}  // namespace

void AddRenderLoaders() {
    for (const char* extension : {".png", ".jpg", ".jpeg"}) AssetLoaders::Add(extension, LoadTexture);
    for (const char* extension : {".ttf", ".ttc", ".otf"}) AssetLoaders::Add(extension, LoadFont);
    AssetLoaders::Add(".sprite", LoadSprite);
    AssetLoaders::Add(".mat", LoadMaterial);
    AssetLoaders::Add(".shader", LoadShader);
}

}  // namespace vuror::platform

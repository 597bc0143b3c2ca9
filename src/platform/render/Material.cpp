/*
 * Keeps property values by name over a shader that may be missing or replaced. The setters go
 * through Slot, which finds or adds an entry, and the getters through Find, which never adds one.
 * An entry can hold a texture, a vector or both, so having an entry does not mean that its vector
 * was set. For a texture name the vector is the tiling: scale in x and y, offset in z and w.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <map>

namespace vuror::platform {
namespace {

// One shared material per shader name. The transparent comparison lets Stock look up a string_view
// without building a string.
struct StockMaterials {
    std::map<std::string, AssetRef<Material>, std::less<>> byShader;
};

}  // namespace

AssetRef<Material> Material::Stock(std::string_view shaderName) {
    auto& made = Global<StockMaterials>().byShader;
    // An entry whose reference is empty counts as missing and is filled again.
    if (const auto found = made.find(shaderName); found != made.end() && found->second) return found->second;
    return made[std::string(shaderName)] = MakeAsset<Material>(std::string(shaderName), Shader::Find(shaderName));
}

// The copy has its own list of values but refers to the same shader and textures, so setting a
// property on it leaves the original alone.
AssetRef<Material> Material::Copy() const {
    AssetRef<Material> copy = MakeAsset<Material>(name(), shader_);
    copy->properties_ = properties_;
    copy->queue_ = queue_;
    return copy;
}

bool Material::HasProperty(std::string_view name) const {
    return shader_ && shader_->FindProperty(name);
}

// Any queue from 0 up overrides the shader's; a negative one means unset. Without a shader the
// solid queue is the answer.
int Material::renderQueue() const {
    if (queue_ >= 0) return queue_;
    return shader_ ? shader_->source().queue : DrawQueue::kSolid;
}

Vec4 Material::GetVector(std::string_view name) const {
    // An entry made by SetTexture alone has no value, so the lookup goes on to the shader's
    // default.
    if (const Property* property = Find(name); property && property->value) return *property->value;
    const ShaderProperty* declared = shader_ ? shader_->FindProperty(name) : nullptr;
    return declared ? declared->value : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

AssetRef<Texture> Material::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    return Tiling(name);
}

// Scale and offset share one vector, so the other half is read back first. On an unset texture, a
// scale of (2, 2) stores (2, 2, 0, 0).
void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    SetVector(name, Vec4(scale, GetTextureOffset(name)));
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const Vec4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    SetVector(name, Vec4(GetTextureScale(name), offset));
}

bool Material::isFading() const {
    return shader_ && shader_->source().fadesWithColor && color().a < 1;
}

Vec4 Material::ValueFor(const ShaderProperty& property) const {
    const Property* own = Find(property.name);
    return own && own->value ? *own->value : property.value;
}

const Texture* Material::TextureFor(const ShaderProperty& property) const {
    const Property* own = Find(property.name);
    return own ? own->texture.get() : nullptr;
}

// The pointer leads into properties_, so it is good only until Slot adds an entry or the list is
// replaced.
const Material::Property* Material::Find(std::string_view name) const {
    const auto found = std::find_if(properties_.begin(), properties_.end(), [&](auto& p) { return p.name == name; });
    return found == properties_.end() ? nullptr : &*found;
}

// Searching before adding keeps names unique, which Find relies on as it stops at the first match.
// Adding may move the entries, so the reference must not be kept.
Material::Property& Material::Slot(std::string_view name) {
    for (Property& property : properties_) {
        if (property.name == name) return property;
    }
    return properties_.emplace_back(Property{std::string(name)});
}

// Unset tiling reads as scale 1 and offset 0; unlike GetVector, this does not ask for the shader's
// default.
Vec4 Material::Tiling(std::string_view name) const {
    const Property* property = Find(name);
    return property && property->value ? *property->value : Vec4(1, 1, 0, 0);
}

}  // namespace vuror::platform

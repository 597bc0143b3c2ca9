/*
 * Lets a sheet be set up from either a texture or a material, with each getter deriving the
 * missing one from the other.
 */
#include "platform/ui/PictureSheet.h"

#include "platform/render/Material.h"

namespace vuror::platform {

AssetRef<Material> PictureSheet::material() const {
    if (!material_ && texture_) {
        material_ = MakeAsset<Material>(texture_->name(), Shader::Find(ShaderNames::kUi));
        material_->SetMainTexture(texture_);
    }
    return material_;
}

AssetRef<Texture> PictureSheet::texture() const {
    return texture_ || !material_ ? texture_ : material_->mainTexture();
}

Rect PictureSheet::UvOf(Vec4 pixels) const {
    const AssetRef<Texture> image = texture();
    if (!image) return {};
    const Vec2 size{image->width(), image->height()};
    // Pixel rows count down while v counts up: (10, 20, 30, 40) in a 100 by 200 texture gives
    // (0.1, 0.7, 0.3, 0.2).
    return {pixels.x / size.x, 1 - (pixels.y + pixels.w) / size.y, pixels.z / size.x, pixels.w / size.y};
}

}  // namespace vuror::platform

/*
 * Draws a rectangle of a texture as a quad that is built once, in the image's constructor, and
 * shared by the renderers that show that image. Each renderer adds its own matrix, tint and
 * material, and passes the texture with the call, so the material need not hold it.
 */
#include "platform/render/SpriteRenderer.h"

#include <stdexcept>

namespace vuror::platform {

SpriteImage::SpriteImage(AssetRef<Texture> texture, Rect area, Vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)) {
    // Written as a negated comparison so that NaN is refused too.
    if (!texture_ || !(pixelsPerUnit > 0)) throw std::invalid_argument("a sprite needs a texture and a scale above 0");
    const Vec2 size = Vec2(area.width, area.height) / pixelsPerUnit;
    const Vec2 texel = 1.0f / Vec2(texture_->width(), texture_->height());
    // An area of 200 by 100 pixels at 100 per unit with a centred pivot spans -1 to 1 across and
    // -0.5 to 0.5 up.
    quad_.Edit().AddRect({-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
                         {area.x * texel.x, area.y * texel.y, area.width * texel.x, area.height * texel.y}, kWhite);
}

Bounds SpriteRenderer::bounds() const {
    return (sprite_ ? sprite_->quad().bounds() : Bounds{}).Transformed(transform().localToWorld());
}

void SpriteRenderer::Submit(const Camera&, std::vector<DrawCall>& calls) {
    if (!sprite_ || !sprite_->texture()) return;
    calls.push_back({.geometry = &sprite_->quad(),
                     .material = DrawnMaterial(),
                     .matrix = transform().localToWorld(),
                     .mainTexture = sprite_->texture().get(),
                     .tint = color_});
}

AssetRef<Material> SpriteRenderer::defaultMaterial() const {
    return Material::Stock(ShaderNames::kUnlitTransparent);
}

}  // namespace vuror::platform

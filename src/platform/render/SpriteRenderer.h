#pragma once

#include "platform/render/Renderer.h"

namespace vuror::platform {

/// A piece of a texture with a size in the world; an asset.
class SpriteImage final : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    /// `area` is in pixels from the bottom left; `pivot`, in fractions of it, is where the object's origin lies.
    SpriteImage(AssetRef<Texture> texture, Rect area, Vec2 pivot = {0.5f, 0.5f},
                float pixelsPerUnit = kDefaultPixelsPerUnit);

    const AssetRef<Texture>& texture() const { return texture_; }
    const GeometryBuffer& quad() const { return quad_; }

private:
    AssetRef<Texture> texture_;
    GeometryBuffer quad_;
};

/// Draws a tinted sprite in its object's x-y plane, seen from both sides.
class SpriteRenderer final : public Renderer {
public:
    const AssetRef<SpriteImage>& sprite() const { return sprite_; }
    void SetSprite(AssetRef<SpriteImage> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    Bounds bounds() const override;

private:
    void Submit(const Camera& camera, std::vector<DrawCall>& calls) override;
    AssetRef<Material> defaultMaterial() const override;

    AssetRef<SpriteImage> sprite_;
    Color color_ = kWhite;
};

}  // namespace vuror::platform

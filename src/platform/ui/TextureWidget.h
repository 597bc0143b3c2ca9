#pragma once
// A widget that shows a whole texture, such as a portrait or what a camera sees. With no texture it shows nothing.

#include "platform/ui/PictureWidget.h"

namespace vuror::platform {

class TextureWidget : public PictureWidget {
public:
    const AssetRef<Texture>& mainTexture() const { return texture_; }
    void SetMainTexture(AssetRef<Texture> texture) { Change(texture_, std::move(texture)); }
    /// In place of the plain one.
    const AssetRef<Material>& material() const { return material_; }
    void SetMaterial(AssetRef<Material> material) { Change(material_, std::move(material)); }
    /// The left, top, right and bottom margins, in pixels, that slicing does not stretch.
    Vec4 border() const { return border_; }
    void SetBorder(Vec4 border) { Change(border_, border); }

private:
    std::optional<Picture> picture() const override;
    UiPaint paint() const override;

    AssetRef<Texture> texture_;
    AssetRef<Material> material_;
    Vec4 border_;
};

}  // namespace vuror::platform

#include "platform/ui/Sprite.h"

#include "platform/render/Material.h"
#include "platform/ui/Atlas.h"

namespace vuror::platform {

void Sprite::SetAtlas(Handle<Atlas> atlas) {
    Change(atlas_, AssetRef<Atlas>(atlas));
}

std::optional<PictureWidget::Picture> Sprite::picture() const {
    if (!atlas_) return spriteName_.empty() ? std::optional(Picture{}) : std::nullopt;
    const Atlas& atlas = atlas_->effective();
    const AtlasSprite* sprite = atlas.sprites.Find(spriteName_);
    if (!sprite) return std::nullopt;
    // Half a pixel in from each edge, or filtering would blend in the neighbours when the sprite is enlarged.
    const Vec4 inset = sprite->rect + Vec4{0.5f, 0.5f, -1, -1};
    return Picture{atlas.UvOf(inset), {sprite->rect.z, sprite->rect.w}, sprite->border};
}

UiPaint Sprite::paint() const {
    if (!atlas_) return {MaterialOr(nullptr), nullptr};
    const Atlas& atlas = atlas_->effective();
    const Handle<Texture> texture = atlas.texture().handle();
    if (!texture) return {};
    return {MaterialOr(atlas.material().handle()), texture, atlas.rawHandle().bits()};
}

}  // namespace vuror::platform

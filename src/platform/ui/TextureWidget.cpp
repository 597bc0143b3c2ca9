#include "platform/ui/TextureWidget.h"

#include "platform/render/Material.h"

namespace vuror::platform {

std::optional<PictureWidget::Picture> TextureWidget::picture() const {
    if (!texture_) return material_ ? std::optional(Picture{}) : std::nullopt;
    // Half a pixel in from each edge, or a repeating texture would show a seam of its opposite edge.
    const Vec2 size{texture_->width(), texture_->height()};
    const Vec2 pixel = 1.0f / size;
    return Picture{{pixel.x / 2, pixel.y / 2, 1 - pixel.x, 1 - pixel.y}, size, border_};
}

UiPaint TextureWidget::paint() const {
    if (!texture_ && !material_) return {};
    // Loading another image into the texture may change its size.
    const uint64_t size = texture_ ? static_cast<uint64_t>(texture_->width()) << 32 | texture_->height() : 0;
    return {MaterialOr(material_.handle()), texture_.handle(), size};
}

}  // namespace vuror::platform

/*
 * Measures text and builds glyph quads the same way for a bitmap font and an outline font. The
 * constructor leaves at most one of the two pointers set, and the other methods choose their path
 * by it. Sizes and pen positions are in UI units; only the outline path of `Quad` goes through
 * pixels.
 */
#include "platform/ui/text/Typeface.h"

#include "platform/render/Font.h"
#include "platform/render/Material.h"
#include "platform/ui/BitmapFont.h"

namespace vuror::platform {
namespace {

/// The width, in line heights, of a space that a bitmap font lacks.
constexpr float kSpaceWidth = 0.3f;

}  // namespace

// A bitmap font overrides `outline`, even when its effective font has no dynamic font. `outline_`
// is then null and the glyphs come from the bitmap.
Typeface::Typeface(const BitmapFont* bitmap, Font* outline) : outline_(outline) {
    if (bitmap) {
        const BitmapFont& effective = bitmap->effective();
        outline_ = effective.dynamicFont.get();
        if (!outline_) bitmap_ = &effective;
    }
    if (!bitmap_ && !outline_) outline_ = Font::Default().get();
}

RawHandle Typeface::identity() const {
    if (bitmap_) return bitmap_->rawHandle();
    return outline_ ? outline_->rawHandle() : RawHandle{};
}

UiPaint Typeface::paint() const {
    if (bitmap_) {
        const Handle<Texture> texture = bitmap_->texture().handle();
        return texture ? UiPaint{bitmap_->material().handle(), texture, identity().bits()} : UiPaint{};
    }
    if (!outline_) return {};
    return {UiPaint::textMaterial(), outline_->texture().handle(), static_cast<uint64_t>(outline_->revision())};
}

float Typeface::LineHeight(int size) const {
    return outline_ ? std::ceil(outline_->Metrics(size).height()) : static_cast<float>(size);
}

float Typeface::Advance(char32_t character, int size) const {
    if (outline_) return outline_->Advance(character, size);
    if (const BitmapGlyph* glyph = FindGlyph(character)) {
        // A glyph with no advance of its own moves the pen by its width: at size 20 with a line
        // height of 40, a width of 30 gives 15.
        return (glyph->advance != 0 ? glyph->advance : glyph->rect.z) * BitmapScale(size);
    }
    return character == U' ' ? kSpaceWidth * static_cast<float>(size) : 0;
}

std::optional<UiQuad> Typeface::Quad(char32_t character, int size, Vec2 pen, float pixelsPerUnit) const {
    if (const BitmapGlyph* glyph = FindGlyph(character)) {
        const Vec2 offset = glyph->offset * BitmapScale(size);
        const Vec2 extent = Vec2{glyph->rect.z, glyph->rect.w} * BitmapScale(size);
        // The offset counts down from the top of the line and the box starts at its lower edge, so
        // the height is subtracted too.
        const Rect box{pen.x + offset.x, pen.y - offset.y - extent.y, extent.x, extent.y};
        return UiQuad::Of(box, bitmap_->UvOf(glyph->rect), kWhite);
    }
    if (!outline_) return std::nullopt;

    // Size 20 at 1.5 pixels per unit asks for a 30 pixel glyph, and `unit` then scales it back by
    // 20/30. The lower bound of 1 keeps that division from meeting zero.
    const int pixelSize = Clamp(RoundToInt(static_cast<float>(size) * pixelsPerUnit), 1, Font::kMaxSize);
    const Glyph glyph = outline_->GetGlyph(character, pixelSize);
    if (glyph.box.width <= 0) return std::nullopt;
    const float unit = static_cast<float>(size) / static_cast<float>(pixelSize);
    const Vec2 baseline{pen.x, pen.y - outline_->Metrics(size).ascent};
    // Snaps the corner to whole pixels: at 2 pixels per unit, 10.3 becomes 10.5. `pixelsPerUnit`
    // must not be 0.
    const Vec2 corner = glm::round((baseline + Vec2{glyph.box.x, glyph.box.y} * unit) * pixelsPerUnit) / pixelsPerUnit;
    return UiQuad::Of({corner.x, corner.y, glyph.box.width * unit, glyph.box.height * unit}, glyph.uv, kWhite);
}

const BitmapGlyph* Typeface::FindGlyph(char32_t character) const {
    return bitmap_ ? bitmap_->glyphs.Find(EncodeUtf8({&character, 1})) : nullptr;
}

// Needs `bitmap_`; callers get here only after `FindGlyph` has found a glyph, which implies it.
float Typeface::BitmapScale(int size) const {
    return static_cast<float>(size) / std::max(bitmap_->lineHeight, 1.0f);
}

}  // namespace vuror::platform

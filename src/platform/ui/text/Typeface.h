#pragma once
// A bitmap font or an outline font behind one face, measured in UI units. A short-lived view: do not store it.

#include <optional>

#include "platform/ui/Widget.h"

namespace vuror::platform {

class BitmapFont;
class Font;
struct BitmapGlyph;

class Typeface {
public:
    /// Either may be null; with neither it is the default font.
    Typeface(const BitmapFont* bitmap, Font* outline);

    /// Tells one font from another.
    RawHandle identity() const;
    UiPaint paint() const;

    float LineHeight(int size) const;
    float Advance(char32_t character, int size) const;
    /// The glyph for a pen at the top of its line. An outline glyph is drawn at the screen's own resolution.
    std::optional<UiQuad> Quad(char32_t character, int size, Vec2 pen, float pixelsPerUnit) const;

private:
    const BitmapGlyph* FindGlyph(char32_t character) const;
    float BitmapScale(int size) const;

    const BitmapFont* bitmap_ = nullptr;
    Font* outline_ = nullptr;
};

}  // namespace vuror::platform

#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture.h"

namespace vuror::platform {

/// Sizes are pixels, and y is up.
struct Glyph {
    /// Where its picture goes, from the pen on the baseline. Empty for a blank.
    Rect box;
    /// Where that picture is in the font's texture.
    Rect uv;
    float advance = 0;
};

struct LineMetrics {
    /// From the baseline up to the top of the line, and down to its bottom. Both are positive.
    float ascent = 0;
    float descent = 0;

    float height() const { return ascent + descent; }
};

/// An outline font whose glyphs are drawn on demand into one alpha texture; an asset. It works on the null device too.
class Font final : public Asset {
public:
    static constexpr int kMaxSize = 256;

    /// From a TrueType or OpenType file. Throws std::runtime_error when it is none.
    explicit Font(Bytes file);
    ~Font() override;

    /// The package's "Fonts/Default", or else the system's copy of it. It has the Chinese glyphs. Null, with one error
    /// line, when there is neither.
    static AssetRef<Font> Default();

    /// `size` is the height of an em, clamped to 1…kMaxSize. A character that the font lacks gives its box.
    Glyph GetGlyph(char32_t character, int size);
    /// The same as the glyph's, without drawing it.
    float Advance(char32_t character, int size);
    LineMetrics Metrics(int size) const;

    /// Draw it with `ShaderNames::kUiText`.
    const AssetRef<Texture>& texture();
    /// Rises when the texture was full and has been wiped. Every `uv` from before is then wrong: lay the text out
    /// again.
    int revision() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vuror::platform

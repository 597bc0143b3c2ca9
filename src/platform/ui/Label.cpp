/*
 * Lays out text and turns it into coloured quads. `layout` does the costly part on demand and
 * keeps the result until `MarkChanged` drops it or the typeface resolves to another font.
 * `Measure`, `printedSize` and the drawing all read that one layout, so the measured size and the
 * glyphs agree. Drawing adds glyphs first, and the effect then works on the finished quads.
 */
#include "platform/ui/Label.h"

#include <bit>
#include <span>

#include "platform/render/Font.h"
#include "platform/ui/BitmapFont.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/Typeface.h"

namespace vuror::platform {
namespace {

constexpr char32_t kCaret = U'|';
constexpr std::array<Vec2, 1> kShadowOffsets{{{1, -1}}};
// The diagonals use 0.7 so that all eight copies lie about one unit away, as the length of (0.7,
// 0.7) is 0.99.
constexpr std::array<Vec2, 8> kOutlineOffsets{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {-0.7f, -0.7f}}};

}  // namespace

Label::Label() = default;
Label::~Label() = default;

void Label::SetBitmapFont(Handle<BitmapFont> font) {
    Change(bitmapFont_, AssetRef<BitmapFont>(font));
}

void Label::SetFontSize(int size) {
    Change(fontSize_, Clamp(size, 1, Font::kMaxSize));
}

Vec2 Label::printedSize() const {
    return layout().size;
}

int Label::lineCount() const {
    return static_cast<int>(layout().lines.size());
}

float Label::WidthOf(std::u32string_view characters) const {
    const Typeface face = typeface();
    float width = 0;
    for (const char32_t character : characters) {
        // Spacing is added after the last character too: three characters of width 10 with a
        // spacing of 2 give 36.
        width += face.Advance(character, fontSize_) + static_cast<float>(letterSpacing_);
    }
    return width;
}

void Label::OnEnabled() {
    Widget::OnEnabled();
    // Finds the root when the label is enabled, as `pixelsPerUnit` falls back to 1 without one.
    OnParentChanged();
}

void Label::OnParentChanged() {
    root_ = object().GetComponentInParent<UiRoot>();
}

void Label::MarkChanged() {
    Widget::MarkChanged();
    layout_.reset();
}

Typeface Label::typeface() const {
    return {bitmapFont_.get(), font_.get()};
}

float Label::pixelsPerUnit() const {
    return root_ ? root_->pixelsPerUnit() : 1;
}

const TextLayout& Label::layout() const {
    const Typeface face = typeface();
    if (layout_ && layoutFont_ == face.identity()) return *layout_;

    TextLayout::Settings settings;
    settings.fontSize = fontSize_;
    settings.letterSpacing = static_cast<float>(letterSpacing_);
    settings.lineSpacing = static_cast<float>(lineSpacing_);
    settings.maxLines = maxLines_;
    if (requestedSize()) settings.room = *requestedSize();
    // Lifts the limit on height alone; lines still wrap at the requested width.
    if (overflow_ == Overflow::GrowHeight) settings.room.y = TextLayout::kUnlimited;

    StyledText styled = markup_ ? ParseMarkup(text_) : PlainText(text_);
    // Without a requested size there is nothing to shrink into, so such a label takes the `Wrap`
    // path whatever its overflow mode.
    const bool shrinks = requestedSize() && overflow_ == Overflow::Shrink;
    layout_ = std::make_unique<TextLayout>(shrinks ? TextLayout::Shrink(std::move(styled), face, settings)
                                                   : TextLayout::Wrap(std::move(styled), face, settings));
    layoutFont_ = face.identity();
    return *layout_;
}

Vec2 Label::Measure() const {
    // Rounded up to whole units, so a text 103.2 wide gets 104 and still fits.
    if (!requestedSize()) return glm::ceil(printedSize());
    if (overflow_ == Overflow::GrowHeight) return {requestedSize()->x, std::ceil(printedSize().y)};
    return *requestedSize();
}

UiPaint Label::paint() const {
    UiPaint paint = typeface().paint();
    // Glyphs are drawn at the screen's resolution, so a resize calls for new ones.
    paint.revision ^= uint64_t{std::bit_cast<uint32_t>(pixelsPerUnit())} << 32;
    return paint;
}

void Label::AddQuads(std::vector<UiQuad>& quads) const {
    AddGlyphs(quads);
    AddEffect(quads);
}

void Label::AddGlyphs(std::vector<UiQuad>& quads) const {
    const Typeface face = typeface();
    const TextLayout& laid = layout();
    const Rect rect = localRect();
    const float density = pixelsPerUnit();
    // `Left`, `Center` and `Right` are 1, 2 and 3 in the enum, which gives 0, 0.5 and 1 as the
    // share of free width to the left of a line. Reordering the enum would break this.
    const float across =
        alignment_ == Alignment::ByPivot ? pivotFraction().x : static_cast<float>(static_cast<int>(alignment_) - 1) / 2;
    const auto add = [&](char32_t character, Vec2 pen, Color color) {
        // Uses the size from the layout, which `Shrink` may have made smaller than `fontSize_`.
        std::optional<UiQuad> quad = face.Quad(character, laid.fontSize, pen, density);
        if (quad) quads.push_back({quad->corners, quad->uvs, color});
    };

    // Here y goes up, and the pivot shares out the free height. With a text 40 high in a rectangle
    // from 0 to 100, the first line's top is at 40, 70 or 100 for a pivot of 0, 0.5 or 1.
    float top = rect.y + laid.size.y + (rect.height - laid.size.y) * pivotFraction().y;
    for (const TextLayout::Line& line : laid.lines) {
        Vec2 pen{rect.x + (rect.width - line.width) * across, top};
        // Runs one step past the last character so that a caret can stand at the line's end; the
        // break comes before that index is read.
        for (size_t i = line.begin; i <= line.end; ++i) {
            // The caret is centred on the pen and does not move it, so showing it leaves the text
            // in place.
            if (caret_ == i) add(kCaret, pen - Vec2{face.Advance(kCaret, laid.fontSize) / 2, 0}, drawnColor());
            if (i == line.end) break;
            const StyledCharacter& styled = laid.text[i];
            add(styled.character, pen, styled.color.value_or(drawnColor()));
            pen.x += face.Advance(styled.character, laid.fontSize) + static_cast<float>(letterSpacing_);
        }
        top -= laid.lineHeight + static_cast<float>(lineSpacing_);
    }
}

/// Puts shifted copies of the glyphs behind them.
void Label::AddEffect(std::vector<UiQuad>& quads) const {
    if (effect_ == Effect::None) return;
    // Emptying the list lets the copies go in first and the glyphs last, on top. A shadow doubles
    // the number of quads; an outline makes it nine times as large.
    const std::vector<UiQuad> glyphs = std::exchange(quads, {});
    const auto offsets = effect_ == Effect::Shadow ? std::span<const Vec2>(kShadowOffsets) : kOutlineOffsets;
    for (const Vec2& offset : offsets) {
        for (UiQuad copy : glyphs) {
            for (Vec2& corner : copy.corners) corner += offset * effectDistance_;
            // Replaces the glyph's own colour, including one set by markup.
            copy.color = effectColor_;
            quads.push_back(copy);
        }
    }
    quads.insert(quads.end(), glyphs.begin(), glyphs.end());
}

}  // namespace vuror::platform

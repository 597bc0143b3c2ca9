#pragma once
// A widget that shows text in a bitmap font, an outline font or the default font. Without a size it is as large as its
// text; with one it wraps at its width. `text/Markup.h` lists the markup.

#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace vuror::platform {

class BitmapFont;
class Font;
class Typeface;
class UiRoot;
struct TextLayout;

class Label : public Widget {
public:
    enum class Alignment { ByPivot, Left, Center, Right };
    /// What a label with a size does with text that is too long for it.
    enum class Overflow { Shrink, Cut, GrowHeight };
    enum class Effect { None, Shadow, Outline };

    Label();
    ~Label() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }
    bool markup() const { return markup_; }
    void SetMarkup(bool markup) { Change(markup_, markup); }

    /// It wins over `font`.
    Handle<BitmapFont> bitmapFont() const { return bitmapFont_.handle(); }
    void SetBitmapFont(Handle<BitmapFont> font);
    const AssetRef<Font>& font() const { return font_; }
    void SetFont(AssetRef<Font> font) { Change(font_, std::move(font)); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    int letterSpacing() const { return letterSpacing_; }
    void SetLetterSpacing(int spacing) { Change(letterSpacing_, spacing); }
    int lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(int spacing) { Change(lineSpacing_, spacing); }

    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { Change(alignment_, alignment); }
    Overflow overflow() const { return overflow_; }
    void SetOverflow(Overflow overflow) { Change(overflow_, overflow); }
    /// 0 sets no limit.
    int maxLines() const { return maxLines_; }
    void SetMaxLines(int lines) { Change(maxLines_, lines); }

    Effect effect() const { return effect_; }
    void SetEffect(Effect effect) { Change(effect_, effect); }
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color color) { Change(effectColor_, color); }
    float effectDistance() const { return effectDistance_; }
    void SetEffectDistance(float distance) { Change(effectDistance_, distance); }

    /// The size of the text as it is laid out.
    Vec2 printedSize() const;
    int lineCount() const;
    /// The width of plain characters on one line, at the label's font size.
    float WidthOf(std::u32string_view characters) const;
    /// For a text input: shows a caret before that character.
    void SetCaret(std::optional<size_t> index) { Change(caret_, index); }

protected:
    void OnEnabled() override;
    void OnParentChanged() override;

private:
    Vec2 Measure() const override;
    UiPaint paint() const override;
    void AddQuads(std::vector<UiQuad>& quads) const override;
    void MarkChanged() override;

    Typeface typeface() const;
    const TextLayout& layout() const;
    float pixelsPerUnit() const;
    void AddGlyphs(std::vector<UiQuad>& quads) const;
    void AddEffect(std::vector<UiQuad>& quads) const;

    std::string text_;
    bool markup_ = true;
    AssetRef<BitmapFont> bitmapFont_;
    AssetRef<Font> font_;
    int fontSize_ = 24;
    int letterSpacing_ = 0;
    int lineSpacing_ = 0;
    Alignment alignment_ = Alignment::ByPivot;
    Overflow overflow_ = Overflow::Shrink;
    int maxLines_ = 0;
    Effect effect_ = Effect::None;
    Color effectColor_ = kBlack;
    float effectDistance_ = 1;
    std::optional<size_t> caret_;

    Handle<UiRoot> root_;
    mutable std::unique_ptr<TextLayout> layout_;
    mutable RawHandle layoutFont_;
};

}  // namespace vuror::platform

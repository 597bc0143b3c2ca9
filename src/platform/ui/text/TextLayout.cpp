/*
 * Breaks styled text into lines that fit a given room. Wrap calls NextLine from paragraph to
 * paragraph and line to line until the text ends or the height or line limit is reached; Shrink
 * repeats Wrap with ever smaller fonts. Lines are index ranges into the text that the layout owns,
 * so they stay valid only together with it.
 */
#include "platform/ui/text/TextLayout.h"

#include "platform/ui/text/Typeface.h"

namespace vuror::platform {
namespace {

constexpr int kSmallestFontSize = 6;
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U",.!?:;)%，。、！？：；）》」』】”’…";
constexpr std::u32string_view kNeverEndsLine = U"(（《「『【“‘";

bool MayBreakBetween(char32_t before, char32_t after) {
    // No break comes before a blank, so a run of blanks stays with the line it ends and the next
    // line starts with a visible character.
    if (after == U' ' || kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
    if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

struct LineBreak {
    TextLayout::Line line;
    /// Where the next line starts; past the text's end when there is none.
    size_t next = 0;
};

LineBreak NextLine(const StyledText& text, size_t begin, const Typeface& face, const TextLayout::Settings& settings) {
    TextLayout::Line line{begin, begin, 0};
    std::optional<LineBreak> lastChance;
    float pen = 0;
    size_t at = begin;
    for (; at < text.size() && text[at].character != U'\n'; ++at) {
        const char32_t character = text[at].character;
        // Remembers the line up to its last visible character. With advances of 10 and room for
        // 35, "ab cd" overflows at the d if not before: at the c the line "ab", 20 wide, is noted
        // with 3 as the next start, and since c would reach 40 it is returned.
        if (at > begin && MayBreakBetween(text[at - 1].character, character)) lastChance = {line, at};
        const float right = pen + face.Advance(character, settings.fontSize);
        if (character != U' ') {
            // The first character is accepted even when it is wider than the room; otherwise the
            // line would be empty and Wrap would never advance.
            if (right > settings.room.x && at > begin) return lastChance.value_or(LineBreak{line, at});
            line = {begin, at + 1, right};
        }
        pen = right + settings.letterSpacing;
    }
    // Blanks at the end of a paragraph are kept: a caret may stand after them.
    const float width = at > begin ? std::min(pen - settings.letterSpacing, settings.room.x) : 0;
    return {{begin, at, std::max(width, line.width)}, at + 1};
}

}  // namespace

TextLayout TextLayout::Wrap(StyledText text, const Typeface& face, const Settings& settings) {
    TextLayout layout;
    layout.text = std::move(text);
    layout.fontSize = settings.fontSize;
    layout.lineHeight = face.LineHeight(settings.fontSize);

    // The end itself is a valid start, so an empty text and a text ending in a line feed both get
    // an empty last line.
    for (size_t begin = 0; begin <= layout.text.size();) {
        const bool isFirst = layout.lines.empty();
        const float height = layout.size.y + layout.lineHeight + (isFirst ? 0 : settings.lineSpacing);
        // A maxLines of 0 never matches here, because at least one line exists by then.
        if (!isFirst && (height > settings.room.y || std::ssize(layout.lines) == settings.maxLines)) {
            layout.isCut = true;
            break;
        }
        const LineBreak found = NextLine(layout.text, begin, face, settings);
        layout.lines.push_back(found.line);
        layout.size = {std::max(layout.size.x, found.line.width), height};
        begin = found.next;
    }
    return layout;
}

TextLayout TextLayout::Shrink(StyledText text, const Typeface& face, Settings settings) {
    for (;; --settings.fontSize) {
        TextLayout layout = Wrap(std::move(text), face, settings);
        // One line fits when its glyphs do; the blank above and below them may stick out.
        const bool fits = !layout.isCut && static_cast<float>(settings.fontSize) <= settings.room.y;
        // At the smallest size the layout is returned even if text is cut off, which also ends the
        // loop.
        if (fits || settings.fontSize <= kSmallestFontSize) return layout;
        // The text was moved into the layout that failed and is taken back for the next attempt.
        text = std::move(layout.text);
    }
}

}  // namespace vuror::platform

/*
 * Turns a string into characters that each carry an optional colour. At each position ParseMarkup
 * tries the colour tags, then the escaped line breaks, and otherwise takes one character as it
 * stands; PlainText does only the last. The Take helpers cut what they recognise off the front of
 * the view and leave it untouched when they fail, so the next attempt starts at the same place.
 */
#include "platform/ui/text/Markup.h"

#include <charconv>

#include "platform/base/Text.h"

namespace vuror::platform {
namespace {

constexpr size_t kHexDigits = 6;

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> TakeColor(std::string_view& text, std::string_view open, std::string_view close) {
    // Matching works on a copy, so a tag that breaks off halfway, such as "[12345]", is still
    // there to be read as ordinary text.
    std::string_view rest = text;
    if (!Take(rest, open) || rest.size() < kHexDigits) return std::nullopt;
    uint32_t rgb = 0;
    const char* end = rest.data() + kHexDigits;
    // Parsing must reach the sixth digit: "12x456" stops at the x and is no colour.
    if (std::from_chars(rest.data(), end, rgb, 16).ptr != end) return std::nullopt;
    rest.remove_prefix(kHexDigits);
    if (!Take(rest, close)) return std::nullopt;

    text = rest;
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return Color{channel(16), channel(8), channel(0), 1};
}

char32_t TakeCharacter(std::string_view& text) {
    // A carriage return with its line feed makes one break, so the pair must be tried first.
    if (Take(text, "\r\n") || Take(text, "\r")) return U'\n';
    size_t length = 0;
    const char32_t character = NextCharacter(text, length);
    text.remove_prefix(length);
    return character;
}

}  // namespace

StyledText ParseMarkup(std::string_view text) {
    StyledText styled;
    std::vector<Color> colors;
    while (!text.empty()) {
        std::optional<Color> started = TakeColor(text, "[", "]");
        if (!started) started = TakeColor(text, "<color=#", ">");
        if (started) {
            colors.push_back(*started);
        } else if (Take(text, "[-]") || Take(text, "</color>")) {
            // A closing tag with no colour open is dropped and does not show up in the text.
            if (!colors.empty()) colors.pop_back();
        } else if (Take(text, "\\n") || Take(text, "\\r")) {
            styled.push_back({U'\n', std::nullopt});
        } else {
            styled.push_back({TakeCharacter(text), colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
    return styled;
}

StyledText PlainText(std::string_view text) {
    StyledText styled;
    while (!text.empty()) styled.push_back({TakeCharacter(text), std::nullopt});
    return styled;
}

}  // namespace vuror::platform

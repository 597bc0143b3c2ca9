/*
 * Numbers pass through std::to_chars and std::from_chars, which ignore the locale, with the
 * special cases settled around them. Letter case is changed byte by byte, which leaves UTF-8
 * intact because bytes of multi-byte characters are all 0x80 or above. Trim, CharacterCount and
 * DecodeUtf8 read through NextCharacter, which moves at least one byte at each call, so their
 * loops end even on malformed text.
 */
#include "platform/base/Text.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vuror::platform {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

std::string SignificantDigits(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Catches negative zero too, which would otherwise be written as "-0".
    if (value == 0) return "0";
    // As printf's "%.*G" writes it, without a locale.
    std::array<char, 32> text;
    // 32 bytes are enough: 15 digits with sign, point and an exponent such as e-308 take 22. With
    // 7 digits, 12345678 becomes 1.234568E+07.
    char* const end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, digits).ptr;
    std::replace(text.data(), end, 'e', 'E');
    return {text.data(), end};
}

// Strips ASCII blanks only, unlike Trim; a number after U+00A0 therefore fails to parse.
std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The characters that Unicode counts as white space.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = TrimBlanks(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. It stays in "+-5",
    // which must fail rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up: "12ab" stops at the a and is refused. Empty text and
    // values out of range come back as errors.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // std::from_chars also accepts "inf" and "nan" for the floating types; these count as no
    // number.
    if (!std::isfinite(static_cast<double>(number))) return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string_view text, char first, char last, int shift) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= first && c <= last) c = static_cast<char>(c + shift);
    }
    return shifted;
}

}  // namespace

std::string NumberText(float value) {
    return SignificantDigits(value, 7);
}

std::string NumberText(double value) {
    return SignificantDigits(value, 15);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(TrimBlanks(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string_view Trim(std::string_view text) {
    size_t first = 0;
    // next runs ahead by one character and first follows only if that character was white space,
    // so first stops at the start of the first one to keep.
    for (size_t next = 0; first < text.size() && IsWhiteSpace(NextCharacter(text, next)); first = next) {
    }
    size_t end = text.size();
    while (end > first) {
        // Walks back over continuation bytes to where the last character may begin.
        size_t start = end - 1;
        while (start > first && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        size_t after = start;
        // The character must also end exactly at end. In "a" followed by a space and a stray 0x80,
        // the walk lands on the space, which ends one byte short, so the stray byte and the space
        // before it are kept.
        if (!IsWhiteSpace(NextCharacter(text, after)) || after != end) break;
        end = start;
    }
    return text.substr(first, end - first);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'Z', 'a' - 'A');
}

// The view points into this object's own buffer, small_ for up to 64 bytes and large_ beyond, so
// it lives only as long as the key; a member-wise copy would point into its source.
LowerKey::LowerKey(std::string_view text) {
    char* lowered = small_.data();
    if (text.size() > small_.size()) {
        large_.resize(text.size());
        lowered = large_.data();
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        lowered[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    view_ = {lowered, text.size()};
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'z', 'A' - 'a');
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = text.find_first_of(separators);
        // Without a separator left, end is npos and the substring is the whole rest. "a,,b" gives
        // "a", "" and "b", and "a," ends with an empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty search text would match at 0 forever, so it leaves the text unchanged. The search
    // goes on behind each match and never rereads what was put in: replacing "aa" by "a" in "aaa"
    // gives "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string EscapedForLog(std::string_view text, size_t limit) {
    size_t cut = std::min(limit, text.size());
    // Not inside a character.
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    const std::string_view shown = text.substr(0, cut);
    std::string escaped;
    escaped.reserve(shown.size());
    for (const char character : shown) {
        // Compared as unsigned, since where char is signed the bytes of UTF-8 characters are
        // negative and would pass for control characters.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '\\') {
            escaped += "\\\\";
        } else if (character == '\n') {
            escaped += "\\n";
        } else if (character == '\r') {
            escaped += "\\r";
        } else if (character == '\t') {
            escaped += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += fmt::format("\\x{:02x}", byte);
        } else {
            escaped += character;
        }
    }
    // Gives the size of the whole text before escaping, not of the part shown.
    if (shown.size() < text.size()) escaped += fmt::format("… ({} bytes)", text.size());
    return escaped;
}

// The offset must be below the text's size. It moves past the lead byte at once, so when a
// sequence is cut short or broken, only that byte is consumed and reading resumes at the next one.
char32_t NextCharacter(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF are continuation bytes without a lead, 0xC0 and 0xC1 could only start overlong
    // forms, and leads above 0xF4 lie past the last character.
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    const size_t following = lead < 0xE0 ? 1 : (lead < 0xF0 ? 2 : 3);
    if (text.size() - offset < following) return kReplacementCharacter;
    // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82 AC
    // starts with 2, then becomes 0x82 and finally 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (size_t i = 0; i < following; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    offset += following;
    // Indexed by the number of following bytes; a smaller value is an overlong form. Such a
    // sequence, like a surrogate, has already been passed whole and gives a single U+FFFD.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallest[following] || character > kLastCharacter || isSurrogate ? kReplacementCharacter
                                                                                         : character;
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) NextCharacter(text, offset);
    return count;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t character : characters) {
        if (character > kLastCharacter) character = kReplacementCharacter;
        // Each comparison adds one byte at the limits of the 1, 2, 3 and 4 byte forms. 0x20AC
        // needs 2 following bytes: the lead is 0xE0 | 2, and the loop adds 0x82 and 0xAC, highest
        // bits first.
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLead[following] | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace vuror::platform

#pragma once
// Locale-free conversions between numbers and text, and the few operations on UTF-8 text that everyone needs.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Platform.h"

namespace vuror::platform {

/// Up to 7 significant digits for a float and 15 for a double; a whole number has no point ("3").
std::string NumberText(float value);
std::string NumberText(double value);

// Blanks around the number and a leading sign are allowed; anything else, or a value out of range, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// Without the white space at either end, Unicode's own (U+00A0, U+3000 …) included.
std::string_view Trim(std::string_view text);
// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// The lower-case form of a text, as a look-up key: no allocation unless it is longer than 64 bytes.
class LowerKey {
public:
    explicit LowerKey(std::string_view text);
    LowerKey(const LowerKey&) = delete;
    LowerKey& operator=(const LowerKey&) = delete;

    std::string_view view() const { return view_; }
    operator std::string_view() const { return view_; }  // NOLINT(google-explicit-constructor): it stands for the text

private:
    std::array<char, 64> small_{};
    std::string large_;
    std::string_view view_;
};
/// Splits at each of the separator characters. Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// A text from outside made fit for one log line: control characters and backslashes are written as escapes
/// (\n, \x1b, \\), and past `limit` bytes it is cut, saying how long it was.
std::string EscapedForLog(std::string_view text, size_t limit = SIZE_MAX);

/// Reads the character at `offset` and moves past it. A malformed byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& offset);
size_t CharacterCount(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Lets a hash map keyed by std::string be searched with a string_view.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace vuror::platform

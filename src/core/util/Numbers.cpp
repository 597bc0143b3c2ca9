/*
 * Turns text into numbers and truth values, and throws one error for malformed text and another
 * for a number out of range. The integer functions share RequireInteger, while NumberOf reads a
 * loosely typed value and answers nothing instead of throwing.
 */
#include "core/util/Numbers.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "platform/base/Text.h"

namespace vuror {
namespace {

[[noreturn]] void ThrowFormat(std::string_view text, std::string_view wanted) {
    throw FormatError(fmt::format("\"{}\" is not {}", text, wanted));
}

[[noreturn]] void ThrowOverflow(std::string_view text) {
    throw std::overflow_error(fmt::format("\"{}\" is out of range", text));
}

bool IsSignedDigits(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

template <class Integer>
Integer RequireInteger(std::string_view text) {
    const std::optional<int64_t> number = ParseInt64(text);
    if (number && std::in_range<Integer>(*number)) return static_cast<Integer>(*number);
    // The parser's empty answer does not say why it failed, so the text is checked again: for an
    // int, "5000000000" overflows, while "12a" is malformed. "-1" as unsigned also counts as
    // overflow.
    if (IsSignedDigits(text)) ThrowOverflow(text);
    ThrowFormat(text, "an integer");
}

std::string WithoutGroupSeparators(std::string_view text) {
    std::string plain(text);
    const size_t firstDigit = plain.find_first_of("0123456789");
    const size_t wholeEnd = std::min(plain.find_first_of(".eE"), plain.size());
    // Also true when there is no digit at all, since npos is the largest value.
    if (firstDigit > wholeEnd) return plain;
    const auto end = plain.begin() + static_cast<ptrdiff_t>(wholeEnd);
    // "1,234.5" becomes "1234.5"; commas before the first digit or after the point stay.
    plain.erase(std::remove(plain.begin() + static_cast<ptrdiff_t>(firstDigit), end, ','), end);
    return plain;
}

}  // namespace

int RequireInt(std::string_view text) {
    return RequireInteger<int>(text);
}

int64_t RequireInt64(std::string_view text) {
    return RequireInteger<int64_t>(text);
}

uint32_t RequireUnsigned(std::string_view text) {
    return RequireInteger<uint32_t>(text);
}

float RequireFloat(std::string_view text) {
    if (const std::optional<float> number = ParseFloat(text)) return *number;
    const std::string plain = WithoutGroupSeparators(text);
    if (const std::optional<float> number = ParseFloat(plain)) return *number;

    const std::optional<double> wide = ParseDouble(plain);
    if (!wide) ThrowFormat(text, "a number");
    // It is a number, but too large or too small for a float.
    if (std::abs(*wide) > 1) ThrowOverflow(text);
    // Tiny values such as 1e-50 end here and become 0 instead of an error.
    return static_cast<float>(*wide);
}

bool RequireBool(std::string_view text) {
    const std::optional<bool> value = ParseBool(Trim(text));
    if (!value) ThrowFormat(text, "true or false");
    return *value;
}

std::optional<double> NumberOf(const Value& value) {
    if (value.isNumber()) return value.number();
    if (value.isText()) return ParseDouble(value.text());
    if (value.isBoolean()) return value.boolean() ? 1 : 0;
    // Null counts as 0, whereas text that is no number gives nothing.
    if (value.isNull()) return 0;
    return std::nullopt;
}

}  // namespace vuror

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "platform/base/Value.h"

namespace vuror::platform {
namespace {

constexpr int kWidestPadding = 4096;
constexpr int kMostDigits = 99;

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw std::invalid_argument(fmt::format("bad text format \"{}\"", format));
}

std::string GroupThousands(std::string digits) {
    const size_t first = digits.starts_with('-') ? 1 : 0;
    for (size_t at = std::min(digits.find('.'), digits.size()); at > first + 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

/// Halves round away from zero, and a result of zero has no sign.
std::string Fixed(double number, int decimals) {
    const double unit = std::pow(10.0, decimals);
    const double rounded = std::round(number * unit) / unit;
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : (std::isfinite(rounded) ? rounded : number), decimals);
}

std::string PadDigits(std::string text, size_t digits) {
    const size_t first = text.starts_with('-') ? 1 : 0;
    const size_t present = std::min(text.find('.'), text.size()) - first;
    return text.insert(first, digits - std::min(digits, present), '0');
}

/// A pattern of "0" (always a digit), "#" (a digit if needed), "," and ".", with any text around it.
std::string ApplyPattern(double number, std::string_view pattern) {
    const size_t start = pattern.find_first_of("0#");
    if (start == std::string_view::npos) return std::string(pattern);
    const size_t end = pattern.find_last_of("0#") + 1;
    const std::string_view digits = pattern.substr(start, end - start);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()), kMostDigits);

    if (pattern.find('%') != std::string_view::npos) number *= 100;
    std::string text = Fixed(number, static_cast<int>(fraction.size()));
    for (auto spare = std::ranges::count(fraction, '#'); spare > 0 && text.ends_with('0'); --spare) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    text = PadDigits(text, static_cast<size_t>(std::ranges::count(whole, '0')));
    if (whole.find(',') != std::string_view::npos) text = GroupThousands(text);
    return fmt::format("{}{}{}", pattern.substr(0, start), text, pattern.substr(end));
}

std::string ApplyStyle(const Value& value, std::string_view style) {
    if (style.empty() || !value.isNumber()) return value.ToText();
    const std::optional<int> given = ParseInt(style.substr(1));
    if (!given && style.size() > 1) return ApplyPattern(value.number(), style);

    const auto digits = [&](int fallback) { return Clamp(given.value_or(fallback), 0, kMostDigits); };
    switch (style[0]) {
        case 'F':
        case 'f': return Fixed(value.number(), digits(2));
        case 'N':
        case 'n': return GroupThousands(Fixed(value.number(), digits(2)));
        case 'P':
        case 'p': return Fixed(value.number() * 100, digits(2)) + " %";
        case 'D':
        case 'd': return PadDigits(std::to_string(value.integer()), static_cast<size_t>(digits(0)));
        case 'X': return PadDigits(fmt::format("{:X}", value.integer()), static_cast<size_t>(digits(0)));
        case 'x': return PadDigits(fmt::format("{:x}", value.integer()), static_cast<size_t>(digits(0)));
        default: return ApplyPattern(value.number(), style);
    }
}

/// `item` is what stands between the braces: index[,width][:style].
std::optional<std::string> FillItem(std::string_view item, ValueSpan arguments) {
    const std::string_view head = item.substr(0, item.find(':'));
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || static_cast<size_t>(*index) >= arguments.size()) return std::nullopt;
    if (!width || *width < -kWidestPadding || *width > kWidestPadding) return std::nullopt;

    const std::string text = ApplyStyle(arguments[*index], item.substr(std::min(head.size() + 1, item.size())));
    const auto wanted = static_cast<size_t>(std::abs(*width));
    const std::string padding(wanted - std::min(wanted, CharacterCount(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatText(std::string_view format, ValueSpan arguments) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            text += format[at++];
        } else {
            const size_t close = format.find('}', at);
            if (c == '}' || close == std::string_view::npos) ThrowBadFormat(format);
            const std::optional<std::string> item = FillItem(format.substr(at + 1, close - at - 1), arguments);
            if (!item) ThrowBadFormat(format);
            text += *item;
            at = close;
        }
    }
    return text;
}

}  // namespace vuror::platform

/*
 * Fills the {index,width:style} items of a format string from a span of values. FormatText copies
 * plain text and hands what stands between braces to FillItem, which picks the argument, has
 * ApplyStyle turn it into text and pads the result. A number with a pattern goes through Fixed and
 * is then trimmed, padded and grouped; one with a letter style goes to StandardStyle, which works
 * on decimal digits for e and g. A step that cannot make sense of an item returns nullopt, which
 * FormatText turns into an exception.
 */
#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/base/Value.h"

namespace vuror::platform {
namespace {

// Bounds the spaces one item can add. A width outside -4096 to 4096 makes the item invalid,
// whereas a precision above kMostDigits is merely cut down to it.
constexpr int kWidestPadding = 4096;
constexpr int kMostDigits = 99;

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw std::invalid_argument(fmt::format("bad text format \"{}\"", format));
}

std::string GroupThousands(std::string digits) {
    const size_t first = digits.starts_with('-') ? 1 : 0;
    // Starts at the point, or at the end without one, and steps left by three: 1234567.5 becomes
    // 1234,567.5 and then 1,234,567.5. Adding first keeps a comma from landing right after the
    // sign, so -123 stays as it is.
    for (size_t at = std::min(digits.find('.'), digits.size()); at > first + 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

/// Halves round away from zero, and a result of zero has no sign.
std::string Fixed(double number, int decimals) {
    const double unit = std::pow(10.0, decimals);
    const double rounded = std::round(number * unit) / unit;
    // Scaling a huge number can overflow and leave rounded infinite; the number itself is printed
    // then, having no fraction to round at that size. The test against 0 also catches negative
    // zero, so -0.004 with two decimals gives 0.00.
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : (std::isfinite(rounded) ? rounded : number), decimals);
}

std::string PadDigits(std::string text, size_t digits) {
    const size_t first = text.starts_with('-') ? 1 : 0;
    const size_t present = std::min(text.find('.'), text.size()) - first;
    // Only digits before the point count, and the zeros go after the sign: -7 with three digits
    // becomes -007. The min keeps the unsigned subtraction from wrapping when there are already
    // enough digits.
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

    // The percent sign may stand anywhere in the pattern, and the surrounding text keeps it: 0.25
    // under 0% gives 25%.
    if (pattern.find('%') != std::string_view::npos) number *= 100;
    std::string text = Fixed(number, static_cast<int>(fraction.size()));
    // Each # in the fraction lets one trailing zero go: 2.5 under 0.0# is first 2.50 and then 2.5.
    // Under #.## the number 2 loses both zeros and, on the next line, its point.
    for (auto spare = std::ranges::count(fraction, '#'); spare > 0 && text.ends_with('0'); --spare) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    // Padding comes before grouping so that the added zeros are grouped too: 12 under 0,000
    // becomes 0012 and then 0,012.
    text = PadDigits(text, static_cast<size_t>(std::ranges::count(whole, '0')));
    if (whole.find(',') != std::string_view::npos) text = GroupThousands(text);
    return fmt::format("{}{}{}", pattern.substr(0, start), text, pattern.substr(end));
}

/// The decimal digits of a number without their sign, and where the point goes: 2.5 is "25" with a scale of 1, 0.05
/// is "5" with a scale of -1. No digits stand for zero.
struct Digits {
    std::string digits;
    int scale = 0;
    bool isNegative = false;
};

Digits DigitsOf(std::string_view scientific, bool isNegative) {
    Digits result{.isNegative = isNegative};
    const size_t exponent = scientific.find('e');
    for (const char c : scientific.substr(0, exponent)) {
        if (c != '.') result.digits += c;
    }
    // The exponent belongs to the first digit, while scale counts the digits before the point,
    // hence the 1: 2.5 has exponent 0 and scale 1.
    result.scale = ParseInt(scientific.substr(exponent + 1)).value_or(0) + 1;
    while (result.digits.ends_with('0')) result.digits.pop_back();
    if (result.digits.empty()) result.scale = 0;
    return result;
}

/// The fewest digits that read back as the same number.
Digits ShortestDigits(const Value& value) {
    std::array<char, 64> text;
    const double number = value.number();
    // A single-precision value is narrowed back to float, so 0.1f gives the single digit 1 and not
    // the long tail of its double form.
    const auto end = value.isSinglePrecision()
                         ? std::to_chars(text.begin(), text.end(), std::abs(static_cast<float>(number)),
                                         std::chars_format::scientific)
                         : std::to_chars(text.begin(), text.end(), std::abs(number), std::chars_format::scientific);
    return DigitsOf({text.data(), end.ptr}, std::signbit(number));
}

/// Every digit of the number, rounded to `wanted` of them with halves away from zero.
Digits RoundedDigits(const Value& value, int wanted) {
    Digits result;
    if (value.kind() == Value::Kind::Integer) {
        const int64_t integer = value.integer();
        result.isNegative = integer < 0;
        // Working on the text keeps integers beyond 2^53 exact and avoids negating the smallest
        // int64, which has no positive counterpart.
        result.digits = std::to_string(integer);
        if (result.isNegative) result.digits.erase(0, 1);
        result.scale = static_cast<int>(result.digits.size());
        while (result.digits.ends_with('0')) result.digits.pop_back();
        if (result.digits.empty()) result.scale = 0;
    } else {
        // A double has at most 767 significant digits, so these are all of them.
        std::array<char, 800> text;
        const double number = value.number();
        const auto end = std::to_chars(text.begin(), text.end(), std::abs(number), std::chars_format::scientific, 767);
        result = DigitsOf({text.data(), end.ptr}, std::signbit(number));
    }
    if (result.digits.size() <= static_cast<size_t>(wanted)) return result;
    // One dropped digit decides, because the digits are exact and not already rounded. Take 996 to
    // two digits: the 6 rounds up, 99 turns into 00, a 1 goes in front and scale grows from 3 to
    // 4, which leaves 1 with a scale of 4, or 1000.
    const bool roundsUp = result.digits[wanted] >= '5';
    result.digits.resize(wanted);
    if (roundsUp) {
        size_t at = result.digits.size();
        while (at > 0 && result.digits[at - 1] == '9') result.digits[--at] = '0';
        if (at == 0) {
            result.digits.insert(0, "1");
            ++result.scale;
        } else {
            ++result.digits[at - 1];
        }
    }
    while (result.digits.ends_with('0')) result.digits.pop_back();
    if (result.digits.empty()) result.scale = 0;
    return result;
}

std::string Exponent(int exponent, char letter, int leastDigits) {
    return fmt::format("{}{}{:0{}}", letter, exponent < 0 ? '-' : '+', std::abs(exponent), leastDigits);
}

std::string Sign(const Digits& number) {
    // Zero has no digits, so negative zero gets no sign.
    return number.isNegative && !number.digits.empty() ? "-" : "";
}

/// Plain digits while the exponent is below `mostDigits` and at least -5, else d.dddE+xx.
std::string General(const Digits& number, int mostDigits, char letter) {
    // 0.0001 has a scale of -3 and stays plain; 0.00001 has a scale of -4 and becomes 1E-05.
    const bool isScientific = number.scale > mostDigits || number.scale < -3;
    int point = isScientific ? 1 : number.scale;
    std::string text = Sign(number);
    size_t next = 0;
    if (point > 0) {
        // Once the digits run out, zeros fill the places up to the point: 1200 is 12 with a scale
        // of 4.
        for (; point > 0; --point) text += next < number.digits.size() ? number.digits[next++] : '0';
    } else {
        text += '0';
    }
    if (next < number.digits.size() || point < 0) {
        text += '.';
        for (; point < 0; ++point) text += '0';
        text += number.digits.substr(next);
    }
    if (isScientific) text += Exponent(number.scale - 1, letter, 2);
    return text;
}

/// d.ddd…E+xxx with `decimals` digits after the point.
std::string Scientific(const Digits& number, int decimals, char letter) {
    std::string digits = number.digits;
    // The number was already rounded to decimals + 1 digits, so this only pads.
    digits.resize(static_cast<size_t>(decimals) + 1, '0');
    std::string text = Sign(number) + digits.substr(0, 1);
    if (decimals > 0) text += "." + digits.substr(1);
    return text + Exponent(number.digits.empty() ? 0 : number.scale - 1, letter, 3);
}

std::optional<std::string> StandardStyle(const Value& value, char letter, std::optional<int> precision) {
    const double number = value.number();
    const bool isWhole =
        value.kind() == Value::Kind::Integer || (std::isfinite(number) && number == std::trunc(number));
    const auto digits = [&](int fallback) { return Clamp(precision.value_or(fallback), 0, kMostDigits); };
    if (!std::isfinite(number) && letter != 'D' && letter != 'd' && letter != 'X' && letter != 'x') {
        return value.ToText();
    }
    switch (letter) {
        case 'C':
        case 'c': {
            // The sign is taken off before rounding and comes back as parentheses only if a
            // nonzero digit is left: -1234.5 gives (¤1,234.50), but -0.001 gives ¤0.00.
            const std::string amount = GroupThousands(Fixed(std::abs(number), digits(2)));
            return number < 0 && amount.find_first_not_of("0.,") != std::string::npos ? "(\u00A4" + amount + ")"
                                                                                      : "\u00A4" + amount;
        }
        case 'E':
        case 'e': return Scientific(RoundedDigits(value, digits(6) + 1), digits(6), letter);
        case 'F':
        case 'f': return Fixed(number, digits(2));
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            const char exponent = letter == 'G' || letter == 'R' ? 'E' : 'e';
            // The r styles ignore their precision, and a g style without one, or with 0, also goes
            // on to the shortest digits.
            if (precision.value_or(0) > 0 && letter != 'R' && letter != 'r') {
                return General(RoundedDigits(value, digits(0)), digits(0), exponent);
            }
            if (value.kind() == Value::Kind::Integer) return value.ToText();
            const Digits shortest = ShortestDigits(value);
            const int least = value.isSinglePrecision() ? 7 : 15;
            // The limit grows with the digits, so a double of 1234567890123456 has 16 of them and
            // is written plainly, while 1e15 has a scale of 16 against a limit of 15 and becomes
            // 1E+15.
            return General(shortest, std::max(static_cast<int>(shortest.digits.size()), least), exponent);
        }
        case 'N':
        case 'n': return GroupThousands(Fixed(number, digits(2)));
        case 'P':
        case 'p': return Fixed(number * 100, digits(2)) + " %";
        // Only whole numbers have these.
        case 'D':
        case 'd':
            // A floating-point 3.0 passes as whole; 2.5, an infinity or NaN makes the whole format
            // fail.
            if (!isWhole) return std::nullopt;
            return PadDigits(std::to_string(value.integer()), static_cast<size_t>(digits(0)));
        case 'X':
            if (!isWhole) return std::nullopt;
            return PadDigits(fmt::format("{:X}", value.integer()), static_cast<size_t>(digits(0)));
        case 'x':
            if (!isWhole) return std::nullopt;
            return PadDigits(fmt::format("{:x}", value.integer()), static_cast<size_t>(digits(0)));
        default: return std::nullopt;
    }
}

/// A letter with at most nine digits is a standard style, anything else a pattern. Only numbers take a style.
std::optional<std::string> ApplyStyle(const Value& value, std::string_view style) {
    if (style.empty() || !value.isNumber()) return value.ToText();
    const std::string_view precision = style.substr(1);
    const bool isLetter = (style[0] >= 'A' && style[0] <= 'Z') || (style[0] >= 'a' && style[0] <= 'z');
    // Nine digits always fit an int, so parsing the precision cannot overflow. N and N2 are
    // standard, while 0.00 does not start with a letter and is a pattern.
    const bool isStandard = isLetter && precision.size() <= 9 &&
                            std::ranges::all_of(precision, [](char c) { return c >= '0' && c <= '9'; });
    if (!isStandard) return ApplyPattern(value.number(), style);
    return StandardStyle(value, style[0], precision.empty() ? std::nullopt : ParseInt(precision));
}

/// `item` is what stands between the braces: index[,width][:style].
std::optional<std::string> FillItem(std::string_view item, ValueSpan arguments) {
    // In 0,-8:F2 the head is 0,-8, which gives index 0 and width -8, and the style is F2. A
    // negative width puts the padding after the text, a positive one before it.
    const std::string_view head = item.substr(0, item.find(':'));
    const size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || static_cast<size_t>(*index) >= arguments.size()) return std::nullopt;
    if (!width || *width < -kWidestPadding || *width > kWidestPadding) return std::nullopt;

    const std::optional<std::string> styled =
        ApplyStyle(arguments[*index], item.substr(std::min(head.size() + 1, item.size())));
    if (!styled) return std::nullopt;
    const std::string& text = *styled;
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
            // Steps over the first brace of a doubled pair and the loop steps over the second, so
            // {{ gives one brace.
            text += format[at++];
        } else {
            const size_t close = format.find('}', at);
            // A single closing brace, or an opening one that is never closed, is an error. The
            // first closing brace ends the item, so a style cannot contain one.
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

/*
 * Turns config cells into lists of texts or numbers, and formats numbers, times and lengths for
 * display. The splitters reject an invalid cell through CheckValid, directly or by way of one
 * another, then drop brackets or blanks where their format has them and cut the rest. The number
 * versions build on the text ones: ParseAll runs each piece through a Require function, whose
 * exception goes on to the caller, so no partial list comes back. Column handles lists of groups
 * and keeps one item of each. Nothing is stored between calls, so their order is free.
 */
#include "core/util/StringUtils.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "core/util/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/TypeInfo.h"

namespace vuror {
namespace {

using Texts = StringUtils::Texts;

constexpr std::string_view kDigits = "0123456789";
constexpr char32_t kFirstChinese = 0x4E00;

// Treats `characters` as a set, not as a sequence: "[]" removes every "[" and every "]", wherever
// they stand.
std::string Without(std::string_view text, std::string_view characters) {
    std::string kept(text);
    for (char unwanted : characters) std::erase(kept, unwanted);
    return kept;
}

std::string WithoutBlanks(std::string_view text) {
    return Without(text, " ");
}

/// Strips every leading `open` and every trailing `close`.
std::string_view Strip(std::string_view text, char open, char close) {
    while (text.starts_with(open)) text.remove_prefix(1);
    while (text.ends_with(close)) text.remove_suffix(1);
    return text;
}

std::vector<std::string> Cut(std::string_view text, char separator) {
    return platform::Split(text, {&separator, 1});
}

// An invalid cell stays nothing, while an empty piece, as in "1,,2", reaches `parse` and throws.
template <class Number>
std::optional<std::vector<Number>> ParseAll(const Texts& pieces, Number (*parse)(std::string_view)) {
    if (!pieces) return std::nullopt;
    std::vector<Number> numbers;
    numbers.reserve(pieces->size());
    for (const std::string& piece : *pieces) numbers.push_back(parse(piece));
    return numbers;
}

// With '[' and ']', "[[a,b],[c,d]]" loses its outer brackets and becomes "a,b],[c,d". Cutting at
// "]," gives "a,b" and "[c,d", and the strip below removes the bracket that is left.
Texts Records(std::string_view cell, char open, char close) {
    // The braces build the two-character text "],". Parentheses would choose the constructor that
    // takes a count and a character.
    Texts records = StringUtils::SplitVoString(cell, std::string{close, ','});
    if (!records) return records;
    for (std::string& record : *records) record = std::string(Strip(record, open, close));
    return records;
}

/// Item `index` of each group of a two-level list; `itemsOf` may answer nothing to skip a group.
template <class List, class ItemsOf>
List Column(std::string_view cell, int index, char separator, ItemsOf itemsOf) {
    const Texts groups = StringUtils::GetStringValue(cell, separator);
    if (!groups) return std::nullopt;
    // Checked after the cell, so an invalid cell gives nothing even with a negative index.
    if (index < 0) throw std::out_of_range("the index of a column must not be negative");

    List column(std::in_place);
    // An empty first group ends the call with an empty list, whatever the later groups hold.
    if (groups->front().empty()) return column;
    for (const std::string& group : *groups) {
        const List items = itemsOf(group);
        // Short groups leave no gap: for "a|b,c" and index 1 the result is just "b", so a position
        // in the column doesn't tell the number of the group.
        if (items && index < std::ssize(*items)) column->push_back((*items)[index]);
    }
    return column;
}

/// Removes each run of digits that stands between `before` and `after`, and those two with it.
std::string WithoutNumbers(std::string_view text, std::string_view before, std::string_view after) {
    std::string kept;
    while (!text.empty()) {
        // The search starts behind `before`, and the minimum turns "not found" into the end of the
        // text. For "{12,5" with "{" and "," it gives 3, so "{12," goes.
        const size_t digitsEnd = std::min(text.find_first_not_of(kDigits, before.size()), text.size());
        if (text.starts_with(before) && digitsEnd > before.size() && text.substr(digitsEnd).starts_with(after)) {
            text.remove_prefix(digitsEnd + after.size());
        } else {
            // Only one character moves on, so the next round tries a match from the following
            // position.
            kept += text.front();
            text.remove_prefix(1);
        }
    }
    return kept;
}

// Both bounds are inclusive, and with `fewest` 0 the empty text passes. A sign or a blank fails.
bool IsDigits(std::string_view text, int fewest, int most) {
    return std::ssize(text) >= fewest && std::ssize(text) <= most &&
           text.find_first_not_of(kDigits) == std::string_view::npos;
}

/// At least two digits, behind the sign.
std::string TwoDigits(int number) {
    // The sign is written apart because the width would count it: -5 gives "-05", where "{:02}"
    // alone gives "-5". FormatTimeInMinutes passes values from -59 to 59, so the absolute value
    // can't overflow.
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

std::string MemberTexts(const Value& object, const TypeInfo& type, bool stored) {
    std::string text;
    for (const FieldInfo& field : type.fields) {
        if (field.isStatic || field.isStored() != stored) continue;
        text += field.name + ": " + field.Get(object).ToText() + "; ";
    }
    return text;
}

}  // namespace

// The match is exact, so a cell of one blank is valid here although isEmpty calls it empty.
bool StringUtils::CheckValid(std::string_view str) {
    return !str.empty() && str != "[]" && str != "Null" && str != "null";
}

bool StringUtils::isEmpty(std::string_view param) {
    return Trim(param).empty();
}

// Two missing texts are not equal, while two empty ones are.
bool StringUtils::isEquals(std::optional<std::string_view> param1, std::optional<std::string_view> param2) {
    return param1 && param1 == param2;
}

// Only the exact text "0" is refused; "0.0" and " 0" pass.
bool StringUtils::IsValidConfigParam(std::string_view param) {
    return !isEmpty(param) && param != "0";
}

bool StringUtils::CheckValidSeparator(std::string_view str) {
    return str.find("<w>") != std::string_view::npos;
}

Texts StringUtils::Split(std::string_view str, char separator) {
    if (!CheckValid(str)) return std::nullopt;
    return Cut(str, separator);
}

// The result is one flat list that doesn't tell which separator ended a piece. GetStringValues
// keeps the groups apart.
Texts StringUtils::SplitArr(std::string_view str, char separator1, char separator2) {
    if (!CheckValid(str)) return std::nullopt;
    return platform::Split(str, std::string{separator1, separator2});
}

// Blanks inside a piece go too: "a b, c" gives "ab" and "c".
Texts StringUtils::GetStringValue(std::string_view str, char separator) {
    if (!CheckValid(str)) return std::nullopt;
    return Cut(WithoutBlanks(str), separator);
}

// Removes all brackets at both ends, not one pair: "[[1,5],[2,8]]" gives "1,5],[2,8". Records and
// GetAttrRange rely on this.
std::optional<std::string> StringUtils::GetValueString(std::string_view str) {
    if (!CheckValid(str)) return std::nullopt;
    return std::string(Strip(WithoutBlanks(str), '[', ']'));
}

Texts StringUtils::SplitVoString(std::string_view str, std::string_view delimiter) {
    const std::optional<std::string> inner = GetValueString(str);
    if (!inner) return std::nullopt;
    if (delimiter.empty()) throw std::invalid_argument("the delimiter is empty");
    // Cut takes a single character, so a longer delimiter is first turned into ':'. That is why a
    // ':' in the cell cuts as well: "a:b,c" gives three pieces. The blanks are already gone, so a
    // delimiter with a blank in it can't match.
    return Cut(ReplaceAll(*inner, delimiter, ":"), ':');
}

Texts StringUtils::GetStringVo(std::string_view str) {
    return Records(str, '[', ']');
}

Texts StringUtils::GetWaveString(std::string_view str) {
    return Records(str, '{', '}');
}

// Unlike GetValueString, this strips before it drops the blanks, so the brackets must be the
// outermost characters. A blank before "[" keeps that bracket in the first piece.
Texts StringUtils::GetStringSubVo(std::string_view str, char separator) {
    if (!CheckValid(str)) return std::nullopt;
    return Cut(WithoutBlanks(Strip(str, '[', ']')), separator);
}

Texts StringUtils::GetStringSubVo2(std::string_view str, char separator) {
    if (!CheckValid(str)) return std::nullopt;
    return Cut(WithoutBlanks(Strip(str, '{', '}')), separator);
}

// Drops the first and last number of each group and keeps those between. For the header's example
// the first pass removes "{1," and "{2,", the second "5}," and the third "6}". That leaves
// "1001,1002,1003," once the blanks are gone.
Texts StringUtils::GetMonsterList(std::string_view str) {
    if (!CheckValid(str)) return std::nullopt;
    std::string ids = WithoutNumbers(Without(str, "[]"), "{", ",");
    // Has to run before the pass for "}" alone, which would leave the comma behind the brace and
    // so an empty piece.
    ids = WithoutNumbers(ids, "", "},");
    ids = WithoutBlanks(WithoutNumbers(ids, "", "}"));
    // The last group leaves the comma that stood before its final number.
    if (ids.ends_with(',')) ids.pop_back();
    return Cut(ids, ',');
}

Texts StringUtils::GetStringValues(std::string_view str, int index, char separator1, char separator2) {
    return Column<Texts>(str, index, separator1, [=](std::string_view group) { return Cut(group, separator2); });
}

Texts StringUtils::GetStringSeparator(std::string_view str) {
    if (!CheckValid(str)) return std::nullopt;
    // Starts with one piece so that back() is valid before the first marker.
    std::vector<std::string> pieces(1);
    while (!str.empty()) {
        if (str.starts_with("@s") || str.starts_with("@w")) {
            pieces.emplace_back();
            str.remove_prefix(2);
        } else {
            pieces.back() += str.front();
            str.remove_prefix(1);
        }
    }
    // A cell made of markers alone, such as "@s@w", ends as an empty list, not as nothing.
    std::erase(pieces, "");
    return pieces;
}

// Split keeps the blanks around a piece, and RequireInt accepts them, so "1, 2" works.
StringUtils::Ints StringUtils::GetStringToInt(std::string_view str, char separator) {
    return ParseAll(Split(str, separator), RequireInt);
}

StringUtils::Ints StringUtils::GetStringToInt(std::string_view str, char separator, char separator1) {
    // NOLINTNEXTLINE(readability-suspicious-call-argument): the first separator is the first
    return ParseAll(SplitArr(str, separator, separator1), RequireInt);
}

StringUtils::Ints StringUtils::GetStringValueListToInt(std::string_view str, char separator) {
    return ParseAll(GetStringSubVo2(str, separator), RequireInt);
}

// Drops the first and last character whatever they are, then all square brackets: "[[1,2],[3]]"
// becomes "[1,2],[3]" and then "1,2,3". It works on decoded characters so that one of several
// bytes isn't cut in half.
StringUtils::Ints StringUtils::GetArrayStringToInt(std::string_view str) {
    if (!CheckValid(str)) return std::nullopt;
    const std::u32string characters = DecodeUtf8(str);
    if (characters.size() < 2) throw std::invalid_argument(fmt::format("\"{}\" is too short for a list", str));
    const std::string inner = EncodeUtf8(characters.substr(1, characters.size() - 2));
    return ParseAll(Cut(Without(inner, "[]"), ','), RequireInt);
}

StringUtils::Floats StringUtils::GetStringToFloat(std::string_view str, char separator) {
    return ParseAll(Split(str, separator), RequireFloat);
}

// The braces go before the validity check, so "{}" becomes the empty text and gives nothing.
StringUtils::Floats StringUtils::GetArrayStringToFloat(std::string_view str) {
    return GetStringToFloat(Without(str, "{}"));
}

// Each group is parsed whole, so a bad number outside the wanted column throws too. A group such
// as "null" is skipped, whereas GetStringValues treats it as text.
StringUtils::Ints StringUtils::GetStringValuesToInt(std::string_view str, int index, char separator1, char separator2) {
    return Column<Ints>(str, index, separator1,
                        [=](std::string_view group) { return GetStringToInt(group, separator2); });
}

StringUtils::Floats StringUtils::GetStringValuesToFloat(std::string_view str, int index, char separator1,
                                                        char separator2) {
    return Column<Floats>(str, index, separator1,
                          [=](std::string_view group) { return GetStringToFloat(group, separator2); });
}

void StringUtils::GetAttrRange(std::string_view str, int& attrMin, int& attrMax) {
    const Texts ranges = SplitVoString(GetValueString(str).value_or(""), "],[");
    // Both are 0 if the cell holds no range. If a later range fails, they keep the bounds of the
    // ranges before it.
    attrMin = attrMax = 0;
    if (!ranges) throw std::invalid_argument(fmt::format("\"{}\" holds no range", str));

    for (size_t i = 0; i < ranges->size(); ++i) {
        const std::vector<std::string> ends = Cut((*ranges)[i], ',');
        if (ends.size() < 2) throw std::invalid_argument(fmt::format("a range of \"{}\" lacks an end", str));
        const int low = RequireInt(Strip(ends[0], '[', '\0'));
        const int high = RequireInt(Strip(ends[1], '\0', ']'));
        // The first range sets both bounds; starting from 0 would give "[[3,5]]" a minimum of 0.
        attrMin = i == 0 ? low : std::min(attrMin, low);
        attrMax = i == 0 ? high : std::max(attrMax, high);
    }
}

// The division cuts off the remainder: 19,999 gives "1万". A negative total is below both limits
// and is written in full.
std::string StringUtils::formatCurrency(int total) {
    constexpr int kTenThousand = 10'000;
    constexpr int kHundredMillion = 100'000'000;
    if (total >= kHundredMillion) return fmt::format("{0}亿", total / kHundredMillion);
    if (total >= kTenThousand) return fmt::format("{0}万", total / kTenThousand);
    return std::to_string(total);
}

std::string StringUtils::FormatNumber(int number) {
    return FormatText("{0:N0}", {number});
}

// Zero and negative numbers give the empty text.
std::string StringUtils::FormatNumberPlus(int plus) {
    return plus > 0 ? "+" + std::to_string(plus) : "";
}

// 3661 splits into 1 hour and a rest of 61, giving "1:01:01". With `positive` false, each part of
// a negative time has its own sign: -90 gives "-01:-30".
std::string StringUtils::FormatTimeInMinutes(int seconds, bool positive) {
    if (positive) seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    const int rest = seconds % 3600;
    const std::string minutesAndSeconds = TwoDigits(rest / 60) + ":" + TwoDigits(rest % 60);
    return hours == 0 ? minutesAndSeconds : fmt::format("{}:{}", hours, minutesAndSeconds);
}

std::string StringUtils::ReturnMinute(int number) {
    constexpr int kPeriod = 300;
    // Negative input counts as 0. 425 leaves 125, shown as "2:05", and 300 shows "0:00".
    const int seconds = std::max(number, 0) % kPeriod;
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

bool StringUtils::IsNumber(std::string_view s, int precision, int scale) {
    const size_t point = s.find('.');
    if (!IsDigits(s.substr(0, point), 1, precision)) return false;
    // "12." passes when `scale` is above 0, since the digits behind the point may be missing. With
    // `scale` 0 the point itself is refused.
    return point == std::string_view::npos || (scale > 0 && IsDigits(s.substr(point + 1), 0, scale));
}

// Cuts at the last dot only, so "a.b.c" gives "a.b".
std::string StringUtils::GetNoSuffixString(std::string_view str) {
    const size_t dot = str.rfind('.');
    if (dot == std::string_view::npos) throw std::invalid_argument(fmt::format("\"{}\" has no suffix", str));
    return std::string(str.substr(0, dot));
}

std::optional<std::string> StringUtils::GetRemoveStrString(const std::vector<std::string>& str, std::string_view) {
    if (str.empty()) return std::nullopt;
    return Without(Join(str, ""), ":");
}

std::optional<std::string> StringUtils::GetTailNoEnterStr(std::string_view str) {
    std::vector<std::string> lines = Cut(str, '\n');
    // A single line comes back unchanged even if it is blank; several lines that are all blank
    // give nothing.
    if (lines.size() < 2) return std::string(str);
    std::erase_if(lines, [](const std::string& line) { return line.empty() || line == " "; });
    if (lines.empty()) return std::nullopt;
    return Join(lines, "\n");
}

int StringUtils::GetCharLength(std::string_view str) {
    int length = 0;
    for (char32_t c : DecodeUtf8(str)) length += c >= kFirstChinese && c <= 0x9FFF ? 2 : 1;
    return length;
}

// The limit is inclusive. A character outside both ranges, such as a full-width comma, adds
// nothing here but counts 1 in GetCharLength.
bool StringUtils::ChecklbLengh(std::string_view str, int max) {
    int length = 0;
    for (char32_t c : DecodeUtf8(str)) {
        if (c >= kFirstChinese && c <= 0x9FA5) length += 2;
        if (c < 0x100) length += 1;
    }
    return length <= max;
}

std::optional<std::string> StringUtils::DumpObject(const Value& o) {
    if (o.isNull()) return std::nullopt;
    const TypeInfo* type = o.instanceType();
    if (!type) return "";
    try {
        // A statement of its own makes sure that the fields are read before the properties; within
        // one "+" the order would be open.
        const std::string fields = MemberTexts(o, *type, true);
        return fields + MemberTexts(o, *type, false);
    } catch (const std::exception&) {
        // If reading any member throws, the text gathered so far is dropped and the class name
        // stands in for it.
        return type->fullName;
    }
}

}  // namespace vuror

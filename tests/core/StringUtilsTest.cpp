/*
 * Checks the parsing of table cells into texts, numbers and ranges, and the formatting of amounts,
 * times and texts. The parsers keep three outcomes apart, and callers must too: an invalid cell
 * gives no list at all, a valid cell without a match gives an empty list, and a malformed number
 * throws. The splitting helpers differ in their separators, in how they treat blanks and in which
 * brackets they remove, so one cannot simply replace another.
 */
#include "core/util/StringUtils.h"

#include <gmock/gmock.h>

#include "core/util/Numbers.h"

namespace vuror {
namespace {

using S = StringUtils;
using Texts = std::vector<std::string>;
using Ints = std::vector<int>;
using Floats = std::vector<float>;

TEST(StringUtilsTest, AnInvalidCellGivesNothingRatherThanAnEmptyList) {
    for (const char* cell : {"", "[]", "Null", "null"}) {
        EXPECT_FALSE(S::CheckValid(std::string_view(cell)));
        // Joined with ||, so a single parser that returns a list, even an empty one, fails the
        // check.
        EXPECT_FALSE(S::Split(cell) || S::SplitArr(cell) || S::GetStringValue(cell) || S::GetValueString(cell) ||
                     S::GetStringVo(cell) || S::GetStringSubVo(cell) || S::GetMonsterList(cell) ||
                     S::GetStringValues(cell, 0) || S::GetStringSeparator(cell) || S::GetStringToInt(cell) ||
                     S::GetArrayStringToInt(cell) || S::GetStringToFloat(cell))
            << cell;
    }
    // The invalid spellings are matched exactly: other capitals, or a blank between the brackets,
    // make a cell valid.
    for (const char* cell : {"NULL", " ", "[ ]"}) EXPECT_TRUE(S::CheckValid(cell)) << cell;
    EXPECT_TRUE(S::CheckValid(std::string("a")));
    EXPECT_FALSE(S::GetArrayStringToFloat("{}"));
    // Two absent texts do not count as equal. IsValidConfigParam is stricter than CheckValid, as
    // it also refuses blanks and "0".
    EXPECT_FALSE(S::IsValidConfigParam("0") || S::IsValidConfigParam(" \t") || S::isEquals(std::nullopt, std::nullopt));
}

TEST(StringUtilsTest, CellsSplitIntoTexts) {
    EXPECT_EQ(S::Split("1, 2,,3"), (Texts{"1", " 2", "", "3"}));
    EXPECT_EQ(S::SplitArr("a|b,c"), (Texts{"a", "b", "c"}));
    // Spaces are removed but tabs are not, whereas Split above keeps both blanks and empty pieces.
    EXPECT_EQ(S::GetStringValue("1, 2,\t3"), (Texts{"1", "2", "\t3"}));
    EXPECT_EQ(S::GetStringValue(" "), (Texts{""}));
    EXPECT_EQ(S::SplitVoString("[a:b,c]"), (Texts{"a", "b", "c"}));
    EXPECT_EQ(S::GetStringVo("[[1,2], [3,4]]"), (Texts{"1,2", "3,4"}));
    EXPECT_EQ(S::GetWaveString("[{1,2},{3,4}]"), (Texts{"1,2", "3,4"}));
    EXPECT_EQ(S::GetStringSubVo("[1, 2]"), (Texts{"1", "2"}));
    // A space in front keeps the opening bracket from being removed, while the closing one still
    // goes.
    EXPECT_EQ(S::GetStringSubVo(" [1,2]"), (Texts{"[1", "2"}));
    // The pieces are parted by @w and lose a leading @s; any other @ stays in the text.
    EXPECT_EQ(S::GetStringSeparator("@sa@w@sb@c"), (Texts{"a", "b@c"}));
    // In each group the first and last entries are dropped and those between are collected, so {1,
    // 1001, 1002, 5} gives 1001 and 1002. The outer brackets are optional.
    EXPECT_EQ(S::GetMonsterList("[{1, 1001, 1002, 5}, {2, 1003, 6}]"), (Texts{"1001", "1002", "1003"}));
    EXPECT_EQ(S::GetMonsterList("{1,1001,5},{2,1003,6}"), (Texts{"1001", "1003"}));
}

TEST(StringUtilsTest, ColumnsSkipShortAndInvalidGroups) {
    // Commas part the groups and bars part the columns, counted from 0. A column that no group has
    // gives an empty list, but a negative one throws.
    EXPECT_EQ(S::GetStringValues("1|2,3|4", 1), (Texts{"2", "4"}));
    EXPECT_EQ(S::GetStringValues("1|2,3|4", 2), Texts{});
    EXPECT_EQ(S::GetStringValues(",1|2", 0), Texts{});
    EXPECT_EQ(S::GetStringValuesToInt("1|2,null,3|4", 0), (Ints{1, 3}));
    EXPECT_EQ(S::GetStringValuesToFloat("1|2.5,3", 1), (Floats{2.5f}));
    EXPECT_THROW(S::GetStringValuesToInt("1|x", 0), FormatError);
    EXPECT_THROW(S::GetStringValues("1|2", -1), std::out_of_range);
}

TEST(StringUtilsTest, OneBadNumberFailsTheWholeCell) {
    EXPECT_EQ(S::GetStringToInt("1, +2,-3 "), (Ints{1, 2, -3}));
    EXPECT_EQ(S::GetStringToInt("1,2|3", ',', '|'), (Ints{1, 2, 3}));
    EXPECT_EQ(S::GetStringValueListToInt("{1, 2}"), (Ints{1, 2}));
    EXPECT_EQ(S::GetArrayStringToInt("[[1,2],[3]]"), (Ints{1, 2, 3}));
    // With the bar as separator a comma is a thousands mark, so 1,000.5 is one number. It is
    // allowed only before the decimal point, which is why 1.0,0 fails below.
    EXPECT_EQ(S::GetStringToFloat("1,000.5| -2e1|.5", '|'), (Floats{1000.5f, -20, 0.5f}));
    for (const char* cell : {"1,,2", "1,", "1.5", "x", "1 2"})
        EXPECT_THROW(S::GetStringToInt(cell), FormatError) << cell;
    for (const char* cell : {"1||2", "1f", ",", "1.0,0"})
        EXPECT_THROW(S::GetStringToFloat(cell, '|'), FormatError) << cell;
    // One more than the largest int. A number that is well formed but too big raises a different
    // error from a malformed one.
    EXPECT_THROW(S::GetStringToInt("2147483648"), std::overflow_error);
    EXPECT_THROW(S::GetStringToFloat("1e60"), std::overflow_error);
    EXPECT_THROW(S::GetArrayStringToInt("7"), std::invalid_argument);
}

TEST(StringUtilsTest, RangesMergeIntoTheWidest) {
    int low = 0, high = 0;
    // The lowest start and the highest end win: 1 from the second pair and 9 from the first. The
    // third entry, 99, is ignored.
    S::GetAttrRange("[[2,9],[1,4],[3,8,99]]", low, high);
    EXPECT_EQ(std::pair(low, high), std::pair(1, 9));
    // The variables still hold 1 and 9 here; the call replaces them and does not merge with them.
    S::GetAttrRange("[3,4]", low, high);
    EXPECT_EQ(std::pair(low, high), std::pair(3, 4));
    for (const char* cell : {"null", "[3]"}) EXPECT_THROW(S::GetAttrRange(cell, low, high), std::invalid_argument);
}

TEST(StringUtilsTest, AmountsAndTimesAreFormatted) {
    // Amounts are cut, not rounded: 123456 / 10000 gives 12, and 99,999,999 stays at 9999 of the
    // smaller unit. Negative amounts are not shortened. 90061 seconds are 25 hours, 1 minute and 1
    // second, as hours do not roll over into days. Negative times become 00:00 unless the second
    // argument is false; then each part carries its own sign.
    const std::pair<std::string, std::string_view> cases[] = {
        {S::formatCurrency(9999), "9999"},
        {S::formatCurrency(10000), "1万"},
        {S::formatCurrency(123456), "12万"},
        {S::formatCurrency(99'999'999), "9999万"},
        {S::formatCurrency(100'000'000), "1亿"},
        {S::formatCurrency(250'000'000), "2亿"},
        {S::formatCurrency(-50000), "-50000"},
        {S::FormatNumber(-1234567), "-1,234,567"},
        {S::FormatNumberPlus(3) + S::FormatNumberPlus(0), "+3"},
        {S::FormatTimeInMinutes(59), "00:59"},
        {S::FormatTimeInMinutes(90061), "25:01:01"},
        {S::FormatTimeInMinutes(-30), "00:00"},
        {S::FormatTimeInMinutes(-30, false), "00:-30"},
        {S::FormatTimeInMinutes(-3605, false), "-1:00:-05"},
        {S::ReturnMinute(125), "2:05"},
        {S::ReturnMinute(300), "0:00"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(StringUtilsTest, TextsAreMeasuredInCharactersAndTidied) {
    EXPECT_EQ(S::GetCharLength("ab中あ"), 5);
    EXPECT_TRUE(S::ChecklbLengh("aé中あ", 4));
    EXPECT_FALSE(S::ChecklbLengh("aé中", 3));
    // Blank lines and the final line break are dropped. A text of nothing but line breaks gives no
    // result, though a single space is returned unchanged.
    EXPECT_EQ(S::GetTailNoEnterStr("a\n\n \nb\n"), "a\nb");
    EXPECT_EQ(S::GetTailNoEnterStr(" "), " ");
    EXPECT_EQ(S::GetTailNoEnterStr("\n"), std::nullopt);
    EXPECT_EQ(S::GetRemoveStrString({"a:b", "-c"}, "-"), "ab-c");
    // Only the part from the last dot on is removed, and a name without a dot throws.
    EXPECT_EQ(S::GetNoSuffixString("a.b.png"), "a.b");
    EXPECT_THROW(S::GetNoSuffixString("a"), std::invalid_argument);

    // The limits are 3 digits before the point and 1 after it. A bare point at the end is accepted
    // as long as decimals are allowed, but a sign or a missing whole part is not.
    for (const char* text : {"12.5", "123", "1."}) EXPECT_TRUE(S::IsNumber(text, 3, 1)) << text;
    for (const char* text : {"12.55", "1234", ".5", "-1", ""}) EXPECT_FALSE(S::IsNumber(text, 3, 1)) << text;
    EXPECT_FALSE(S::IsNumber("1.", 3, 0));
}

}  // namespace
}  // namespace vuror

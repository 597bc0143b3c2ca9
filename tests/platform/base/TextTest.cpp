/*
 * Fixes the exact text that values, format strings and JSON produce, and which inputs the parsers
 * refuse. Most tests are tables of input and expected output, with rows picked at the edges:
 * rounding ties, digit limits, broken UTF-8 and nesting depth. The last test covers the ordering
 * rules of OrderedMap.
 */
#include "platform/base/Json.h"
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

TEST(TextTest, ValuesPrintWithoutALocale) {
    // Doubles print with up to 15 significant digits, so 0.1 + 0.2 reads 0.3, and floats with up
    // to 7, so 123456789 becomes 1.234568E+08. Vector components get one decimal, where the tie
    // 2.25 goes to 2.2.
    const std::pair<Value, std::string> cases[] = {
        {1001.0, "1001"},
        {0.1f, "0.1"},
        {0.1 + 0.2, "0.3"},
        {-0.5f, "-0.5"},
        {-0.0, "0"},
        {true, "True"},
        {nullptr, ""},
        {Vec3(1, 2.25f, -3), "(1.0, 2.2, -3.0)"},
        {1e20f, "1E+20"},
        {1.5e-7f, "1.5E-07"},
        {123456789.0f, "1.234568E+08"},
        {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},
        {2.0 / 3, "0.666666666666667"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToText(), text);
}

TEST(TextTest, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15);
    // The last text is a valid number but doesn't fit an int; likewise 1e99 below doesn't fit a
    // float.
    for (const char* bad : {"", "1.5", "12x", "+-1", "99999999999"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    for (const char* bad : {"nan", "inf", "1,5", "1e99"}) EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
}

TEST(TextTest, CaseChangesAsciiLettersOnly) {
    EXPECT_EQ(ToLower("Fx_Été.AB"), "fx_Été.ab");
    EXPECT_EQ(ToUpper("fx_été"), "FX_éTé");
    // The letters at both ends of each range, and the signs just outside them.
    EXPECT_EQ(ToLower("@AZ[`az{"), "@az[`az{");
    EXPECT_EQ(ToUpper("@AZ[`az{"), "@AZ[`AZ{");
    EXPECT_EQ(LowerKey("@AZ[`az{").view(), "@az[`az{");
    EXPECT_EQ(LowerKey("Fx_Fire").view(), "fx_fire");
    EXPECT_EQ(LowerKey("").view(), "");
    // 73 characters, to check that a long key is neither cut nor changed otherwise.
    const std::string longer = "Fx_" + std::string(70, 'A');
    EXPECT_EQ(LowerKey(longer).view(), ToLower(longer));
}

TEST(TextTest, Utf8CountsCharactersAndSurvivesBadBytes) {
    // The text has 11 bytes in UTF-8 but four code points.
    EXPECT_EQ(CharacterCount("a确定😀"), 4);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("é确😀")), "é确😀");
    // The two bytes begin a three-byte character that never ends; each becomes a replacement
    // character of its own.
    EXPECT_EQ(DecodeUtf8("a\xE7\xA1"), U"a\uFFFD\uFFFD");
}

TEST(TextTest, LogEscapesKeepATextOnOneLineAndCutItBetweenCharacters) {
    EXPECT_EQ(EscapedForLog("a\nb\r\t\\c\x1b\x7f"), "a\\nb\\r\\t\\\\c\\x1b\\x7f");
    // Each character takes 3 bytes. The limit of 4 falls inside the second one, so the cut moves
    // back to its start, and the note gives the full size.
    EXPECT_EQ(EscapedForLog("中文", 4), "中… (6 bytes)");
    EXPECT_EQ(EscapedForLog("short", 5), "short");
}

TEST(TextTest, FormatItemsTakeWidthsAndStyles) {
    // Widths count characters, not bytes: the two Chinese characters get two spaces to fill four
    // places. D3 counts digits without the sign, and F0 rounds the tie 2.5 away from zero to 3.
    const std::tuple<std::string, Value, std::string> cases[] = {
        {"{0,-4}|", "确定", "确定  |"},
        {"{0,4}", 7, "   7"},
        {"{{{0}}}", 1, "{1}"},
        {"{0:F2}", 0.9765, "0.98"},
        {"{0:D3}", -7, "-007"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:00}", 5, "05"},
        {"{0:0.##}", 2.5, "2.5"},
        {"{0:X2}", 10, "0A"},
        {"{0:F0}", 2.5, "3"},
    };
    for (const auto& [format, value, text] : cases) EXPECT_EQ(FormatText(format, {value}), text) << format;
    // The first text asks for a second argument where there is one. The last is well formed, but
    // its width is refused instead of being padded out.
    for (const char* bad : {"{1}", "{0", "}", "{x}", "{0,99999999}"}) {
        EXPECT_THROW(FormatText(bad, {1}), std::invalid_argument) << bad;
    }
}

TEST(TextTest, FormatItemsTakeTheStandardNumberStyles) {
    // Without a precision, G keeps the digits needed to read the same number back, so 0.1 + 0.2
    // shows its error here. With G3, 99.96 rounds up to 100, which must not push it into exponent
    // form. X and D accept a double as long as it is whole, as 26.0 is.
    const std::tuple<std::string, Value, std::string> cases[] = {
        {"{0:G}", 2.5, "2.5"},
        {"{0:R}", 2.5, "2.5"},
        {"{0:g3}", 2.5, "2.5"},
        {"{0:E2}", 2.5, "2.50E+000"},
        {"{0:e}", -1234.5, "-1.234500e+003"},
        {"{0:E0}", 0.0, "0E+000"},
        {"{0:G}", 0.1 + 0.2, "0.30000000000000004"},
        {"{0:G}", 0.1f, "0.1"},
        {"{0:G}", 1e15, "1E+15"},
        {"{0:G}", 123456789012345.0, "123456789012345"},
        {"{0:G}", 0.0001, "0.0001"},
        {"{0:G}", 0.00001, "1E-05"},
        {"{0:G2}", 12345, "1.2E+04"},
        {"{0:g2}", 0.000125, "0.00013"},
        {"{0:G3}", 99.96, "100"},
        {"{0:G}", 42, "42"},
        {"{0:C}", -1234.5, "(\u00A41,234.50)"},
        {"{0:X4}", 26.0, "001A"},
        {"{0:D2}", 3.0, "03"},
        {"{0,9:E1}", 1.25, " 1.3E+000"},
    };
    for (const auto& [format, value, text] : cases) EXPECT_EQ(FormatText(format, {value}), text) << format;
    // The first two fail because 2.5 isn't whole, the others because their letters name no known
    // style.
    for (const char* bad : {"{0:X4}", "{0:D}", "{0:Z}", "{0:K2}"}) {
        EXPECT_THROW(FormatText(bad, {2.5}), std::invalid_argument) << bad;
    }
}

TEST(TextTest, TrimTakesUnicodeWhiteSpace) {
    // The broken text ends in the first two bytes of U+3000, so trimming by single bytes or
    // partial matches would damage it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" \t a b \r\n", "a b"},
        {"\u3000\u00A0确定\u2003\u3000", "确定"},
        {"\u200Bx\u200B", "\u200Bx\u200B"},  // a zero-width space is no white space
        {"\u3000 \u00A0", ""},
        {"\xC2x\xE3\x80", "\xC2x\xE3\x80"},  // broken characters stay
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(Trim(text), trimmed) << text;
    // Parsing allows plain spaces around a number, as in " +12 ", but not a no-break space.
    EXPECT_EQ(ParseInt("\u00A012"), std::nullopt);
}

TEST(JsonTest, KeepsMemberOrderAndTellsIntegersFromDecimals) {
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so the round trip works only if
    // integers are kept as such. The 2.0 has to keep its decimal point for the same reason: it
    // tells the kinds apart.
    const std::string text = R"({"z":9007199254740993,"a":[2.0,0.5,null,true],"text":"确\"\n"})";
    const Value parsed = ParseJson(text);
    EXPECT_EQ(parsed["z"].kind(), Value::Kind::Integer);
    EXPECT_EQ(parsed["a"].list()[0].kind(), Value::Kind::Number);
    EXPECT_EQ(WriteJson(parsed), text);
}

TEST(JsonTest, RefusesMalformedAndBottomlessTexts) {
    // The long run of brackets has to end in a JsonError and not exhaust the stack.
    for (const std::string& bad : {std::string(), std::string("{\"a\":}"), std::string(100000, '[')}) {
        EXPECT_THROW(ParseJson(bad), JsonError);
    }
    // The brackets are balanced, so depth is the only thing that can be wrong. 200 levels are the
    // most accepted.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(ParseJson(nested(200)));
    for (const int depth : {201, 100000}) {
        EXPECT_THAT([&] { ParseJson(nested(depth)); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr("nested too deeply")))
            << depth;
    }
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughReplacingAndErasing) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Set("c", 9);
    // Add leaves an existing key alone, so b stays 3, while Set on c replaces the value but keeps
    // its place. Erasing a and adding it again moves it to the end.
    EXPECT_FALSE(map.Add("b", 0));
    map.Erase("a");
    map["a"] = 4;
    EXPECT_THAT(map.keys(), testing::ElementsAre("c", "b", "a"));
    EXPECT_THAT(map.values(), testing::ElementsAre(9, 3, 4));
    EXPECT_EQ(*map.Find("b"), 3);
}

}  // namespace
}  // namespace vuror::platform

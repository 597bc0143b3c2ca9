/*
 * Checks the AMF3 encoder and decoder against bytes written as hex text. The first test goes both
 * ways, the second decodes forms that the encoder cases do not produce, and the rest feed in
 * broken or oversized input. For such input the decoder must either give a value or throw
 * Amf3Error; another exception would fail the test.
 */
#include "platform/script/Amf3.h"

#include <gmock/gmock.h>

#include "platform/base/Random.h"

namespace vuror {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Takes two digits as one byte once the spaces, which merely group the cases, are removed.
Bytes FromHex(std::string_view hex) {
    const std::string digits = ReplaceAll(hex, " ", "");
    Bytes bytes;
    for (size_t at = 0; at < digits.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

std::string Repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

/// An array of `count` arrays, each of which holds `width` references to the one before.
std::string ReferenceChain(int count, int width) {
    // The length is written in two bytes with the first fixed at 81, so count must lie between 64
    // and 127. For 100 the number is 201, written 81 49. The first inner array is empty.
    std::string hex = fmt::format("09 81 {:02x} 01  09 01 01", (count * 2 + 1) & 0x7f);
    for (int i = 1; i < count; ++i) {
        // The outer array is object 0 and the first inner one object 1, so i names the array just
        // before. References take two bytes: for i = 70 the number 140 becomes 81 0c.
        const std::string reference = fmt::format("09 {:02x} {:02x}", 0x80 | i * 2 >> 7, i * 2 & 0x7f);
        // The width has to fit one byte, which allows up to 63.
        hex += fmt::format("09 {:02x} 01", width * 2 + 1) + Repeated(reference, width);
    }
    return hex;
}

TEST(Amf3Test, ValuesHaveThePublishedBytes) {
    const Value shared = ValueList{1};
    // Integers take one to four bytes, with steps at 128, 16384 and 2097152. Beyond 268435455 a
    // number is written as a double. A repeated string, list or object shape becomes a reference:
    // the second "ab" is 06 00 and the second list 09 02, object 1 after the outer list. The empty
    // string is written out each time.
    const std::pair<Value, std::string_view> cases[] = {
        {Value(), "01"},
        {false, "02"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {16384, "04 81 80 00"},
        {2097152, "04 80 c0 80 00"},
        {268435455, "04 bf ff ff ff"},
        {-1, "04 ff ff ff ff"},
        {-268435456, "04 c0 80 80 00"},
        {268435456, "05 41b0000000000000"},
        {1.5, "05 3ff8000000000000"},
        {"", "06 01"},
        {ValueList{"ab", "", "ab"}, "09 07 01  06 05 6162  06 01  06 00"},
        {ValueList{shared, shared}, "09 05 01  09 03 01 04 01  09 02"},
        {ValueMap{{"a", ValueMap{{"a", true}}}}, "0a 0b 01  03 61  0a 01 00 03 01  01"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(EncodeAmf3(value), FromHex(hex)) << hex;
        EXPECT_EQ(DecodeAmf3(FromHex(hex)), value) << hex;
    }
}

TEST(Amf3Test, DecodesWhatOtherEncodersWrite) {
    // Several types fold into one: undefined reads as null, a date as its number and typed vectors
    // as lists. An array with named members becomes a map whose dense part is keyed "0" onwards,
    // and a dictionary's integer key 5 becomes "5".
    const std::pair<std::string_view, Value> cases[] = {
        {"00", Value()},
        {"08 01 408f400000000000", 1000},
        {"0c 05 00ff", Bytes("\0\xff", 2)},
        {"09 05 01  0a 13 03 50 03 78 04 01  0a 01 04 02", ValueList{ValueMap{{"x", 1}}, ValueMap{{"x", 2}}}},
        {"09 03 03 6b 03 01 04 07", ValueMap{{"k", true}, {"0", 7}}},
        {"0d 03 00 ffffffff", ValueList{-1}},
        {"0e 03 00 ffffffff", ValueList{4294967295}},
        {"10 03 00 01 03", ValueList{true}},
        {"11 03 00 04 05 06 03 76", ValueMap{{"5", "v"}}},
    };
    for (const auto& [hex, value] : cases) EXPECT_EQ(DecodeAmf3(FromHex(hex)), value) << hex;
}

TEST(Amf3Test, RejectsHostileBytes) {
    // The lengths ff ff ff ff claim 268435455 bytes or elements, far more than follow. Depth and
    // size must be counted through references as well: a chain of width 1 is short but 100 levels
    // deep, while at width 8 each level multiplies the values by eight.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "cut short"},
        {"06 ff ff ff ff 61", "cut short"},
        {"09 ff ff ff ff 01", "cut short"},
        {"12", "unknown"},
        {"01 01", "bytes follow"},
        {"06 02", "points at nothing"},
        {"09 00", "points at nothing"},
        {"0a 05", "points at nothing"},
        {"0a 07 01", "externalizable"},
        {"09 03 01 09 00", "contains itself"},
        {Repeated("09 03 01", 100) + "01", "too deeply"},
        {ReferenceChain(100, 1), "too deeply"},
        {ReferenceChain(100, 8), "too large"},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { DecodeAmf3(FromHex(hostile.first)); }, ThrowsMessage<Amf3Error>(HasSubstr(hostile.second)))
            << hostile.first;
    }
}

TEST(Amf3Test, DamagedBytesDecodeOrThrow) {
    const Value original = ValueMap{{"list", ValueList{1, 2.5, "list", ValueMap{{"k", "v"}}}}, {"n", -9}};
    const Bytes sound = EncodeAmf3(original);
    ASSERT_EQ(DecodeAmf3(sound), original);
    // No proper prefix may pass as a whole value, not even the empty one.
    for (size_t length = 0; length < sound.size(); ++length) {
        EXPECT_THROW(DecodeAmf3(sound.substr(0, length)), Amf3Error) << "the first " << length << " bytes";
    }

    // A damaged byte gives another value or an error, never a crash; both happen.
    Random random(1);
    int decoded = 0, thrown = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = sound;
        // Even rounds draw small numbers, the range in which the type markers lie, to change what
        // a value is; odd rounds draw from the whole byte.
        damaged[random.NextBits() % damaged.size()] = static_cast<char>(random.Range(0, round % 2 ? 256 : 20));
        try {
            DecodeAmf3(damaged);
            ++decoded;
        } catch (const Amf3Error&) {
            ++thrown;
        }
    }
    EXPECT_GT(decoded, 0);
    EXPECT_GT(thrown, 0);
}

}  // namespace
}  // namespace vuror

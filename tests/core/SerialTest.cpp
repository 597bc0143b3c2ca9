/*
 * Checks three ways of turning data into bytes or text and back: a buffer of little-endian fields,
 * an XML parser whose trees are searched by path, and serializers that carry records through JSON,
 * XML and a binary format. The serializer tests share a fixture that registers the fields of Row
 * under the names the JSON keys and XML tags use. Many serializer failures are logged instead of
 * thrown, so those tests look for an empty result and then count the messages with TakeError,
 * which also removes what it counts.
 */
#include "core/serial/SByteBuffer.h"
#include "core/serial/SerializerUtils.h"
#include "core/support/CoreTest.h"
#include "core/util/Numbers.h"
#include "core/util/StringUtils.h"
#include "core/xml/XMLParser.h"
#include "platform/base/TypeRegistry.h"
#include "platform/os/Files.h"

namespace vuror {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(SByteBufferTest, FieldsAreLittleEndianAndReadBack) {
    SByteBuffer out;
    out.WriteInt(-2);
    out.WriteString("中");
    out.WriteFloat(1);
    out.WriteBool(true);
    out.WriteVector3(std::nullopt);
    // The text is preceded by a two-byte count of its UTF-8 bytes, 3 for this one character. 1.0f
    // is 0x3F800000, so its bytes end in 80 3F, and the absent vector adds nothing. The s suffix
    // keeps the zero bytes inside the literal.
    EXPECT_EQ(out.ToBytes(), "\xFE\xFF\xFF\xFF\x03\0中\0\0\x80\x3F\x01"s);
    out.WriteVector3(Vec3(1, 2, 3));
    out.WriteDouble(0.1);
    out.Write(&TypeOf<int64_t>(), -(int64_t{1} << 40));
    out.Write(&TypeOf<int16_t>(), -1);

    SByteBuffer in(out.ToBytes());
    EXPECT_EQ(in.ReadInt(), -2);
    EXPECT_EQ(in.ReadString(), "中");
    EXPECT_EQ(in.ReadFloat(), 1);
    // Read does not handle bool: it gives null and consumes nothing, so the ReadByte below still
    // finds the 1.
    EXPECT_TRUE(in.Read(&TypeOf<bool>()).isNull());
    EXPECT_EQ(in.ReadByte(), 1);
    EXPECT_THAT(in.ReadVector3(), IsAt(1, 2, 3));
    EXPECT_EQ(in.ReadDouble(), 0.1);
    EXPECT_EQ(in.ReadInt64(), -(int64_t{1} << 40));
    // A 16-bit value comes back unsigned: the -1 written above has the bytes FF FF, which read as
    // 65535.
    EXPECT_EQ(in.Read(&TypeOf<int16_t>()), Value(65535));
}

TEST(SByteBufferTest, AShortTextGivesWhatIsLeftButAShortNumberFails) {
    // The count promises 5 bytes but 3 remain. They are returned anyway, and the lone FF, which is
    // not valid UTF-8, becomes the replacement character.
    EXPECT_EQ(SByteBuffer("\x05\0ab\xFF"s).ReadString(), "ab\uFFFD");
    SByteBuffer in("abc"s);
    EXPECT_THROW(in.ReadInt(), EndOfStreamError);
    // The failed ReadInt leaves nothing to read: three bytes were there, yet even a single byte is
    // now past the end.
    EXPECT_THROW(in.ReadByte(), EndOfStreamError);
}

TEST(SByteBufferTest, ARefusedWriteLeavesTheRecordWhole) {
    SByteBuffer out;
    // One byte more than the two-byte count can hold, whose top value is 65535.
    EXPECT_THROW(out.WriteString(std::string(65536, 'x')), std::length_error);
    EXPECT_THROW(out.Write(&TypeOf<uint8_t>(), 256), ConversionError);
    EXPECT_THROW(out.Write(&TypeOf<Color>(), kWhite), std::invalid_argument);
    EXPECT_THROW(out.ReadByte(), std::logic_error);
    out.WriteBytes(std::string(65535, 'x'));
    // 2 bytes of count plus 65535 of content. A refused write that had left even one byte behind
    // would make this larger.
    EXPECT_EQ(out.ToBytes().size(), 65537u);
    out.Close();
    EXPECT_THROW(out.ToBytes(), std::logic_error);
    // A buffer made from bytes is for reading, just as the one above, made empty, refuses
    // ReadByte.
    EXPECT_THROW(SByteBuffer(""s).WriteByte(1), std::logic_error);
}

TEST(XMLParserTest, DocumentsBecomeTrees) {
    struct Case {
        const char* document;
        const char* path;
        std::optional<std::string> expected;
    };
    // In a path, > parts the steps and a child's name is followed by its index from 0. Text around
    // a child is joined, so p and q give pq, and entities stay undecoded. Only a double-quoted
    // value directly after the equals sign is taken; the other spellings here read as an empty
    // text.
    const Case cases[] = {
        {"a<b>c</b>d", "_text", "a"},
        {"<a>p<b>x</b>q</a>", "a>0>_text", "pq"},
        {"<a><b/><b>2</b></a>", "a>0>b>1>_text", "2"},
        {"<a>&amp;<open>x</open>", "a>0>_text", "&amp;"},
        {R"(<a k="v /><!w"></a>)", "a>0>@k", "v /><!w"},
        {"<a k='v' j=w></a>", "a>0>@k", ""},
        {R"(<a k = "v"></a>)", "a>0>@k", ""},
        {"<a k></a>", "a>0>@k", ""},
        {"<a k/>", "a>0>@k", std::nullopt},
        {"<a\n\tk=\"1\"\r\nj=\"2\n\"\n/>", "a>0>@j", "2\n"},
        {"<z/><y/>", "y>0>_name", "y"},
        {"<a><![CDATA[<b><!-- <? ]]>c</a>", "a>0>_text", "<b><!-- <? c"},
        {"<?xml v?><a><!-- <b> <? -->x</a>", "a>0>_text", "x"},
        {R"(<!DOCTYPE a [<!ENTITY e ">">]><a>x</a>)", "a>0>_text", "x"},
        {"<!DOCTYPE a><a>x</a>", "_text", ""},
        {"<a><_text>x</_text>y</a>", "a>0>_text", "y"},
        {"<a></a>", "a>0>missing>0", std::nullopt},
    };
    for (const auto& [document, path, expected] : cases) {
        EXPECT_EQ(XMLParser::Parse(document)->GetValue(path), expected) << document;
    }
}

TEST(XMLParserTest, OnlyASurplusEndOrABadIndexFails) {
    EXPECT_THROW(XMLParser::Parse("<a></a></a>"), std::out_of_range);
    const auto root = XMLParser::Parse("<a k/><a></a>");
    EXPECT_EQ(root->GetNodeList("a")->size(), 2);
    // In a self-closing tag a bare attribute is stored as the bool true, not as text, which is why
    // GetValue finds no value for it in the case above.
    EXPECT_TRUE(std::get<bool>(*root->GetNode("a>0")->Find("@k")));
    EXPECT_THROW(root->GetNode("a>2"), std::out_of_range);
    EXPECT_THROW(root->GetNode("a>x"), FormatError);

    std::string deep;
    // The tags are never closed, which is no error. At this depth, one nested call per level, in
    // parsing or in freeing the tree, could exhaust the stack.
    for (int i = 0; i < 50'000; ++i) deep += "<a>";
    EXPECT_TRUE(XMLParser::Parse(deep)->GetNode("a>0>a>0"));
}

// The record the serializers carry. Its defaults of "none" and 7 differ from an empty text and 0,
// so a field that was left alone can be told from one that was cleared.
struct Row {
    std::string unikey = "none";
    int hp = 7;
    float rate = 0;
    bool flag = false;
    std::vector<int> ids;

    bool operator==(const Row&) const = default;
};

class SerializerTest : public CoreTest {
protected:
    // The property is registered ahead of the fields, which lets the dump test show that fields
    // are still listed first.
    SerializerTest() {
        types()
            .Class<Row>("Test.Row")
            .Property("doubled", [](const Row& row) { return row.hp * 2; })
            .Field("unikey", &Row::unikey)
            .Field("hp", &Row::hp)
            .Field("rate", &Row::rate)
            .Field("flag", &Row::flag)
            .Field("ids", &Row::ids);
    }

    // Member initializers run before the constructor's body, so this reference is taken before Row
    // is registered and relies on TypeOf naming the same object afterwards.
    const TypeInfo& rowType = TypeOf<Row>();
    // The name holds markup, quotes and a non-ASCII character, so it survives only if escaping
    // works. 0.1f has no exact binary form and needs enough digits in text to come back equal.
    const Row sample{"<a & \"中\">", -3, 0.1f, true, {1, 2}};
};

TEST_F(SerializerTest, JsonRowsFillFieldsByNameUntilOneDoesNotFit) {
    const auto rows = SerializerUtils::jsonDeserialize(R"({
        "b": {"unikey": 1001, "hp": "12", "rate": 2, "flag": true, "ids": [4, 5], "HP": 1},
        "null": {},
        "a": {"unikey": "x", "hp": 12.5, "rate": 3},
        "c": {"hp": null, "flag": true}})",
                                                       rowType);
    EXPECT_THAT(rows->keys(), ElementsAre("b", "a", "c"));
    // Values are converted to the field's type: the number 1001 to text and the text "12" to a
    // number. Names match by case, so HP does not overwrite hp.
    EXPECT_EQ(rows->Find("b")->As<Row>(), (Row{"1001", 12, 2, true, {4, 5}}));
    // Filling stops at the first value that does not fit. 12.5 is no int, so hp keeps 7 and the
    // rate of 3 after it is never set, while unikey was already filled.
    EXPECT_EQ(rows->Find("a")->As<Row>(), (Row{"x"}));
    EXPECT_EQ(rows->Find("c")->As<Row>(), Row{});
    EXPECT_EQ(TakeError("dict2class Error : hp出错! error="), 2);
    EXPECT_EQ(TakeError("jsonDeserialize Error :  null is error in Row"), 1);
}

TEST_F(SerializerTest, JsonThatIsNoTableOfRows) {
    // An empty text or an empty array counts as a table without rows, unlike broken JSON, which
    // gives no table at all.
    for (const char* text : {"", "[]"}) EXPECT_TRUE(SerializerUtils::jsonDeserialize(text, rowType).value().empty());
    EXPECT_FALSE(SerializerUtils::jsonDeserialize("{", rowType));
    EXPECT_EQ(TakeError("json2class Deserialize Error  : ex = "), 1);
    EXPECT_EQ(SerializerUtils::jsonDeserialize(R"({"a": 1, "b": {}})", rowType)->keys(), std::vector<std::string>{"b"});
    EXPECT_EQ(TakeError("jsonDeserialize Error :  a is error in Row"), 1);
}

TEST_F(SerializerTest, ARecordSurvivesEachFormat) {
    const auto json = SerializerUtils::jsonSerialize(ValueMap{{"k", ToValue(sample)}, {"none", {}}});
    EXPECT_EQ(SerializerUtils::jsonDeserialize(*json, rowType)->Find("k")->As<Row>(), sample);

    const auto xml = SerializerUtils::xmlSerialize(ToValue(sample), rowType);
    EXPECT_EQ(SerializerUtils::xmlDeserialize(rowType, xml).As<Row>(), sample);
    EXPECT_TRUE(SerializerUtils::xmlDeserialize(rowType, "<Other/>").isNull());
    EXPECT_EQ(TakeError("warn : text = <Other/> error="), 1);

    const std::string path = tempDir() / "row.bin";
    SerializerUtils::binarySerialize(path, ToValue(sample));
    // This write fails and must leave the record already in the file untouched, as the read below
    // confirms.
    SerializerUtils::binarySerialize(path, globalObject);
    EXPECT_EQ(TakeError("binarySerialize Error : "), 1);
    EXPECT_EQ(SerializerUtils::binaryDeserialize(ReadWholeFile(path)).As<Row>(), sample);
}

TEST_F(SerializerTest, BinaryRecordsThatAreCutOrNameOtherTypesAreRefused) {
    const std::string path = tempDir() / "row.bin";
    SerializerUtils::binarySerialize(path, ToValue(sample));
    const Bytes whole = ReadWholeFile(path);
    // Tries each proper prefix, from no bytes up to one byte short of the record.
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_TRUE(SerializerUtils::binaryDeserialize(whole.substr(0, size)).isNull());
    }
    // The name's count changes with the name, from 8 to 6, so the record stays well formed and is
    // refused for the type alone.
    EXPECT_TRUE(SerializerUtils::binaryDeserialize(ReplaceAll(whole, "\x08\0Test.Row"s, "\x06\0QmTest"s)).isNull());
    EXPECT_EQ(TakeError("QmTest is not a registered record"), 1);
    // One error for each prefix length from 0 to size - 1, which makes as many as the record has
    // bytes.
    EXPECT_EQ(TakeError("binaryDeserialize Error : "), std::ssize(whole));
}

TEST_F(SerializerTest, BinaryRecordsWhoseLengthIsNotTheirBodysOrWhoseMarkIsWrongAreRefused) {
    const std::string path = tempDir() / "row.bin";
    SerializerUtils::binarySerialize(path, ToValue(sample));
    const Bytes whole = ReadWholeFile(path);
    // The mark, the type's name with its count, then the body's length in 8 bytes.
    const size_t lengthAt = 4 + 2 + std::string_view("Test.Row").size();
    // lengthAt is 4 + 2 + 8 = 14, so the body starts at byte 22.
    const std::string body = whole.substr(lengthAt + 8);
    // Rebuilds the record with its own mark and type name but a chosen length and body.
    const auto file = [&](int64_t length, const std::string& content) {
        SByteBuffer field;
        field.WriteLong(length);
        return whole.substr(0, lengthAt) + field.ToBytes() + content;
    };
    const int64_t size = std::ssize(body);
    // A body that the length matches is read, with the blank after it.
    ASSERT_EQ(file(size, body), whole);
    EXPECT_EQ(SerializerUtils::binaryDeserialize(file(size + 1, body + " ")).As<Row>(), sample);

    // The length must equal the bytes that follow exactly, one more or one less being refused.
    // INT64_MAX covers a length that would overflow if it were added to an offset. The last case
    // spoils only the first byte of the mark.
    const std::pair<Bytes, const char*> cases[] = {
        {file(size - 1, body), "the record file has the wrong length"},
        {file(size, body + " "), "the record file has the wrong length"},
        {file(0, body), "the record file has the wrong length"},
        {file(-1, body), "the record file has the wrong length"},
        {file(size + 1, body), "the record file has the wrong length"},
        {file(INT64_MAX, body), "the record file has the wrong length"},
        {"X" + whole.substr(1), "the bytes are not a record file"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(SerializerUtils::binaryDeserialize(cases[i].first).isNull()) << "case " << i;
        EXPECT_EQ(TakeError("binaryDeserialize Error : "s + cases[i].second), 1) << "case " << i;
    }
}

TEST_F(SerializerTest, XmlItemsAreKeyedAndABadFieldCostsOnlyItself) {
    const std::string item = "<item><unikey>1001</unikey><hp>50</hp></item>";
    const auto read = [&](const std::string& items) {
        return SerializerUtils::xml2class(WriteTempFile("rows.xml", "<root>" + items + "</root>"), rowType);
    };
    const ValueMap rows = read(item + "<item><unikey>1002</unikey><hp>abc</hp><rate>1.5</rate></item>");
    EXPECT_EQ(rows.Find("1001")->As<Row>(), (Row{"1001", 50}));
    // Unlike in JSON, a bad field does not stop the ones after it: hp stays at its default 7, but
    // rate is still set.
    EXPECT_EQ(rows.Find("1002")->As<Row>(), (Row{"1002", 7, 1.5f}));
    EXPECT_EQ(TakeError("XMLUtil Error :  key = 1002 解析字段hp出错! error="), 1);
    // A repeated key, an item without a key and a root without items each fail the whole read.
    for (const std::string& items : {item + item, item + "<item></item>", ""s}) {
        EXPECT_THROW(read(items), std::runtime_error) << items;
    }
}

TEST_F(SerializerTest, ADumpListsFieldsBeforeProperties) {
    const std::string dump = StringUtils::DumpObject(ToValue(Row{"k", 2})).value();
    // Fields come in the order they were registered, and a bool is written as False.
    EXPECT_THAT(dump, testing::StartsWith("unikey: k; hp: 2; rate: 0; flag: False; "));
    EXPECT_THAT(dump, testing::EndsWith("; doubled: 4; "));
    EXPECT_EQ(StringUtils::DumpObject({}), std::nullopt);
}

}  // namespace
}  // namespace vuror

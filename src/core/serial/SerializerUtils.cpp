/*
 * Converts records to and from JSON text, XML text and a binary record format by walking the
 * stored fields of the record's type. The three writers share `AsTree`, which turns nested records
 * into maps before `WriteJson` sees them; `jsonDeserialize` and `dict2class` share `ReadRecord`.
 * The XML and binary helpers throw on bad input, and the public methods that call them catch, log
 * and return nothing. Reading rows is more lenient: a problem goes to a `ReadProblems` callback,
 * and the record is kept as far as it was filled.
 */
#include "core/serial/SerializerUtils.h"

#include "core/log/ClientLogger.h"
#include "core/serial/RecordFields.h"
#include "core/serial/SByteBuffer.h"
#include "core/serial/UBinder.h"
#include "core/util/StringUtils.h"
#include "core/xml/XMLParser.h"
#include "core/xml/XMLUtils.h"
#include "platform/base/Json.h"
#include "platform/os/Files.h"

namespace vuror {
namespace {

// A binary record file is this mark, the type's full name, the length of the rest, and the fields as a JSON object.
constexpr int32_t kBinaryMark = 0x31524456;
// Bounds the recursion of `AsTree`, which starts at depth 0: a value at depth 64 still passes, one
// at 65 throws. Without the bound, a record that reaches itself through its fields would recurse
// until the stack ran out.
constexpr int kDeepestNesting = 64;

// The ampersand is escaped first and restored last.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}};

// Goes through the table from the top, so the ampersands that the later rows bring in are not
// escaped again: `a<b` becomes `a&lt;b`, not `a&amp;lt;b`.
std::string Escaped(std::string text) {
    for (const auto& [plain, entity] : kEntities) text = ReplaceAll(text, plain, entity);
    return text;
}

// Goes through the table from the bottom, the reverse of `Escaped`. A text that held a literal
// `&lt;` was written as `&amp;lt;`; with the ampersand restored last it comes back as `&lt;` and
// is not turned into `<`.
std::string Unescaped(std::string text) {
    for (auto row = std::rbegin(kEntities); row != std::rend(kEntities); ++row) {
        text = ReplaceAll(text, row->second, row->first);
    }
    return text;
}

void LogJsonFailure(const std::exception& error) {
    ClientLogger::Error("json2class Deserialize Error  : ex = {}", error.what());
}

// Throws when the member does not fit, and `ReadRecord` turns that into a report. A JSON null
// counts as a misfit, unlike an absent member, which does not get this far. A list is set
// directly; anything else goes by its text.
void SetMember(const Value& record, const FieldInfo& field, const Value& member) {
    if (member.isNull()) throw ConversionError("the value is null");
    if (member.isList()) return field.Set(record, member);
    SetFieldFromText(record, field, member.ToText());
}

/// The value with every record in it turned into a map, which JSON can hold.
Value AsTree(const Value& value, int depth = 0) {
    if (depth > kDeepestNesting) throw JsonError("the records are nested too deeply, or in a circle");
    if (value.isList()) {
        ValueList list;
        for (const Value& element : value.list()) list.push_back(AsTree(element, depth + 1));
        return list;
    }
    ValueMap map;
    if (value.isMap()) {
        for (const auto& [key, member] : value.map()) map.Add(key, AsTree(member, depth + 1));
    } else if (value.kind() == Value::Kind::Record && !value.isNull()) {
        for (const FieldInfo* field : value.instanceType()->StoredFields()) {
            map.Add(field->name, AsTree(field->Get(value), depth + 1));
        }
    } else {
        // Plain values and null records have nothing to walk, so they enter the tree unchanged.
        return value;
    }
    return map;
}

// Throws unless the value holds a record of the given type, since the element is named after
// `type` and the fields come from it.
std::string WriteXml(const Value& record, const TypeInfo& type) {
    if (!record.record(type)) throw ConversionError(record.KindName() + " is not a " + type.name);
    std::string fields;
    for (const FieldInfo* field : type.StoredFields()) {
        const Value value = field->Get(record);
        // A null field gets no element at all. `ReadXml` skips absent elements, so the field then
        // has whatever `MakeRecord` gave it.
        if (value.isNull()) continue;
        const std::string text = IsTextField(*field) ? value.text() : WriteJson(AsTree(value));
        fields += fmt::format("<{0}>{1}</{0}>", field->name, Escaped(text));
    }
    return fmt::format(R"(<?xml version="1.0" encoding="utf-8"?><{0}>{1}</{0}>)", type.name, fields);
}

// Reverses `WriteXml`. One field whose content does not parse or fit throws, so the whole record
// is given up, unlike the partly filled rows of `ReadRecord`.
Value ReadXml(std::string_view text, const TypeInfo& type) {
    const auto document = XMLParser::Parse(text);
    const XMLNode* element = document->GetNode(type.name + ">0");
    if (!element) throw ConversionError("there is no element " + type.name);
    Value record = MakeRecord(type);
    for (const FieldInfo* field : type.StoredFields()) {
        const std::optional<std::string> escaped = element->GetValue(field->name + ">0>_text");
        if (!escaped) continue;
        const std::string content = Unescaped(*escaped);
        // The choice by `IsTextField` must match the one in `WriteXml`: a text field was written
        // bare, without JSON quotes, and would not parse as JSON.
        field->Set(record, IsTextField(*field) ? Value(content) : ParseJson(content));
    }
    return record;
}

// Refuses a type that `UBinder` would not bind, because `ReadBinary` looks the name up the same
// way and could not read the result back.
Bytes WriteBinary(const Value& record) {
    const TypeInfo* type = record.instanceType();
    if (!type || !UBinder::BindToType({}, type->fullName)) {
        throw ConversionError(record.KindName() + " is not a registered record");
    }
    const std::string fields = WriteJson(AsTree(record));
    SByteBuffer header;
    header.WriteInt(kBinaryMark);
    header.WriteString(type->fullName);
    header.WriteLong(std::ssize(fields));
    return header.ToBytes() + fields;
}

// Checks the mark, then the length, then the type name, and only then parses the fields and makes
// a record. A stored member without a matching field is ignored, and a field without a stored
// member keeps its default.
Value ReadBinary(const Bytes& bytes) {
    SByteBuffer header(bytes);
    if (header.ReadInt() != kBinaryMark) throw ConversionError("the bytes are not a record file");
    const Bytes typeName = header.ReadBytes();
    const int64_t length = header.ReadInt64();
    // The header is 4 bytes of mark, 2 of name count, the name and 8 of length, so a name of 10
    // bytes puts the body at offset 24. This must follow the order and widths that `WriteBinary`
    // uses.
    const size_t headerSize = sizeof kBinaryMark + sizeof(uint16_t) + typeName.size() + sizeof length;
    const std::string_view body = std::string_view(bytes).substr(headerSize);
    // The length must match exactly, so both a body cut short and extra bytes after it are refused
    // before any JSON is parsed.
    if (length != std::ssize(body)) throw ConversionError("the record file has the wrong length");

    const TypeInfo* type = UBinder::BindToType({}, typeName);
    if (!type) throw ConversionError(typeName + " is not a registered record");
    const Value fields = ParseJson(body);
    Value record = MakeRecord(*type);
    for (const FieldInfo* field : type->StoredFields()) {
        if (const Value* stored = fields.map().Find(field->name)) field->Set(record, *stored);
    }
    return record;
}

/// One row's record. A member that does not fit stops the reading there.
Value ReadRecord(const Value& node, const TypeInfo& type, const std::string& row, const ReadProblems& report) {
    if (!node.isMap()) return {};
    Value record = MakeRecord(type);
    for (const FieldInfo* field : type.StoredFields()) {
        try {
            // A field that the node does not mention keeps its default, and the loop goes on to
            // the next one.
            if (const Value* member = node.map().Find(field->name)) SetMember(record, *field, *member);
        } catch (const std::exception& error) {
            report({.row = row, .member = field->name, .problem = error.what()});
            break;
        }
    }
    return record;
}

}  // namespace

std::optional<ValueMap> SerializerUtils::jsonDeserialize(std::string_view fileData, const TypeInfo& type) {
    return jsonDeserialize(fileData, type, LogProblems(type));
}

std::optional<ValueMap> SerializerUtils::jsonDeserialize(std::string_view fileData, const TypeInfo& type,
                                                         const ReadProblems& report) {
    Value table;
    try {
        // Empty text is not handed to the parser; `table` stays Nil and falls through to the empty
        // result below. Only text that fails to parse gives `nullopt`, so callers can tell the two
        // apart.
        if (!fileData.empty()) table = ParseJson(fileData);
    } catch (const JsonError& error) {
        LogJsonFailure(error);
        return std::nullopt;
    }
    ValueMap records;
    if (!table.isMap()) return records;

    for (const auto& [key, row] : table.map()) {
        if (!StringUtils::CheckValid(key) || !row.isMap()) {
            // When both the key and the row are bad, the row's problem is the one reported. The
            // empty `member` marks the whole row as refused, which `LogProblems` relies on.
            report({.row = key, .member = "", .problem = row.isMap() ? "is no row id" : "is no object"});
            continue;
        }
        // A row with a bad member is still added, with the fields set before the problem and
        // defaults for the rest.
        records.Add(key, ReadRecord(row, type, key, report));
    }
    return records;
}

Value SerializerUtils::dict2class(const Value& tempNode, const TypeInfo& type) {
    return ReadRecord(tempNode, type, "", LogProblems(type));
}

ReadProblems SerializerUtils::LogProblems(const TypeInfo& type, std::string_view table) {
    // The type name and the table name are copied into the function, so it may outlive both
    // arguments.
    return [typeName = type.name, table = std::string(table)](const ReadProblem& problem) {
        if (problem.member.empty()) {
            ClientLogger::Error("jsonDeserialize Error :  {} is error in {}", problem.row, typeName);
        } else if (table.empty()) {
            ClientLogger::Error("dict2class Error : {}出错! error={}", problem.member, problem.problem);
        } else {
            ClientLogger::Error("dict2class Error : {}出错! error={} (row \"{}\" of {})", problem.member,
                                problem.problem, problem.row, table);
        }
    };
}

std::optional<std::string> SerializerUtils::jsonSerialize(const std::optional<ValueMap>& dict) {
    if (!dict) return std::nullopt;
    ValueMap table;
    for (const auto& [key, record] : *dict) {
        // Rows with a null record are left out of the text. `class2dict` converts just the top
        // level here; `AsTree` below takes care of records nested in the fields.
        if (!record.isNull()) table.Add(key, class2dict(record));
    }
    try {
        return WriteJson(AsTree(std::move(table)));
    } catch (const std::exception& error) {
        LogJsonFailure(error);
        return std::nullopt;
    }
}

// Field values are taken as they are, so a nested record stays a record in the map. A value that
// is not null but has no record type gives an empty map, not Nil.
Value SerializerUtils::class2dict(const Value& generatedObject) {
    if (generatedObject.isNull()) return {};
    ValueMap fields;
    const TypeInfo* type = generatedObject.instanceType();
    if (!type) return fields;

    for (const FieldInfo* field : type->StoredFields()) {
        try {
            fields.Add(field->name, field->Get(generatedObject));
        } catch (const std::exception& error) {
            ClientLogger::Error("class2dict Error : {}出错! error={}", field->name, error.what());
            // Ends at the first field that cannot be read; the fields gathered so far are still
            // returned.
            break;
        }
    }
    return fields;
}

std::optional<std::string> SerializerUtils::xmlSerialize(const Value& pObject, const TypeInfo& type) {
    try {
        return WriteXml(pObject, type);
    } catch (const std::exception& error) {
        ClientLogger::Error("warn\n{}", error.what());
        return std::nullopt;
    }
}

Value SerializerUtils::xmlDeserialize(const TypeInfo& type, std::optional<std::string_view> text) {
    if (!text) return {};
    try {
        return ReadXml(*text, type);
    } catch (const std::exception& error) {
        ClientLogger::Error("warn : text = {} error={}", *text, error.what());
        return {};
    }
}

ValueMap SerializerUtils::xml2class(const std::string& filepath, const TypeInfo& type) {
    return XMLUtils::ReadXMLToObject(filepath, type);
}

void SerializerUtils::binarySerialize(const std::string& path, const Value& data) {
    try {
        // `WriteBinary` finishes before `WriteWholeFile` is called, so a record that cannot be
        // converted does not touch the file.
        WriteWholeFile(path, WriteBinary(data));
    } catch (const std::exception& error) {
        ClientLogger::Error("binarySerialize Error : {}", error.what());
    }
}

Value SerializerUtils::binaryDeserialize(const Bytes& bytes) {
    try {
        return ReadBinary(bytes);
    } catch (const std::exception& error) {
        ClientLogger::Error("binaryDeserialize Error : {}", error.what());
        return {};
    }
}

std::string SerializerUtils::UTF8ByteArrayToString(std::string_view characters) {
    // The replacement of malformed bytes happens on the way through decoded characters and back.
    return EncodeUtf8(DecodeUtf8(characters));
}

}  // namespace vuror

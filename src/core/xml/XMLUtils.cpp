/*
 * Builds a map of records from the items of an XML table, with the record type's stored fields
 * deciding which child elements are read. Each item becomes one record, and its key is picked up
 * on the way while the fields are filled. Trouble with one field is logged and the item goes on;
 * trouble with a key ends the whole read with an exception.
 */
#include "core/xml/XMLUtils.h"

#include <stdexcept>

#include "core/log/ClientLogger.h"
#include "core/serial/RecordFields.h"
#include "core/xml/XMLParser.h"
#include "platform/os/Files.h"

namespace vuror {
namespace {

constexpr std::string_view kKeyField = "unikey";
constexpr const char* kNoKey = "-";

/// `key` follows the key field as it is read, and names the item in error lines.
Value ReadItem(const XMLNode& item, const TypeInfo& type, std::optional<std::string>& key) {
    if (!type.makeRecord) ClientLogger::Error("type null:{}", type.name);
    Value record = MakeRecord(type);
    for (const FieldInfo* field : type.StoredFields()) {
        try {
            const std::optional<std::string> text = item.GetValue(field->name + ">0>_text");
            // Set before the conversion, so that an error in this very field is logged with its
            // key.
            if (field->name == kKeyField) key = text;
            if (text) {
                SetFieldFromText(record, *field, *text);
            } else if (IsTextField(*field)) {
                // Other fields without text keep what MakeRecord gave them.
                field->Set(record, field->type->element ? Value() : Value(""));
            }
        } catch (const std::exception& error) {
            ClientLogger::Error("XMLUtil Error :  key = {} 解析字段{}出错! error={}", key.value_or(""), field->name,
                                error.what());
        }
    }
    return record;
}

}  // namespace

ValueMap XMLUtils::ReadXMLToObject(const std::string& filePath, const TypeInfo& type) {
    const auto document = XMLParser::Parse(ReadWholeFile(filePath));
    const XMLNodeList* items = document->GetNodeList("root>0>item");
    if (!items) throw std::runtime_error(filePath + " has no items");

    ValueMap records;
    // This mark stays when the type has no key field, and such records are not added. An item
    // without the key's element resets it to nothing, which throws below.
    std::optional<std::string> key = kNoKey;
    for (int i = 0; i < items->size(); ++i) {
        const Value record = ReadItem(items->at(i), type, key);
        if (!key) throw std::runtime_error(fmt::format("item {} of {} has no key", i, filePath));
        if (*key != kNoKey && !records.Add(*key, record)) {
            throw std::runtime_error(fmt::format("{} has the key {} twice", filePath, *key));
        }
    }
    return records;
}

}  // namespace vuror

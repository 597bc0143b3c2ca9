/*
 * Makes records and fills their fields from text. `SetFieldFromText` stores texts directly and
 * sends the rest through `ParseAs`, which compares exact C++ types.
 */
#include "core/serial/RecordFields.h"

#include <fmt/format.h>

#include "core/util/Numbers.h"

namespace vuror {
namespace {

// An empty result means that the type is not supported, not that the text is bad: a bad text
// throws inside the `Require` functions. A 16-bit integer field, for example, gives an empty
// result.
std::optional<Value> ParseAs(const std::type_info& type, const std::string& text) {
    if (type == typeid(int32_t)) return RequireInt(text);
    if (type == typeid(int64_t)) return RequireInt64(text);
    if (type == typeid(uint32_t)) return RequireUnsigned(text);
    if (type == typeid(float)) return RequireFloat(text);
    if (type == typeid(bool)) return RequireBool(text);
    return std::nullopt;
}

}  // namespace

Value MakeRecord(const TypeInfo& type) {
    if (!type.makeRecord) throw UnknownRecordType(type);
    return type.makeRecord();
}

// Returns the exception and leaves the throw to the caller, as in `MakeRecord`.
std::runtime_error UnknownRecordType(const TypeInfo& type) {
    return std::runtime_error(fmt::format("type:{0} cannot be found!", type.name));
}

bool IsTextField(const FieldInfo& field) {
    const std::type_info& type = field.type->cppType;
    return type == typeid(std::string) || type == typeid(std::optional<std::string>);
}

void SetFieldFromText(const Value& record, const FieldInfo& field, const std::string& text) {
    // Texts must branch off here, because `ParseAs` has no case for them and the field would stay
    // unset.
    if (IsTextField(field)) return field.Set(record, text);
    if (const std::optional<Value> parsed = ParseAs(field.type->cppType, text)) field.Set(record, *parsed);
}

}  // namespace vuror

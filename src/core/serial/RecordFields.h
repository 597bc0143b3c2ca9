// What the readers of JSON and XML tables share. A record type is a plain class that the type registry knows; its
// fields are those registered with `Field`, in that order.
#pragma once

#include <string>

#include "platform/base/TypeInfo.h"

namespace vuror {

/// Throws `UnknownRecordType` for a type of which no record can be made.
Value MakeRecord(const TypeInfo& type);
std::runtime_error UnknownRecordType(const TypeInfo& type);

bool IsTextField(const FieldInfo& field);
/// Parses the text as the field's type and stores it; a text that does not parse throws. Fields other than texts,
/// 32- and 64-bit integers, floats and booleans are left alone.
void SetFieldFromText(const Value& record, const FieldInfo& field, const std::string& text);

}  // namespace vuror

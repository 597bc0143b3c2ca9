#pragma once
// JSON to and from `Value` trees. Members keep their order, and integers stay apart from decimals.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace vuror::platform {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws JsonError for a malformed or too deeply nested text. A byte-order mark is skipped.
Value ParseJson(std::string_view text);
/// Nothing for a malformed text.
std::optional<Value> TryParseJson(std::string_view text);

/// Compact. A whole Number is written with ".0", so it reads back as a Number; vectors become arrays. Throws JsonError
/// for objects, records, script handles and numbers that are not finite.
std::string WriteJson(const Value& value);
/// The same at the end of a text. On an error the text may have grown.
void AppendJson(std::string& json, const Value& value);

}  // namespace vuror::platform

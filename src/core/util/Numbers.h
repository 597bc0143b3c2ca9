// Reads numbers out of texts and payloads where anything else is an error.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/base/Value.h"

namespace vuror {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Each allows white space around the value. It throws FormatError for anything else, the empty text included, and
// std::overflow_error for a number that does not fit.
int RequireInt(std::string_view text);
int64_t RequireInt64(std::string_view text);
uint32_t RequireUnsigned(std::string_view text);
/// Commas may group the digits before the point.
float RequireFloat(std::string_view text);
bool RequireBool(std::string_view text);

/// A number, a numeric text or a boolean as a number. Nil gives 0, and anything else nothing.
std::optional<double> NumberOf(const Value& value);

}  // namespace vuror

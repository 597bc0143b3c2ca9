// Decides which types the bytes of a binary record may name.
#pragma once

#include <string_view>

#include "platform/base/TypeInfo.h"

namespace vuror {

class UBinder {
public:
    /// The registered record type of that full name, or null. Components and other objects are never bound.
    static const TypeInfo* BindToType(std::string_view assemblyName, std::string_view typeName);
};

}  // namespace vuror

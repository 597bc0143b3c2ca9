#pragma once
// The AMF3 codec on `Value`. It needs no script state; the scripts see it as the module `amf3`.

#include <stdexcept>
#include <string_view>

#include "platform/base/Value.h"

namespace vuror::platform {

class Amf3Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole numbers of 29 bits become integers, lists and tables with the keys 1 to n arrays, maps and other tables
/// anonymous objects with text keys, byte buffers byte arrays. Any other kind, or a cycle, throws Amf3Error.
Bytes EncodeAmf3(const Value& value);

/// Arrays and vectors become lists; objects, dictionaries and arrays with named members maps; byte arrays and XML
/// texts; dates milliseconds since 1970. Throws Amf3Error for malformed or left-over bytes, an externalizable object,
/// a cycle, and a value that is too deep or too large once its references are spelled out.
Value DecodeAmf3(std::string_view bytes);

}  // namespace vuror::platform

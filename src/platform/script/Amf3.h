#pragma once
// The AMF3 codec on `Value`. It needs no script state; the scripts see it as the module `amf3`.

#include <functional>
#include <stdexcept>
#include <string_view>

#include "platform/base/Value.h"

namespace vuror::platform {

class Amf3Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole numbers of 29 bits become integers, lists and tables with the keys 1 to n arrays, maps and other tables
/// anonymous objects with text keys, byte buffers byte arrays. A container met again, even inside itself, becomes a
/// reference to the first. Any other kind throws Amf3Error.
Bytes EncodeAmf3(const Value& value);

/// Arrays and vectors become lists; objects, dictionaries and arrays with named members maps; byte arrays and XML
/// texts; dates milliseconds since 1970. Throws Amf3Error for malformed or left-over bytes, an externalizable object,
/// a value that contains itself, and a value that is too deep or too large once its references are spelled out.
Value DecodeAmf3(std::string_view bytes);

/// Gives a new, empty table.
using Amf3TableMaker = std::function<Value()>;
/// The same, but every array, object, dictionary and vector becomes a table made by `newTable`, with the keys that a
/// list (1 to n) or a map would have had. A reference is then that same table, even inside itself, so references cost
/// nothing; long texts that are referred to still count towards the size limit.
Value DecodeAmf3(std::string_view bytes, const Amf3TableMaker& newTable);

}  // namespace vuror::platform

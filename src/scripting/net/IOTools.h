// The scripts' own small files, plain or enciphered, and their key/value tables. Paths are used as given. File errors
// reach the caller as FileError; a failed write leaves the old contents.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Value.h"

namespace vuror {

class IOTools {
public:
    static std::string ReadStringFromFile(const std::string& path);
    static std::string ReadDecryptStringFromFile(const std::string& path);
    /// A byte-order mark and the text; the empty text gives an empty file.
    static void WriteStringToFile(const std::string& path, const std::string& text);
    static void WriteEncryptStringToFile(const std::string& path, const std::string& text);

    /// From alternating keys and values, with lists and dictionaries stored as their JSON text; or a copy of a single
    /// dictionary. Nothing for any other odd count. A repeated key, or a nil, throws std::invalid_argument.
    static std::optional<ValueMap> CreateHash(ValueSpan parmList);
    /// A map, or a script table that is not a list.
    static bool isDict(const Value& value);

    static std::string GetDeviceID();
};

}  // namespace vuror

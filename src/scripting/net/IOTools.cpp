/*
 * Moves script text between strings and files, and folds script arguments into key/value maps. The
 * enciphered pair wraps the plain pair, so the byte-order mark on disk sits outside the ciphertext
 * and is stripped before deciphering. CreateHash asks isDict which shape a container has and uses
 * WithoutTables to make it fit for JSON.
 */
#include "scripting/net/IOTools.h"

#include "core/log/ClientLogger.h"
#include "platform/base/Json.h"
#include "platform/base/ScriptHandles.h"
#include "platform/base/ValueConversion.h"
#include "platform/os/Application.h"
#include "platform/os/Files.h"
#include "scripting/net/MyEncrypt.h"

namespace vuror {
namespace {

/// Stops a table that contains itself.
constexpr int kMaxDepth = 32;

bool IsContainer(const Value& value) {
    return value.isList() || value.isMap() || value.table();
}

/// The value with its script tables copied into lists and maps, which the JSON writer takes, and with whole numbers
/// as integers, since the scripts cannot tell 1 from 1.0.
Value WithoutTables(const Value& value, int depth = 0) {
    if (value.isNumber() && static_cast<double>(value.integer()) == value.number()) return value.integer();
    if (!IsContainer(value)) return value;
    // The outermost value has depth 0, so 33 nested containers pass and the next one throws. Plain
    // values have returned above.
    if (depth > kMaxDepth) throw std::invalid_argument("CreateHash: a table is nested too deeply");
    if (IOTools::isDict(value)) {
        ValueMap map;
        for (const auto& [key, entry] : value.As<ValueMap>()) map.Add(key, WithoutTables(entry, depth + 1));
        return map;
    }
    ValueList list = value.As<ValueList>();
    for (Value& element : list) element = WithoutTables(element, depth + 1);
    return list;
}

}  // namespace

std::string IOTools::ReadStringFromFile(const std::string& path) {
    if (!FileExists(path)) throw FileError("File not exists!");
    return std::string(WithoutByteOrderMark(ReadWholeFile(path)));
}

std::string IOTools::ReadDecryptStringFromFile(const std::string& path) {
    return MyEncrypt::Decrypt(ReadStringFromFile(path));
}

void IOTools::WriteStringToFile(const std::string& path, const std::string& text) {
    WriteWholeFile(path, text.empty() ? text : std::string(kByteOrderMark) + text);
}

void IOTools::WriteEncryptStringToFile(const std::string& path, const std::string& text) {
    WriteStringToFile(path, MyEncrypt::Encrypt(text));
}

std::optional<ValueMap> IOTools::CreateHash(ValueSpan parmList) {
    // A single nil gives an empty map, as no arguments at all do further down; a single list or
    // plain value gives nothing, without a log line.
    if (parmList.size() == 1) {
        if (parmList[0].isNull()) return ValueMap();
        return isDict(parmList[0]) ? std::optional(parmList[0].As<ValueMap>()) : std::nullopt;
    }
    if (parmList.size() % 2 != 0) {
        ClientLogger::Error("CreateHash Error : 传入参数错误 count = {}", parmList.size());
        return std::nullopt;
    }

    ValueMap hash;
    for (size_t i = 0; i < parmList.size(); i += 2) {
        const Value& key = parmList[i];
        const Value& value = parmList[i + 1];
        if (key.isNull() || value.isNull()) throw std::invalid_argument("CreateHash: a key or a value is nil");
        // Keys are compared as text, so different keys with the same text collide. The arguments
        // "a", 1, "b", {5, 6} give a = 1 and b = the JSON text of the list.
        if (!hash.Add(key.ToText(), IsContainer(value) ? Value(WriteJson(WithoutTables(value))) : value)) {
            throw std::invalid_argument("CreateHash: the key " + key.ToText() + " occurs twice");
        }
    }
    return hash;
}

bool IOTools::isDict(const Value& value) {
    const ScriptTableRef table = value.table();
    if (!table) return value.isMap();
    // {10, 20, 30} has length 3 and 3 entries, so it is a list; with x = 1 added it has 4 entries
    // and is a dictionary. An empty table counts as a dictionary.
    return table->length() == 0 || std::ssize(table->Entries()) != table->length();
}

std::string IOTools::GetDeviceID() {
    return Application::DeviceId();
}

}  // namespace vuror

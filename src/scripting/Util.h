#pragma once
// The door from compiled code into the scripts, and the conversions of what comes back. The scripts know it as
// `ScriptFramework.Util`.
//
// A call gives no results while the scripts are not running, when the function is missing, and when it returns
// nothing. A script error reaches the caller as `ScriptError`; a value that does not convert throws `ConversionError`.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ScriptHandles.h"

namespace vuror {

/// The arguments of one call: a braced list, or any array of values. For parameters only; it copies nothing.
class ScriptArguments : public ValueSpan {
public:
    ScriptArguments() = default;
    ScriptArguments(std::initializer_list<Value> values) : ValueSpan(values.begin(), values.size()) {}
    ScriptArguments(ValueSpan values) : ValueSpan(values) {}
    ScriptArguments(const ValueList& values) : ValueSpan(values) {}
};

/// Nil when there are no results.
Value FirstResult(const ScriptResults& results);

class Util {
public:
    /// Looks `module.func` up afresh every time, and loads nothing.
    static ScriptResults CallMethod(std::string_view module, std::string_view func, ScriptArguments args = {});
    /// First runs the module's file when its table is missing or has length 0.
    static ScriptResults CallMethodT(std::string_view module, std::string_view func, ScriptArguments args = {});
    /// Through the scripts' dispatchers "CallView" and "CallControl".
    static void CallViewFunc(std::string_view module, std::string_view func, ScriptArguments args = {});
    static void CallControlFunc(std::string_view module, std::string_view func, ScriptArguments args = {});

    /// A global, or a field one dot deep: "A.B.C" reads A.B.
    static Value GetVariable(std::string_view varName);
    /// Does nothing when there is no such table.
    static void SetVariable(std::string_view module, std::string_view name, const Value& value);

    // Nil gives 0, false or the empty text; a text is parsed; a boolean counts as 1 or 0.
    /// Truncates.
    static int LuaInt(const Value& value);
    static float LuaFloat(const Value& value);
    static bool LuaBool(const Value& value);
    static std::string LuaString(const Value& value);

    // Anything but a table or a list gives an empty array.
    static std::vector<int> LuaIntArray(const Value& table);
    static std::vector<float> LuaFloatArray(const Value& table);
    static std::vector<std::string> LuaStringArray(const Value& table);

    // These round, halves to even; `Float` to two decimals.
    static int Int(const Value& value);
    static int64_t Long(const Value& value);
    static float Float(const Value& value);
};

}  // namespace vuror

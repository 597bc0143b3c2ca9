#include "scripting/Util.h"

#include <cmath>

#include "core/log/ClientLogger.h"
#include "scripting/LuaManager.h"

namespace vuror {
namespace {

/// Null when the call cannot be made.
LuaManager* ManagerFor(std::string_view module) {
    // This may be null as well, and then nothing is logged here; callers test the pointer either
    // way.
    if (!module.empty()) return LuaManager::Running().get();
    ClientLogger::Error("CallMethod Error : module is None!");
    return nullptr;
}

// Text that does not parse throws instead of counting as 0, so a bad entry is not mistaken for
// nil.
double ToDouble(const Value& value) {
    if (value.isNull()) return 0;
    if (value.isBoolean()) return value.boolean() ? 1 : 0;
    if (!value.isText()) return value.number();
    if (const std::optional<double> number = ParseDouble(value.text())) return *number;
    throw ConversionError(fmt::format("the text '{}' is not a number", value.text()));
}

template <class T>
std::vector<T> ToArray(const Value& value, T (*convert)(const Value&)) {
    std::vector<T> array;
    if (const ScriptTableRef table = value.table()) {
        // Only the keys from 1 to the length are read, so fields under text keys are left out. A
        // nil element is converted like the rest: `LuaInt` makes it 0, and the later elements keep
        // their places.
        for (int key = 1, length = table->length(); key <= length; ++key) array.push_back(convert(table->Get(key)));
    } else if (value.isList()) {
        for (const Value& element : value.list()) array.push_back(convert(element));
    }
    return array;
}

}  // namespace

Value FirstResult(const ScriptResults& results) {
    // An absent result and a present but empty list both give nil, so callers need not tell them
    // apart.
    return results && !results->empty() ? results->front() : Value();
}

ScriptResults Util::CallMethod(std::string_view module, std::string_view func, ScriptArguments args) {
    LuaManager* manager = ManagerFor(module);
    if (!manager) return std::nullopt;
    // Every cast check comes through here, so the name is put together on the stack.
    fmt::memory_buffer name;
    // "Shop" and "Open" become "Shop.Open". The buffer has no terminating zero, so it is handed on
    // with its size.
    name.append(module);
    name.push_back('.');
    name.append(func);
    return manager->CallFunction({name.data(), name.size()}, args);
}

ScriptResults Util::CallMethodT(std::string_view module, std::string_view func, ScriptArguments args) {
    LuaManager* manager = ManagerFor(module);
    return manager ? manager->CallFunctionT(module, func, args) : std::nullopt;
}

void Util::CallViewFunc(std::string_view module, std::string_view func, ScriptArguments args) {
    if (LuaManager* manager = ManagerFor(module)) manager->CallViewFunc(module, func, args);
}

void Util::CallControlFunc(std::string_view module, std::string_view func, ScriptArguments args) {
    if (LuaManager* manager = ManagerFor(module)) manager->CallControlFunc(module, func, args);
}

Value Util::GetVariable(std::string_view varName) {
    const Handle<LuaManager> manager = LuaManager::Running();
    return manager ? manager->GetVariable(varName) : Value();
}

void Util::SetVariable(std::string_view module, std::string_view name, const Value& value) {
    const Handle<LuaManager> manager = LuaManager::Running();
    if (!manager) return;
    if (const ScriptTableRef table = manager->GetTable(module)) table->Set(name, value);
}

int Util::LuaInt(const Value& value) {
    return ToInt(ToDouble(value));
}

float Util::LuaFloat(const Value& value) {
    return static_cast<float>(ToDouble(value));
}

bool Util::LuaBool(const Value& value) {
    if (!value.isText()) return ToDouble(value) != 0;
    if (const std::optional<bool> parsed = ParseBool(value.text())) return *parsed;
    throw ConversionError(fmt::format("the text '{}' is not a boolean", value.text()));
}

std::string Util::LuaString(const Value& value) {
    return value.ToText();
}

std::vector<int> Util::LuaIntArray(const Value& table) {
    return ToArray(table, LuaInt);
}

std::vector<float> Util::LuaFloatArray(const Value& table) {
    return ToArray(table, LuaFloat);
}

std::vector<std::string> Util::LuaStringArray(const Value& table) {
    return ToArray(table, LuaString);
}

int Util::Int(const Value& value) {
    // 2.7 gives 3 here and 2 in `LuaInt`; 2.5 gives 2, the even neighbour.
    return RoundToInt(ToDouble(value));
}

int64_t Util::Long(const Value& value) {
    // A text may hold more digits than a double.
    if (const std::optional<int64_t> exact = value.isText() ? ParseInt64(value.text()) : std::nullopt) return *exact;
    // Reached by text that `ParseInt64` rejects and by values that are not text. A double holds
    // every whole number exactly only up to 9007199254740992.
    return ToInt64(std::nearbyint(ToDouble(value)));
}

float Util::Float(const Value& value) {
    constexpr double kHundredths = 100;
    // 0.125 becomes 12.5, rounds to the even 12 and gives 0.12; 0.375 becomes 37.5, then 38, and
    // gives 0.38.
    return static_cast<float>(std::nearbyint(LuaFloat(value) * kHundredths) / kHundredths);
}

}  // namespace vuror

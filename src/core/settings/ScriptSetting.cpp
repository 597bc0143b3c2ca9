/*
 * Fetches a script global through `CoreLinks` and stores it in a field if its kind fits. The
 * overload is picked by the field's type; both numeric ones go through `ReadNumber`. On a misfit
 * `ReportBad` logs the path and the kind found, and the field is not written.
 */
#include "core/settings/ScriptSetting.h"

#include <optional>

#include "core/CoreLinks.h"
#include "core/log/ClientLogger.h"
#include "core/util/Numbers.h"

namespace vuror {
namespace {

void ReportBad(const std::string& path, std::string_view wanted, const Value& value) {
    ClientLogger::Error("The script global {} must be a {} but is {}; it keeps its default", path, wanted,
                        value.KindName());
}

// Empty only when `NumberOf` finds no number, and the error is already logged by then, so callers
// just skip the assignment.
std::optional<double> ReadNumber(const std::string& path) {
    const Value value = CoreLinks::Instance().getVariable(path);
    const std::optional<double> number = NumberOf(value);
    if (!number) ReportBad(path, "number", value);
    return number;
}

}  // namespace

void ReadScriptSetting(const std::string& path, float& field) {
    if (const auto number = ReadNumber(path)) field = static_cast<float>(*number);
}

void ReadScriptSetting(const std::string& path, int& field) {
    // A script value of 29.9 gives 29, and -1.5 gives -1.
    if (const auto number = ReadNumber(path)) field = ToInt(*number);
}

void ReadScriptSetting(const std::string& path, bool& field) {
    const Value value = CoreLinks::Instance().getVariable(path);
    // There is no conversion from other kinds: a number such as 1 is reported, not taken as true.
    if (!value.isBoolean()) return ReportBad(path, "boolean", value);
    field = value.boolean();
}

void ReadScriptSetting(const std::string& path, Vec3& field) {
    const Value value = CoreLinks::Instance().getVariable(path);
    if (value.kind() != Value::Kind::Vector3) return ReportBad(path, "vector", value);
    field = value.vector3();
}

}  // namespace vuror

// `LuaHelper`: the scripts' own small files, whose paths are used as given, and texts, numbers and types.

#include <filesystem>

#include "core/util/ColorUtils.h"
#include "core/util/StringUtils.h"
#include "platform/base/Random.h"
#include "platform/base/TypeRegistry.h"
#include "platform/os/Files.h"
#include "scripting/LuaHelper.h"
#include "scripting/api/ScriptApiTypes.h"

namespace vuror {
namespace {

using Text = const std::string&;

void RegisterFiles(ClassBuilder<LuaHelper> helper) {
    helper.StaticMethod("SaveStringToFile", [](Text path, Text json) { WriteWholeFile(path, json + "\n"); })
        .StaticMethod("ReadFileToString",
                      [](Text path) { return std::string(WithoutByteOrderMark(ReadWholeFile(path))); })
        .StaticMethod("HasThisFile", [](Text path) { return FileExists(path); })
        .StaticMethod("HasThisFoler", [](Text path) { return FolderExists(path); })
        .StaticMethod("CreateDirectory", [](Text path) { std::filesystem::create_directories(path); })
        .StaticMethod("DeleteFile", [](Text path) {
            if (FileExists(path)) std::filesystem::remove(path);
        });
}

/// The arguments may come one by one or as one list.
std::string Format(Text format, ValueSpan args) {
    const auto list = args.size() == 1 ? args[0].TryAs<ValueList>() : std::nullopt;
    return FormatText(format, list ? ValueSpan(*list) : args);
}

Value GetType(Text classname) {
    const TypeInfo* type = TypeRegistry::Instance().Find(classname);
    return type && type->fullName == classname ? Value(*type) : Value();
}

/// Lists reach the scripts as plain tables, so the element type only has to exist.
ValueList CreateGeneric(Text typeName) {
    constexpr std::string_view kPlainTypes[] = {"System.String", "System.Int32",  "System.Int64",   "System.UInt32",
                                                "System.Single", "System.Double", "System.Boolean", "System.Object"};
    if (!TypeRegistry::Instance().Find(typeName) && std::ranges::count(kPlainTypes, typeName) == 0) {
        throw std::invalid_argument("there is no type " + typeName);
    }
    return {};
}

void RegisterValues(ClassBuilder<LuaHelper> helper) {
    helper.StaticMethod("Format", &Format)
        .StaticMethod("Trim", [](Text text) { return std::string(Trim(text)); })
        .StaticMethod("RandomInt", [](int min, int max) { return Random::Game().Range(min, max); })
        .StaticMethod("RandomFloat", [](float min, float max) { return Random::Game().Range(min, max); })
        .StaticMethod("GetColorString",
                      [](float r, float g, float b, float a) {
                          return ColorUtils::GetColorString({r, g, b, a});
                      })
        .StaticMethod("EncodeColor", &ColorUtils::EncodeColor)
        .StaticMethod(
            "GetStringSeparator",
            [](const std::optional<std::string>& text) { return StringUtils::GetStringSeparator(text.value_or("")); })
        .StaticMethod("CheckValidSeparator", &StringUtils::CheckValidSeparator)
        .StaticMethod("GetType", &GetType)
        .StaticMethod("CreateGeneric", &CreateGeneric);
}

/// The login channel keeps no server list of its own; scripts written for one that does get these answers.
void RegisterServerList(ClassBuilder<LuaHelper> helper) {
    helper.StaticMethod("GetSDKServerListSize", [] { return 1; })
        .StaticMethod("GetSDKServerListItem", [](int /*index*/) { return Value(); })
        .StaticMethod("SetSelectServerItem", [](int /*index*/) {});
}

}  // namespace

void RegisterFileAndTextHelpers(TypeRegistry& types) {
    RegisterFiles(types.Extend<LuaHelper>());
    RegisterValues(types.Extend<LuaHelper>());
    RegisterServerList(types.Extend<LuaHelper>());
}

}  // namespace vuror

/*
 * Describes the operating system classes to the type registry, under the names by which scripts
 * reach them. RegisterOsTypes runs three local helpers on the same registry, and each helper
 * builds its types as chains of calls that end in VisibleToScripts. The quoted names are separate
 * from the C++ ones: a C++ member can be renamed freely, but a changed string breaks the scripts
 * that use it.
 */
#include "platform/os/OsTypes.h"

#include "platform/base/TypeRegistry.h"
#include "platform/os/Application.h"
#include "platform/os/DateTime.h"
#include "platform/os/Files.h"
#include "platform/os/KeyValueStore.h"
#include "platform/os/Screen.h"

namespace vuror::platform {
namespace {

// The enum's values are listed by hand, so an enumerator added in C++ has no name in the registry
// until it gets a row here.
void RegisterApplication(TypeRegistry& types) {
    types
        .Enum<PlatformId>("Engine.PlatformId", {{"Linux", PlatformId::Linux},
                                                {"Android", PlatformId::Android},
                                                {"IOS", PlatformId::IOS},
                                                {"WindowsPlayer", PlatformId::WindowsPlayer},
                                                {"MacEditor", PlatformId::MacEditor}})
        .VisibleToScripts();
    // The facts are read inside lambdas, so each access asks Application::facts() afresh instead
    // of keeping what it held at registration. They come with a getter alone; qualityLevel and
    // runsInBackground are the two properties that also have a setter.
    types.Class<Application>("Engine.Application")
        .StaticProperty("platform", [] { return Application::facts().platform; })
        .StaticProperty("isMobile", [] { return Application::facts().isMobile; })
        .StaticProperty("isEditor", [] { return Application::facts().isEditor; })
        .StaticProperty("dataPath", [] { return Application::facts().dataPath; })
        .StaticProperty("packagedAssetsPath", [] { return Application::facts().packagedAssetsPath(); })
        .StaticProperty("persistentPath", [] { return Application::facts().persistentPath; })
        .StaticProperty("packageIdentifier", [] { return Application::facts().packageIdentifier; })
        .StaticProperty("deviceModel", [] { return Application::facts().deviceModel; })
        .StaticProperty("qualityLevel", &Application::qualityLevel, &Application::SetQualityLevel)
        .StaticProperty("runsInBackground", &Application::runsInBackground, &Application::SetRunsInBackground)
        .StaticMethod("Quit", &Application::Quit)
        .StaticMethod("OpenAddress", &Application::OpenAddress)
        .VisibleToScripts();
    // Width, height and isFullScreen have no setter of their own because they change together
    // through SetResolution, which also clamps the sizes. The cursor and sleep wishes are
    // independent of each other, so each is a property with its own setter.
    types.Class<Screen>("Engine.Screen")
        .StaticProperty("width", &Screen::width)
        .StaticProperty("height", &Screen::height)
        .StaticProperty("isFullScreen", &Screen::isFullScreen)
        .StaticProperty("isCursorVisible", &Screen::isCursorVisible, &Screen::SetCursorVisible)
        .StaticProperty("isCursorLocked", &Screen::isCursorLocked, &Screen::SetCursorLocked)
        .StaticProperty("maySleep", &Screen::maySleep, &Screen::SetMaySleep)
        .StaticMethod("SetResolution", &Screen::SetResolution)
        .VisibleToScripts();
}

void RegisterKeyValueStore(TypeRegistry& types) {
    types.Class<KeyValueStore>("Engine.KeyValueStore")
        .StaticMethod("GetInt", &KeyValueStore::GetInt, {0})
        .StaticMethod("GetFloat", &KeyValueStore::GetFloat, {0.0f})
        .StaticMethod("GetText", &KeyValueStore::GetText, {""})
        .StaticMethod("SetInt", &KeyValueStore::SetInt)
        .StaticMethod("SetFloat", &KeyValueStore::SetFloat)
        .StaticMethod("SetText", &KeyValueStore::SetText)
        .StaticMethod("Has", &KeyValueStore::Has)
        .StaticMethod("Remove", &KeyValueStore::Remove)
        .StaticMethod("Clear", &KeyValueStore::Clear)
        .StaticMethod("Save", &KeyValueStore::Save)
        .VisibleToScripts();
}

// DateTime and FileRecord are registered through instance members, unlike the classes above, whose
// members are all static.
void RegisterRecords(TypeRegistry& types) {
    // Format is registered twice under one name, without and with a pattern. The lambdas fix the
    // two signatures, which a plain member pointer could not do, since it carries no default
    // argument and does not by itself choose between overloads.
    types.Class<DateTime>("Engine.DateTime")
        .Constructor<int, int, int, int, int, int>({0, 0, 0})
        .StaticMethod("Now", &DateTime::Now)
        .StaticMethod("UtcNow", &DateTime::UtcNow)
        .Property("year", &DateTime::year)
        .Property("month", &DateTime::month)
        .Property("day", &DateTime::day)
        .Property("hour", &DateTime::hour)
        .Property("minute", &DateTime::minute)
        .Property("second", &DateTime::second)
        .Property("millisecond", &DateTime::millisecond)
        .Property("dayOfWeek", &DateTime::dayOfWeek)
        .Method("ToLocal", &DateTime::ToLocal)
        .Method("ToUniversal", &DateTime::ToUniversal)
        .Method("AddSeconds", &DateTime::AddSeconds)
        .Method("SecondsSince", &DateTime::SecondsSince)
        .Method("Format", [](const DateTime& date) { return date.Format(); })
        .Method("Format", [](const DateTime& date, const std::string& pattern) { return date.Format(pattern); })
        .VisibleToScripts();
    // Only properties are listed, with neither a constructor nor a setter: to a script a record is
    // something to read.
    types.Class<FileRecord>("Engine.FileRecord")
        .Property("name", &FileRecord::name)
        .Property("path", &FileRecord::path)
        .Property("isFolder", &FileRecord::isFolder)
        .Property("size", &FileRecord::size)
        .Property("modified", &FileRecord::modified)
        .Property("accessed", &FileRecord::accessed)
        .VisibleToScripts();
}

}  // namespace

// The helpers are local to this file, so a new one has no effect until it is called here.
void RegisterOsTypes(TypeRegistry& types) {
    RegisterApplication(types);
    RegisterKeyValueStore(types);
    RegisterRecords(types);
}

}  // namespace vuror::platform

/*
 * Finds and reads script files, and holds the one shared reader that other code asks for;
 * installing another leaves those who already hold the old one with it.
 */
#include "platform/script/ScriptReader.h"

#include <fmt/format.h>

#include "platform/base/Global.h"
#include "platform/os/Files.h"

namespace vuror::platform {
namespace {

constexpr std::string_view kExtension = ".lua";

struct InstalledReader {
    std::shared_ptr<ScriptReader> reader = std::make_shared<ScriptReader>();
};

}  // namespace

std::shared_ptr<ScriptReader> ScriptReader::Current() {
    return Global<InstalledReader>().reader;
}

void ScriptReader::Install(std::shared_ptr<ScriptReader> reader) {
    Global<InstalledReader>().reader = std::move(reader);
}

std::string ScriptReader::FileName(std::string_view scriptName) {
    // "main" gives "main.lua", and "main.lua" stays as it is; the test minds case.
    return fmt::format("{}{}", scriptName, scriptName.ends_with(kExtension) ? "" : kExtension);
}

std::optional<Bytes> ScriptReader::ReadFile(std::string_view fileName) {
    const std::filesystem::path name(fileName);
    if (name.is_absolute()) return TryReadWholeFile(name);
    for (const std::string& folder : searchFolders) {
        // The first folder that has the file decides: if reading it fails, later folders are not
        // tried.
        if (FileExists(folder / name)) return TryReadWholeFile(folder / name);
    }
    return std::nullopt;
}

}  // namespace vuror::platform

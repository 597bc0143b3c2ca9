/*
 * Opens the client's folder: parses the settings, mounts the built-in archive, then puts the
 * settings in force for the whole process. If parsing the settings or opening the archive throws,
 * nothing has been mounted or applied yet.
 */
#include "platform/assets/Package.h"

#include "platform/assets/BuiltinResources.h"
#include "platform/assets/ContentError.h"
#include "platform/assets/ZipArchive.h"
#include "platform/base/Json.h"
#include "platform/os/Application.h"
#include "platform/os/Files.h"

namespace vuror::platform {

void Package::Open(const std::filesystem::path& folder) {
    const std::filesystem::path settingsFile = folder / PlayerSettings::kFileName;
    const std::optional<std::string> text = TryReadWholeFile(settingsFile);
    if (!text) throw ContentError(folder.string(), "not a package: there is no player.json in it");
    // The parser's message quotes the text, and this file holds secrets.
    const std::optional<Value> json = TryParseJson(*text);
    if (!json) throw ContentError(settingsFile.string(), "not valid JSON");

    PlayerSettings settings = PlayerSettings::FromJson(*json);
    BuiltinResources::Mount(std::make_shared<ZipArchive>((folder / kBuiltinFile).string()));
    Apply(std::move(settings));
    // canonical gives an absolute path, so a later change of the working directory does not affect
    // it.
    Application::facts().dataPath = std::filesystem::canonical(folder).string();
}

const PlayerSettings& Package::settings() {
    return Global<PlayerSettings>();
}

void Package::Apply(PlayerSettings settings) {
    // An empty list leaves the current layer names as they are.
    if (!settings.layers.empty()) Layers::SetNames(settings.layers);
    Application::facts().packageIdentifier = settings.packageIdentifier;
    Application::facts().deviceModel = settings.deviceModel;
    // The move comes last because the lines above still read from `settings`.
    Global<PlayerSettings>() = std::move(settings);
}

}  // namespace vuror::platform

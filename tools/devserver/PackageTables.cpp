/*
 * Works out which hero keys a client can end up with by collecting scripts into one set and
 * reading the hero table from it. The package's own bundles go in first, then those of newer data
 * versions, oldest first. The tables are read once, after the last bundle has been added, so they
 * reflect the updates too.
 */
#include "devserver/PackageTables.h"

#include <fmt/format.h>
#include <algorithm>

#include "devserver/DevServer.h"
#include "pack/ConfigTables.h"
#include "platform/assets/ZipArchive.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "platform/os/Files.h"

namespace vuror::devserver {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBundleFolder = "StreamingAssets/assetbundles";
constexpr std::string_view kScriptSuffix = ".lua.bytes";
// A list because the table reader takes several names; the lookup at the end uses its first entry.
constexpr std::string_view kHeroes[] = {"SysHeroMainVo"};

using Version = std::vector<int>;

/// "1.0.7_3" gives {1, 0, 7}; nothing for what is not of the form A.B.N.
std::optional<Version> VersionOf(std::string_view text) {
    // "1.0" has two parts and "1.0.x" a part that is no number, so both give nothing.
    Version version;
    for (const std::string& part : Split(Split(text, "_").front(), ".")) {
        const std::optional<int> number = ParseInt(part);
        if (!number) return std::nullopt;
        version.push_back(*number);
    }
    return version.size() == 3 ? std::optional(version) : std::nullopt;
}

// Cuts the 6 characters of ".bytes" from the name, so "ui/Main.lua.bytes" is added as
// "ui/Main.lua". Other entries of the archive are skipped.
void AddScripts(pack::NamedScripts& scripts, const fs::path& bundle) {
    const ZipArchive archive(bundle.string());
    for (const std::string& path : archive.Paths()) {
        if (path.ends_with(kScriptSuffix)) scripts.Add(path.substr(0, path.size() - 6), archive.Read(path));
    }
}

/// The bundle files of each data version newer than `packaged`, oldest first.
std::vector<fs::path> UpdateBundles(const fs::path& platformFolder, const Version& packaged) {
    std::vector<std::pair<Version, fs::path>> versions;
    if (!fs::is_directory(platformFolder)) return {};
    for (const FileRecord& entry : ListFolder(platformFolder)) {
        const std::optional<Version> version = VersionOf(entry.name);
        if (version && *version > packaged && FileExists(platformFolder / entry.name / "files.txt")) {
            versions.emplace_back(*version, platformFolder / entry.name);
        }
    }
    // Compares numbers, not names: 1.0.10 comes after 1.0.9, though its folder name would sort
    // first. Folders of equal version are ordered by path.
    std::ranges::sort(versions);
    std::vector<fs::path> bundles;
    for (const auto& [version, folder] : versions) {
        const Value files = ParseJson(ReadWholeFile(folder / "files.txt"));
        for (const auto& [name, file] : files.map()) {
            // A published bundle carries its md5 in its file name: "lua" with the md5 "ab12" is
            // "lua.ab12". The package's own bundles go by the bare name.
            bundles.push_back(folder / (name + "." + file["md5"].text()));
        }
    }
    return bundles;
}

}  // namespace

std::optional<std::set<std::string>> HeroRowsOf(const fs::path& package, const fs::path& contentFolder) {
    const fs::path bundleFolder = package / kBundleFolder;
    auto scripts = std::make_shared<pack::NamedScripts>();
    const Value files = ParseJson(ReadWholeFile(bundleFolder / "files.txt"));
    for (const auto& [name, file] : files.map()) {
        AddScripts(*scripts, bundleFolder / name);
    }
    if (!contentFolder.empty()) {
        const Value config = ParseJson(ReadWholeFile(package / "StreamingAssets/game_config.json"));
        // An unreadable version becomes the empty one, which is less than any A.B.N, so all
        // published versions then count as newer.
        const Version packaged = VersionOf(ReadWholeFile(bundleFolder / "data_version.txt")).value_or(Version{});
        const fs::path platformFolder = contentFolder / DevServer::PlatformPath(config["groupbase"].ToText());
        for (const fs::path& bundle : UpdateBundles(platformFolder, packaged)) AddScripts(*scripts, bundle);
    }

    ScriptState state;
    std::optional<pack::TableRows> tables;
    try {
        tables = pack::ReadConfigTables(state, scripts, kHeroes);
    } catch (const ScriptError& error) {
        throw std::runtime_error(fmt::format("{}: the tables cannot be read: {}", package.string(), error.what()));
    }
    // No tables is a different answer from an empty set, which would mean a hero table without
    // rows.
    if (!tables) return std::nullopt;
    std::set<std::string> keys;
    for (const auto& [key, row] : (*tables)[std::string(kHeroes[0])]) keys.insert(key);
    return keys;
}

}  // namespace vuror::devserver

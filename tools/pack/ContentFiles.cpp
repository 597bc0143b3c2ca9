/*
 * Sorts the files of the content folders by destination: the bundles, the built-in archive or the
 * streaming folder. The font and the default built-in folder are added first and the roots after
 * them in order, so that later files take the place of earlier ones. Player settings are merged
 * member by member instead. The JSON reader and the hint for missing art serve the packer as well.
 */
#include "pack/ContentFiles.h"

#include "platform/assets/BuiltinResources.h"
#include "platform/assets/ContentError.h"
#include "platform/assets/ContentPath.h"
#include "platform/assets/PlayerSettings.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

namespace vuror::pack {
namespace {

namespace fs = std::filesystem;

// The slash at the end keeps a file such as "builtin.txt" out, and cutting the prefix off leaves a
// relative path.
constexpr std::string_view kBuiltinFolder = "builtin/";
constexpr std::string_view kStreamingFolder = "StreamingAssets/";

/// Hands `add` each file of the folder but its player settings, which are merged into `settings`.
template <class Add>
void Gather(const fs::path& folder, ValueMap& settings, Add add) {
    LooseFiles files;
    files.AddFolder(folder);
    for (const std::string& path : files.Paths()) {
        // Compared with the whole path, so a file of this name in a subfolder is handed to `add`
        // like others.
        if (path != PlayerSettings::kFileName) {
            add(path, folder / path);
            continue;
        }
        const Value json = ReadJsonObject(files, path);
        // Merged by top-level member: a nested object is replaced as a whole.
        for (const auto& [name, value] : json.map()) settings.Set(name, value);
    }
}

}  // namespace

fs::path ContentFolders::RepositoryBuiltin() {
    return VUROR_BUILTIN_FOLDER;
}

fs::path ContentFolders::SystemFont() {
    return VUROR_FONT_FILE;
}

ContentFiles::ContentFiles(const ContentFolders& folders) {
    if (!folders.font.empty()) builtin->AddFile(std::string(BuiltinResources::kFontFile), folders.font);
    if (!folders.builtin.empty()) {
        Gather(folders.builtin, playerSettings,
               [&](const std::string& path, const fs::path& file) { builtin->AddFile(path, file); });
    }
    for (const fs::path& root : folders.roots) {
        Gather(root, playerSettings, [&](const std::string& path, const fs::path& file) {
            if (path.starts_with(kBuiltinFolder)) {
                builtin->AddFile(path.substr(kBuiltinFolder.size()), file);
            } else if (path.starts_with(kStreamingFolder)) {
                streaming.AddFile(path.substr(kStreamingFolder.size()), file);
            } else {
                content->AddFile(path, file);
            }
        });
    }
}

Value ReadJsonObject(const FileSource& files, std::string_view path) {
    try {
        Value json = ParseJson(files.Read(path));
        if (json.isMap()) return json;
    } catch (const JsonError& error) {
        throw ContentError(path, error.what());
    }
    // Reached when the text is valid JSON but holds something else, such as a list.
    throw ContentError(path, "not a JSON object");
}

std::string GeneratedArtHint(const FileSource& content, std::string_view missing) {
    const std::vector<std::string> parts = Split(missing, "/");
    // "art/figures/fox.glb" has three parts and leads to "art/figures.py"; a path nested deeper
    // gets no hint.
    if (parts.size() != 3 || parts[0] != "art") return "";
    const std::string script = fmt::format("art/{}.py", parts[1]);
    if (!content.Contains(script)) return "";
    const Bytes source = content.Read(script);
    for (const std::string_view list : {"ALL", "EFFECTS"}) {
        const std::string assignment = fmt::format("{} = ", list);
        // The assignment has to start a line, so an indented one or a longer name that ends in
        // "ALL" does not count.
        if (!source.starts_with(assignment) && source.find("\n" + assignment) == std::string::npos) continue;
        return fmt::format(". It is made by {}: list {} in its {} and generate the art again", script,
                           content_path::Stem(parts[2]), list);
    }
    return "";
}

}  // namespace vuror::pack

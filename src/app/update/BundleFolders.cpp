/*
 * Decides which keys may become downloaded files, finds links on a path below the data root, and
 * clears leftovers of interrupted transfers. The clean-up uses the link search first and does
 * nothing when the folder itself is reached through a link.
 */
#include "app/update/BundleFolders.h"

#include <algorithm>
#include <array>

#include "core/log/ClientLogger.h"
#include "platform/base/Text.h"

namespace vuror {
namespace fs = std::filesystem;

bool IsDownloadableKey(std::string_view key) {
    if (!IsContainedPath(key)) return false;
    std::vector<std::string> parts;
    // Empty and "." parts are dropped, so "./x" and "x" are judged alike and a detour cannot hide
    // a reserved name.
    for (std::string& part : Split(key, "/\\")) {
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
    }
    if (parts.empty()) return false;
    for (const std::string& part : parts) {
        if (part.ends_with(kPartialSuffix) || IsTemporaryName(part)) return false;
    }
    static constexpr std::array kOwnFiles = {AppConst::bundleFileName, AppConst::dataVersionFileName,
                                             AppConst::clientVersionFileName};
    // The client's own files lie directly in the bundle folder, so their names are refused only
    // for a key of one part.
    return parts.size() > 1 || std::ranges::find(kOwnFiles, parts.front()) == kOwnFiles.end();
}

fs::path DataFolderRoot() {
    // For "/a/data/" the first step only drops the trailing slash; the second gives "/a".
    return fs::path(QuarnFileUtil::DataPath()).parent_path().parent_path();
}

fs::path FirstLinkTo(const fs::path& path) {
    const fs::path root = DataFolderRoot();
    const fs::path relative = fs::path(path).lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") return {};
    fs::path step = root;
    for (const fs::path& part : relative) {
        if (part.empty() || part == ".") continue;
        step /= part;
        if (IsLink(step)) return step;
    }
    return {};
}

void RemoveOrphanedTemporaries() {
    const fs::path folder = fs::path(DownloadedBundlePath("")).parent_path();
    if (!FolderExists(folder) || !FirstLinkTo(folder).empty()) return;
    // Collected first and removed after the walk, so the iterator does not run over a folder that
    // is changing.
    std::vector<fs::path> orphans;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        std::error_code unknown;
        const bool isFolder = entry->is_directory(unknown) && !entry->is_symlink(unknown);
        if (!isFolder && (name.ends_with(kPartialSuffix) || IsTemporaryName(name))) orphans.push_back(entry->path());
    }
    for (const fs::path& orphan : orphans) {
        ClientLogger::Info("Removing the leftover {}", EscapedForLog(orphan.string()));
        fs::remove(orphan, error);
    }
}

}  // namespace vuror

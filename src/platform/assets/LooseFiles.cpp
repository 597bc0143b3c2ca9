/*
 * Keeps one map from content path to either a file on disk or bytes in memory, and serves reads
 * from it. Adding a folder records just the paths; a disk file is opened when Read asks for it, so
 * a change made to it in between shows.
 */
#include "platform/assets/LooseFiles.h"

#include "platform/assets/ContentError.h"
#include "platform/os/Files.h"

namespace vuror::platform {

namespace fs = std::filesystem;

void LooseFiles::AddFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw ContentError(folder.string(), "no such folder");
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        if (entry->path().filename().string().starts_with('.')) {
            // For a hidden folder this skips everything below it; for a hidden file it has no
            // effect.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            // With `folder` "content", the file "content/art/Knight.glb" is added as
            // "art/Knight.glb".
            AddFile(entry->path().lexically_relative(folder).generic_string(), entry->path());
        }
    }
}

void LooseFiles::AddFile(std::string path, fs::path file) {
    files_.insert_or_assign(std::move(path), std::move(file));
}

void LooseFiles::AddBytes(std::string path, Bytes bytes) {
    files_.insert_or_assign(std::move(path), std::move(bytes));
}

std::vector<std::string> LooseFiles::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(files_.size());
    for (const auto& [path, file] : files_) paths.push_back(path);
    return paths;
}

bool LooseFiles::Contains(std::string_view path) const {
    return files_.contains(path);
}

Bytes LooseFiles::Read(std::string_view path) const {
    const auto found = files_.find(path);
    if (found == files_.end()) throw ContentError(path, "no such file");
    if (const Bytes* bytes = std::get_if<Bytes>(&found->second)) return *bytes;
    try {
        return ReadWholeFile(std::get<fs::path>(found->second));
    } catch (const FileError& error) {
        // FileSource promises ContentError, so the file error is turned into one that names the
        // content path.
        throw ContentError(path, error.what());
    }
}

}  // namespace vuror::platform

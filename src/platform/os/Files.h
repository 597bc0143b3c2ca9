#pragma once

// Whole-file reading and writing, and folder listings. Safe to call from any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/DateTime.h"

namespace vuror::platform {

/// A file operation failed. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FileRecord {
    std::string name;
    /// The listed folder joined with `name`.
    std::string path;
    bool isFolder = false;
    int64_t size = 0;
    /// Local times.
    DateTime modified;
    DateTime accessed;
};

bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);

/// Throws FileError.
std::string ReadWholeFile(const std::filesystem::path& path);
std::optional<std::string> TryReadWholeFile(const std::filesystem::path& path);

/// Writes a temporary file beside `path` and renames it, so that a reader, or the next start after a crash, finds
/// either the old contents or the new. A link at `path` is replaced, never written through. The folder must exist.
/// Throws FileError.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether a file name is that of the temporaries `WriteWholeFile` writes; one left behind by a crash may be removed.
bool IsTemporaryName(std::string_view fileName);

/// Makes each folder of `relative` below `base` that is missing, replacing a link on the way by a real folder, so
/// that nothing written below them lands elsewhere. `base` itself is trusted. Throws FileError, also when a file is in
/// the way.
void MakeRealFolders(const std::filesystem::path& base, const std::filesystem::path& relative);

/// Whether `path` is a link, dangling or not.
bool IsLink(const std::filesystem::path& path);

/// Creates the file when it is missing. Throws FileError.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// The folder's files and subfolders, sorted by name. Throws FileError.
std::vector<FileRecord> ListFolder(const std::filesystem::path& folder);

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
std::string_view WithoutByteOrderMark(std::string_view text);

/// Whether a name from outside stays below the folder it is joined to: it is not empty, not absolute and has no ".."
/// segment, under either separator.
bool IsContainedPath(std::string_view path);

}  // namespace vuror::platform

/*
 * Wraps POSIX calls and `std::filesystem` for work on whole files, folders and names. Failures
 * surface as FileError from the functions that read, write, make or list, while the yes-or-no
 * questions answer false instead. Replacing a file goes through a temporary in the same folder,
 * and `IsTemporaryName` recognises exactly the names that `TemporaryBeside` builds, so the two
 * must change together.
 */
#include "platform/os/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

#include "platform/os/OpenFile.h"

namespace vuror::platform {
namespace fs = std::filesystem;

namespace {

constexpr mode_t kNewFolderMode = 0777;
constexpr std::string_view kTemporaryPrefix = ".write-";
constexpr std::string_view kTemporarySuffix = ".tmp";

/// Unique among threads and processes, and short whatever the length of the target's name.
fs::path TemporaryBeside(const fs::path& path) {
    static std::atomic<unsigned> counter;
    // In process 42 the first temporary for `data/a.json` is `data/.write-42-0.tmp`. Staying in
    // the target's folder keeps both names on one file system, which `rename` needs.
    return path.parent_path() / fmt::format("{}{}-{}{}", kTemporaryPrefix, getpid(), counter++, kTemporarySuffix);
}

DateTime LocalTimeOf(const timespec& time) {
    constexpr int64_t kNanosecondsPerTick = 100;
    // The division drops what is below one tick: 1,550 ns becomes 15 ticks.
    return DateTime::FromUnixSeconds(time.tv_sec).AddTicks(time.tv_nsec / kNanosecondsPerTick).ToLocal();
}

}  // namespace

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FolderExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string ReadWholeFile(const fs::path& path) {
    OpenFile file(path, O_RDONLY);
    std::string bytes;
    bytes.reserve(file.size());
    file.ReadPieces([&](std::string_view piece) { bytes += piece; });
    return bytes;
}

std::optional<std::string> TryReadWholeFile(const fs::path& path) {
    // Folders and other things that are not regular files end here too. The catch below covers a
    // file that vanishes or cannot be read after this check.
    if (!FileExists(path)) return std::nullopt;
    try {
        return ReadWholeFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = TemporaryBeside(path);
    try {
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, path);
        file.Write(bytes);
        // Closing comes before the rename, so a failure reported by the close leaves the old
        // contents in place.
        file.Close();
        if (rename(temporary.c_str(), path.c_str()) != 0) ThrowFileError("replace", path, errno);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
}

bool IsTemporaryName(std::string_view fileName) {
    if (!fileName.starts_with(kTemporaryPrefix) || !fileName.ends_with(kTemporarySuffix)) return false;
    // The prefix ends in a dash and the suffix has none, so they cannot overlap and the length
    // never goes below zero. `.write-42-7.tmp` leaves `42-7`.
    fileName =
        fileName.substr(kTemporaryPrefix.size(), fileName.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
    const size_t dash = fileName.find('-');
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    };
    // Both sides of the first dash must be digits: `42-7` passes, while `42`, `42-` and `4-2-7` do
    // not.
    return dash != std::string_view::npos && isNumber(fileName.substr(0, dash)) && isNumber(fileName.substr(dash + 1));
}

void MakeRealFolders(const fs::path& base, const fs::path& relative) {
    fs::path folder = base;
    // The path grows by one part at a time, so each parent has been checked or made before
    // anything below it is touched.
    for (const fs::path& part : relative) {
        if (part.empty() || part == ".") continue;
        folder /= part;
        struct stat status {};
        // `lstat` looks at the link itself; `stat` would report a link to a folder as a folder and
        // let it stay.
        if (lstat(folder.c_str(), &status) == 0) {
            if (S_ISDIR(status.st_mode)) continue;
            if (!S_ISLNK(status.st_mode)) ThrowFileError("make the folder", folder, ENOTDIR);
            if (unlink(folder.c_str()) != 0) ThrowFileError("remove the link", folder, errno);
        } else if (errno != ENOENT) {
            ThrowFileError("look at", folder, errno);
        }
        // Reached when nothing was at the name or a link has just been removed. If another process
        // makes the folder first, this throws.
        if (mkdir(folder.c_str(), kNewFolderMode) != 0) ThrowFileError("make the folder", folder, errno);
    }
}

bool IsLink(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
    // With O_APPEND each write goes to the current end of the file, even when others are
    // appending.
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.Write(bytes);
    file.Close();
}

std::vector<FileRecord> ListFolder(const fs::path& folder) {
    std::vector<FileRecord> records;
    std::error_code error;
    // A failing `increment` sets `error` and ends the loop, so the check after it tells a failure
    // from a normal end.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        struct stat status {};
        // `stat` follows links, so a link to a folder is listed as a folder.
        if (stat(entry->path().c_str(), &status) != 0) continue;  // A dangling link, or deleted just now.
        records.push_back({.name = entry->path().filename(),
                           .path = entry->path(),
                           .isFolder = S_ISDIR(status.st_mode),
                           .size = S_ISDIR(status.st_mode) ? 0 : status.st_size,
                           .modified = LocalTimeOf(status.st_mtim),
                           .accessed = LocalTimeOf(status.st_atim)});
    }
    if (error) ThrowFileError("list", folder, error.value());
    std::ranges::sort(records, {}, &FileRecord::name);
    return records;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

bool IsContainedPath(std::string_view path) {
    std::string slashed(path);
    std::ranges::replace(slashed, '\\', '/');
    const bool hasDrive = slashed.size() >= 2 && slashed[1] == ':';
    if (slashed.empty() || slashed.front() == '/' || hasDrive) return false;
    // A zero byte would cut the name short in C calls. The added slashes let one search find a
    // parent segment anywhere: `a/..` becomes `/a/../` and is refused, while `a..b` becomes
    // `/a..b/` and passes.
    return slashed.find('\0') == std::string::npos && ("/" + slashed + "/").find("/../") == std::string::npos;
}

}  // namespace vuror::platform

/*
 * Owns one POSIX descriptor: the constructor opens it, ReadPieces and Write repeat their system
 * call until all data is through, and the destructor closes what is still open. Failures of open,
 * read, write and an explicit Close leave through ThrowFileError, while size() answers 0 when
 * fstat fails.
 */
#include "platform/os/OpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/os/Files.h"

namespace vuror::platform {

namespace {
constexpr mode_t kNewFileMode = 0666;
constexpr size_t kPieceSize = size_t{64} * 1024;
}  // namespace

void ThrowFileError(std::string_view verb, const std::filesystem::path& path, int errorNumber) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(errorNumber)));
}

OpenFile::OpenFile(const std::filesystem::path& path, int flags, const std::filesystem::path& shownAs)
    : name_(shownAs.empty() ? path : shownAs), descriptor_(open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {
    if (descriptor_ < 0) ThrowFileError("open", name_, errno);
}

OpenFile::~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

size_t OpenFile::size() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 ? static_cast<size_t>(status.st_size) : 0;
}

void OpenFile::ReadPieces(const std::function<void(std::string_view)>& take) {
    std::array<char, kPieceSize> piece;
    // A count of 0 is the end of the file and ends the loop. A signal can interrupt the call,
    // which is then simply repeated.
    while (const ssize_t count = read(descriptor_, piece.data(), piece.size())) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) ThrowFileError("read", name_, errno);
        take({piece.data(), static_cast<size_t>(count)});
    }
}

void OpenFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) ThrowFileError("write", name_, errno);
        // write may take fewer bytes than it was offered: if 10 are offered and 4 taken, the loop
        // goes on with the last 6.
        bytes.remove_prefix(static_cast<size_t>(count));
    }
}

void OpenFile::Close() {
    // The member becomes -1 before the result is known, so even when this throws, the destructor
    // does not close the same number again.
    if (close(std::exchange(descriptor_, -1)) != 0) ThrowFileError("write", name_, errno);
}

}  // namespace vuror::platform

#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace vuror::platform {

[[noreturn]] void ThrowFileError(std::string_view verb, const std::filesystem::path& path, int errorNumber);

/// A file descriptor that closes itself and reports every failure as a FileError. Internal to this directory.
class OpenFile {
public:
    /// `flags` are those of open(2). Errors name `shownAs` when it is given.
    OpenFile(const std::filesystem::path& path, int flags, const std::filesystem::path& shownAs = {});
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    size_t size() const;
    void ReadPieces(const std::function<void(std::string_view)>& take);
    void Write(std::string_view bytes);
    /// A full disk may only show here.
    void Close();

private:
    std::filesystem::path name_;
    int descriptor_;
};

}  // namespace vuror::platform

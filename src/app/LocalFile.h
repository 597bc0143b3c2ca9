#pragma once
// Reads a packaged or downloaded file from inside a routine, which keeps this as a local. On Android the packaged files
// lie inside the installed package and take a request; every other file is read without a wait.

#include <optional>
#include <string>

#include "platform/scene/Routine.h"

namespace vuror {

class LocalFile {
public:
    explicit LocalFile(std::string path) : path_(std::move(path)) {}

    Routine Read();

    const std::string& path() const { return path_; }
    /// Nothing when it could not be read.
    const std::optional<Bytes>& bytes() const { return bytes_; }
    /// Without a byte-order mark; empty when it could not be read.
    std::string text() const;
    const std::string& error() const { return error_; }

private:
    std::string path_;
    std::optional<Bytes> bytes_;
    std::string error_;
};

}  // namespace vuror

/*
 * Reads a file into bytes_ or leaves the reason in error_, waiting only for "jar:" paths.
 */
#include "app/LocalFile.h"

#include "platform/os/Files.h"
#include "platform/os/WebRequest.h"

namespace vuror {

Routine LocalFile::Read() {
    if (path_.starts_with("jar:")) {
        const std::shared_ptr<WebRequest> request = WebRequest::GetLocal(path_);
        co_await request;
        error_ = request->error().value_or("");
        if (!request->error()) bytes_ = request->bytes();
        co_return;
    }
    try {
        bytes_ = ReadWholeFile(path_);
    } catch (const FileError& error) {
        error_ = error.what();
    }
}

std::string LocalFile::text() const {
    // An empty file and a failed read both give "", so ask bytes() to tell them apart.
    return bytes_ ? std::string(WithoutByteOrderMark(*bytes_)) : "";
}

}  // namespace vuror

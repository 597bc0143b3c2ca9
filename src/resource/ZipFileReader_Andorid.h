#pragma once
// Reads the packaged files out of the installed package file, which it opens once and keeps open. Paths are relative
// to the packaged assets; a missing package or entry is logged.

#include <optional>
#include <string>

#include "platform/base/Platform.h"

namespace vuror {

class ZipFileReader_Andorid {
public:
    static bool FileExist(const std::string& path);
    /// The entry followed by one zero byte; nothing when it cannot be read whole.
    static std::optional<Bytes> Read(const std::string& path);
};

}  // namespace vuror

#pragma once

#include <string>

namespace vuror {

class MD5Creater {
public:
    /// The file's digest as "D4-1D-8C-...". Throws FileError.
    static std::string GenerateMd5Code(const std::string& filePathName);
};

}  // namespace vuror

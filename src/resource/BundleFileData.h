#pragma once

#include <cstdint>
#include <string>

namespace vuror {

/// One entry of "files.txt", the list of downloaded bundles.
struct BundleFileData {
    /// Relative to the folder of downloaded bundles.
    std::string name;
    std::string md5;
    int64_t size = 0;

    /// The size always comes from the server's list, so there is nothing to work out.
    void CalculateSize() {}
};

}  // namespace vuror

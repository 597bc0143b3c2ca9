#pragma once
// One bundle file to fetch, as a server's "files.txt" lists it. A plain record.

#include <cstdint>
#include <string>

#include "platform/base/OrderedMap.h"

namespace vuror {

struct DownloadInfo {
    std::string ToString() const { return remote_path + " : " + local_path; }

    /// Its path below the bundle folder.
    std::string key;
    std::string md5;
    int64_t size = 0;
    std::string remote_path;
    std::string local_path;
};

using DownloadList = OrderedMap<std::string, DownloadInfo>;

}  // namespace vuror

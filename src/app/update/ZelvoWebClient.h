#pragma once
// Gives transfers one time-out, for connecting and for each silence. A plain value.

#include <string>

#include "platform/os/FileDownload.h"

namespace vuror {

struct ZelvoWebClient {
    explicit ZelvoWebClient(int seconds) : Timeout(seconds * 1000) {}

    DownloadOrder GetWebRequest(std::string address) const {
        return {.url = std::move(address), .timeout = std::chrono::milliseconds(Timeout)};
    }

    /// Milliseconds.
    int Timeout;
};

}  // namespace vuror

#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vuror::platform {

class HttpTransfer;

struct DownloadProgress {
    int64_t bytesReceived = 0;
    /// 0 to 100; stays 0 while the size is unknown.
    int percent = 0;
};

struct DownloadOrder {
    /// http or https; redirects too. Certificates are validated.
    std::string url;
    /// Written in place and removed on failure: name a temporary file, check it, then rename it. Whatever is at the
    /// name, a link too, is replaced and never written through; the folder's own links are the caller's to refuse.
    std::filesystem::path file;
    /// For connecting and for each silence, not for the whole transfer.
    std::chrono::milliseconds timeout{10'000};
    /// A longer body fails the download.
    std::optional<int64_t> maxBytes;
    /// Both are called on the transfer's own thread. `onFinished` is called exactly once, with no text for success.
    std::function<void(DownloadProgress)> onProgress;
    std::function<void(std::optional<std::string> error)> onFinished;
};

/// One download to a file, running from construction on a thread of its own. Destroying it cancels the transfer and
/// waits for that thread, so no callback comes afterwards. It counts as pending work until `onFinished` has returned.
class FileDownload {
public:
    explicit FileDownload(DownloadOrder order);
    ~FileDownload();

    /// Makes a running transfer finish with an error. Callable from any thread.
    void Cancel();

private:
    std::unique_ptr<HttpTransfer> transfer_;
};

}  // namespace vuror::platform

#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Routine.h"

namespace vuror::platform {

class HttpTransfer;

/// A GET whose answer a routine awaits. Whoever asked owns it; dropping it cancels it. It is never done in the frame
/// that began it.
///
///     const auto request = WebRequest::Get(url);
///     co_await request;
///     if (request->error()) ...
class WebRequest final : public Request {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10'000};

    /// http and https only, redirects too, so an address from a server cannot reach local files. Certificates are
    /// validated and an error status is an error. `timeout` is for connecting and for each silence.
    static std::shared_ptr<WebRequest> Get(std::string url, std::chrono::milliseconds timeout = kDefaultTimeout);
    /// For addresses that the client made itself: "file://PATH" or "jar:file://ARCHIVE!/ENTRY", taken literally.
    static std::shared_ptr<WebRequest> GetLocal(std::string url);

    explicit WebRequest(std::string url);
    ~WebRequest() override;

    bool isDone() const override;
    const std::string& url() const { return url_; }

    // These are empty until it is done.
    std::optional<std::string> error() const;
    const Bytes& bytes() const;
    /// The bytes without a byte-order mark.
    std::string text() const;

private:
    void Finish(std::optional<std::string> error);

    std::string url_;
    int firstFrame_;
    // The transfer's thread writes these two, and then `finished_`.
    Bytes bytes_;
    std::optional<std::string> error_;
    std::atomic<bool> finished_ = false;
    std::unique_ptr<HttpTransfer> transfer_;
};

}  // namespace vuror::platform

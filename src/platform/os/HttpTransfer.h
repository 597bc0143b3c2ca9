#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace vuror::platform {

/// A transfer that stays below `bytesPerSecond` for `window` fails as a silent one does, so that a trickle cannot keep
/// it going for ever.
struct SlowTransferLimit {
    int64_t bytesPerSecond = 100;
    std::chrono::milliseconds window{30'000};

    /// Taken by every transfer when it is made. Tests shorten it.
    static SlowTransferLimit Current();
    static void SetCurrent(SlowTransferLimit limit);
};

/// One GET over http or https on a thread of its own: the only place that talks to libcurl. `WebRequest` and
/// `FileDownload` each own one. Destroying it cancels the transfer and joins the thread.
class HttpTransfer {
public:
    /// The functions run on the transfer's thread.
    struct Plan {
        std::string url;
        /// For connecting and for each silence.
        std::chrono::milliseconds timeout;
        std::optional<int64_t> maxBytes;
        SlowTransferLimit slowest = SlowTransferLimit::Current();
        /// Takes the next piece of the body; `total` is 0 when unknown. An exception fails the transfer.
        std::function<void(std::string_view piece, int64_t received, int64_t total)> onData;
        std::function<void(std::optional<std::string> error)> onFinished;
    };

    explicit HttpTransfer(Plan plan);
    ~HttpTransfer();

    void Cancel();

private:
    struct Handles;

    void Configure();
    std::optional<std::string> Run();
    std::optional<std::string> Outcome() const;
    bool Receive(std::string_view piece);
    bool StaysTooSlow(std::chrono::steady_clock::time_point now);

    Plan plan_;
    std::unique_ptr<Handles> handles_;
    std::atomic<bool> cancelled_ = false;
    std::chrono::steady_clock::time_point lastHeard_;
    int64_t received_ = 0;
    struct Mark {
        std::chrono::steady_clock::time_point time;
        int64_t received;
    };
    /// How much had arrived when, over the last window and a little more.
    std::deque<Mark> marks_;
    std::optional<std::string> refusal_;
    std::thread thread_;
};

}  // namespace vuror::platform

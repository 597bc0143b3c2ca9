/*
 * Runs one GET by pumping a libcurl easy handle through a multi handle until it ends, fails,
 * stalls or is cancelled. The constructor sets all options before it starts the thread; from then
 * on `Run` loops there, and libcurl calls back into `Receive` from inside `curl_multi_perform`.
 * The byte count, the marks, the refusal and the time last heard therefore need no lock. `Cancel`
 * reaches in from other threads through an atomic flag and a wakeup.
 */
#include "platform/os/HttpTransfer.h"

#include <curl/curl.h>

#include <array>

#include <fmt/format.h>

#include "platform/base/Clock.h"

namespace vuror::platform {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr int kPollMilliseconds = 50;
/// How finely the slow-transfer window is sampled.
constexpr int kMarksPerWindow = 16;

std::atomic<int64_t> slowestRate{SlowTransferLimit{}.bytesPerSecond};
std::atomic<int64_t> slowWindowMilliseconds{SlowTransferLimit{}.window.count()};

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:");
}

}  // namespace

SlowTransferLimit SlowTransferLimit::Current() {
    return {.bytesPerSecond = slowestRate, .window = std::chrono::milliseconds(slowWindowMilliseconds)};
}

void SlowTransferLimit::SetCurrent(SlowTransferLimit limit) {
    slowestRate = limit.bytesPerSecond;
    slowWindowMilliseconds = limit.window.count();
}

struct HttpTransfer::Handles {
    Handles() {
        // A static local is initialised once even when several threads make their first transfer
        // together.
        [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        easy = curl_easy_init();
    }
    ~Handles() {
        // libcurl wants the easy handle taken out of the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURLM* multi;
    CURL* easy;
    std::array<char, CURL_ERROR_SIZE> errorText{};
};

HttpTransfer::HttpTransfer(Plan plan) : plan_(std::move(plan)), handles_(std::make_unique<Handles>()) {
    Configure();
    // The pending work is made before the thread starts and released after `onFinished` returns,
    // so there is no gap at either end.
    thread_ = std::thread([this, pending = std::make_unique<PendingWork>()]() mutable {
        plan_.onFinished(Run());
        pending.reset();
    });
}

HttpTransfer::~HttpTransfer() {
    // Without the cancel, the join would wait for the transfer to end by itself. A thread cannot
    // join itself, so the object must not be destroyed from its own callbacks.
    Cancel();
    thread_.join();
}

void HttpTransfer::Cancel() {
    cancelled_ = true;
    // The flag is set first, so that the loop finds it when the wakeup ends its poll.
    curl_multi_wakeup(handles_->multi);
}

void HttpTransfer::Configure() {
    const curl_write_callback onBody = [](char* bytes, size_t, size_t count, void* self) -> size_t {
        // Returning anything but `count` makes libcurl abort the transfer.
        return static_cast<HttpTransfer*>(self)->Receive({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    };
    // Headers count as a sign of life, so a slow start of the body does not run into the timeout
    // early.
    const curl_write_callback onHeader = [](char*, size_t, size_t count, void* self) {
        static_cast<HttpTransfer*>(self)->lastHeard_ = RealClock::now();
        return count;
    };

    CURL* easy = handles_->easy;
    curl_easy_setopt(easy, CURLOPT_URL, plan_.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Statuses from 400 up fail the transfer, so the text of an error page is not passed on as the
    // body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, handles_->errorText.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    // libcurl keeps this pointer, so the object must stay at its address while the transfer runs.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    // The user's proxy could not reach a development server on this machine.
    if (IsLoopback(plan_.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_multi_add_handle(handles_->multi, easy);
}

std::optional<std::string> HttpTransfer::Run() {
    lastHeard_ = RealClock::now();
    // The first mark makes `marks_.back()` valid in `StaysTooSlow` and starts the first window.
    marks_.push_back({lastHeard_, 0});
    while (!cancelled_) {
        int running = 0;
        const CURLMcode code = curl_multi_perform(handles_->multi, &running);
        if (code != CURLM_OK) return curl_multi_strerror(code);
        // No running handle means finished, whether well or badly; `Outcome` tells which.
        if (running == 0) return Outcome();
        const RealClock::time_point now = RealClock::now();
        if (now - lastHeard_ > plan_.timeout) return "The server did not answer in time";
        if (StaysTooSlow(now)) {
            return fmt::format("The server sent less than {} bytes a second for {} ms", plan_.slowest.bytesPerSecond,
                               plan_.slowest.window.count());
        }
        // Returns early on network activity or a wakeup; otherwise the checks above run again
        // after the poll interval.
        curl_multi_poll(handles_->multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    return "The transfer was cancelled";
}

std::optional<std::string> HttpTransfer::Outcome() const {
    // A refusal made libcurl stop with a general write error, so its own text has to come first.
    if (refusal_) return refusal_;
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(handles_->multi, &left);
    const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
    if (result != CURLE_OK) return handles_->errorText[0] ? handles_->errorText.data() : curl_easy_strerror(result);

    // Only statuses from 400 up have failed by now; a redirect that leads nowhere is no answer either.
    long status = 0;
    curl_easy_getinfo(handles_->easy, CURLINFO_RESPONSE_CODE, &status);
    // 204 / 100 is 2 and passes; a 302 that names no target gives 3 and fails.
    if (status / 100 != 2) return fmt::format("The server answered with status {}", status);
    return std::nullopt;
}

bool HttpTransfer::StaysTooSlow(RealClock::time_point now) {
    const SlowTransferLimit& limit = plan_.slowest;
    if (limit.bytesPerSecond <= 0 || limit.window.count() <= 0) return false;
    // A window of 30,000 ms gives a mark about every 1,875 ms.
    if (now - marks_.back().time >= limit.window / kMarksPerWindow) marks_.push_back({now, received_});
    // The oldest mark kept is the newest one that lies a whole window back.
    while (marks_.size() > 1 && now - marks_[1].time >= limit.window) marks_.pop_front();
    const Mark& start = marks_.front();
    // No verdict until a whole window has been seen.
    if (now - start.time < limit.window) return false;
    const double seconds = std::chrono::duration<double>(now - start.time).count();
    // At 100 bytes a second, a start mark 31 s old requires 3,100 bytes since then.
    return static_cast<double>(received_ - start.received) < static_cast<double>(limit.bytesPerSecond) * seconds;
}

bool HttpTransfer::Receive(std::string_view piece) {
    received_ += std::ssize(piece);
    // A body of exactly `maxBytes` is accepted.
    if (plan_.maxBytes && received_ > *plan_.maxBytes) {
        refusal_ = fmt::format("The answer is longer than {} bytes", *plan_.maxBytes);
        return false;
    }
    curl_off_t total = 0;
    curl_easy_getinfo(handles_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // An exception must not pass through libcurl's C code, so it is kept as the refusal.
    try {
        plan_.onData(piece, received_, std::max<int64_t>(total, 0));
    } catch (const std::exception& error) {
        refusal_ = error.what();
    }
    // Taken after `onData`, so time spent in the callback does not count as the server's silence.
    lastHeard_ = RealClock::now();
    return !refusal_;
}

}  // namespace vuror::platform

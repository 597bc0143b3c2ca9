/*
 * Implements both clocks and the count of work running outside the frame. PendingWork objects
 * raise and lower one process-wide count under a mutex. WaitForAll sleeps on that count until it
 * reaches zero or the time runs out.
 */
#include "platform/base/Clock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vuror::platform {
namespace {

using RealSeconds = std::chrono::duration<double>;

template <class ChronoClock>
double Read() {
    return RealSeconds(ChronoClock::now().time_since_epoch()).count();
}

struct Outstanding {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

Outstanding& TheOutstanding() {
    // Never deleted, so a mark dropped by a thread late in shutdown still finds a live mutex.
    static auto* outstanding = new Outstanding;
    return *outstanding;
}

}  // namespace

SystemClock::SystemClock() : start_(Read<std::chrono::steady_clock>()) {}

double SystemClock::now() const {
    return Read<std::chrono::steady_clock>() - start_;
}

double SystemClock::unixNow() const {
    return Read<std::chrono::system_clock>();
}

void SystemClock::SleepUntil(double time) {
    // A time already past gives a negative duration, and sleep_for then returns at once.
    std::this_thread::sleep_for(RealSeconds(time - now()));
}

void SteppedClock::SleepUntil(double time) {
    now_ = std::max(now_, time);
}

PendingWork::PendingWork() {
    const std::scoped_lock lock(TheOutstanding().mutex);
    ++TheOutstanding().count;
}

PendingWork::~PendingWork() {
    const std::scoped_lock lock(TheOutstanding().mutex);
    if (--TheOutstanding().count == 0) TheOutstanding().changed.notify_all();
}

bool PendingWork::WaitForAll(double limitSeconds) {
    Outstanding& outstanding = TheOutstanding();
    std::unique_lock lock(outstanding.mutex);
    // The predicate is tested before the first wait, so a zero count returns true at once.
    return outstanding.changed.wait_for(lock, RealSeconds(limitSeconds), [&] { return outstanding.count == 0; });
}

}  // namespace vuror::platform

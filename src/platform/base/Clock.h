#pragma once
// The source of all time. `Time` owns the one in use: the system's, or a stepped one under tests.

#include "platform/base/Platform.h"

namespace vuror::platform {

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made.
    virtual double now() const = 0;
    /// Seconds since 1970, UTC.
    virtual double unixNow() const = 0;
    virtual void SleepUntil(double time) = 0;
    virtual bool isStepped() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double now() const override;
    double unixNow() const override;
    void SleepUntil(double time) override;
    bool isStepped() const override { return false; }

private:
    double start_;
};

/// Moves only when it is told to or slept on, so frames run as fast as they can and always last the same.
class SteppedClock final : public Clock {
public:
    double now() const override { return now_; }
    double unixNow() const override { return kStartDate + now_; }
    void SleepUntil(double time) override;
    bool isStepped() const override { return true; }
    void Advance(double seconds) { now_ += seconds; }

private:
    static constexpr double kStartDate = 1'700'000'000;
    double now_ = 0;
};

/// Marks work going on outside the frame (a request, a download, a connection attempt) for as long as it lives. A
/// stepped run waits for all of it between frames, so that its result lands on the same frame every time. Hand the
/// result to the main thread first and drop the mark afterwards. Any thread may hold one.
class PendingWork {
public:
    PendingWork();
    ~PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;

    /// False when some is still outstanding after that many real seconds.
    static bool WaitForAll(double limitSeconds);
};

}  // namespace vuror::platform

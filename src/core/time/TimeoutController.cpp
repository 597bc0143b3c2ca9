/*
 * Holds one callback and a delayed call to `Timeout`, which clears both before running it.
 */
#include "core/time/TimeoutController.h"

namespace vuror {

void TimeoutController::StartTimeOut(float timeout, Callback timeout_callback) {
    // Written as a negation so that NaN is refused too.
    if (!(timeout > 0)) return;
    onTimeoutCallback_ = std::move(timeout_callback);
    CallAfter(timeout, {this, &TimeoutController::Timeout});
}

void TimeoutController::StopTimeOut() {
    CancelAllCalls();
    onTimeoutCallback_ = nullptr;
}

void TimeoutController::Timeout() {
    // Copied because `StopTimeOut` clears the member; stopping afterwards would cancel a time-out
    // that the callback starts.
    const Callback callback = onTimeoutCallback_;
    StopTimeOut();
    callback();
}

}  // namespace vuror

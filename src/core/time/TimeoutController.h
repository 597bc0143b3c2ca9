// Calls one callback once, after a delay in game time. Views use it to destroy themselves a while after closing.
#pragma once

#include "platform/scene/Behaviour.h"

namespace vuror {

class TimeoutController : public Behaviour {
public:
    /// A time-out of 0 or less does nothing. Starting again replaces the callback; the earlier deadline holds.
    void StartTimeOut(float timeout, Callback timeout_callback);
    void StopTimeOut();
    /// Calls the pending callback now. The callback may start another time-out.
    void Timeout();

protected:
    void OnDestruction() override { StopTimeOut(); }

private:
    Callback onTimeoutCallback_;
};

}  // namespace vuror

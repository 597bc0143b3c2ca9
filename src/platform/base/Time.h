#pragma once
// The clocks of the frame. Game time follows the time scale; real time does not.

#include <memory>

#include "platform/base/Clock.h"

namespace vuror::platform {

class Time {
public:
    static constexpr int kDefaultFrameRate = 30;
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 0.25f;

    /// Game seconds at the start of this frame.
    static double now() { return state_.now; }
    /// Game seconds that this frame lasts: 0 at time scale 0.
    static float delta() { return state_.delta; }
    /// Real seconds that this frame lasts, neither snapped nor capped.
    static float realDelta() { return state_.realDelta; }
    /// Real seconds since start-up, read from the clock at the call.
    static double realNow() { return clock().now(); }
    /// Game seconds at the latest physics step.
    static double physicsNow() { return state_.physicsNow; }
    /// 0 before the first frame.
    static int frame() { return state_.frame; }

    static float scale() { return state_.scale; }
    /// Takes effect with the next frame. A negative scale counts as 0.
    static void SetScale(float scale);
    static int targetFrameRate() { return state_.targetFrameRate; }
    /// A rate of 0 or less asks for the default.
    static void SetTargetFrameRate(int rate);

    static Clock& clock();
    static void SetClock(std::shared_ptr<Clock> clock);

    /// For the frame loop: sleeps until the frame is due, then advances the clocks.
    static void BeginFrame();
    /// For the frame loop: takes one physics step if one is due.
    static bool TakePhysicsStep();

private:
    struct State {
        double now = 0;
        double physicsNow = 0;
        double frameStart = 0;
        double deadline = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        int frame = 0;
        int targetFrameRate = kDefaultFrameRate;
        std::shared_ptr<Clock> clock;
    };
    static State state_;
    static const struct ResetWithProcess reset_;
};

}  // namespace vuror::platform

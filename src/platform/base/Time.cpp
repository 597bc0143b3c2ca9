#include "platform/base/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Global.h"

namespace vuror::platform {
namespace {

/// A frame within this share of the target period counts as exactly that period: projectiles step on waits of one
/// frame, and jitter would halve their speed.
constexpr double kSnapTolerance = 0.1;
constexpr float kHighestScale = 100;

}  // namespace

Time::State Time::state_;
const ResetWithProcess Time::reset_{Time::state_};

void Time::SetScale(float scale) {
    state_.scale = scale > 0 ? std::min(scale, kHighestScale) : 0;
}

void Time::SetTargetFrameRate(int rate) {
    state_.targetFrameRate = rate > 0 ? rate : kDefaultFrameRate;
}

Clock& Time::clock() {
    if (!state_.clock) state_.clock = std::make_shared<SystemClock>();
    return *state_.clock;
}

void Time::SetClock(std::shared_ptr<Clock> clock) {
    state_.clock = std::move(clock);
    state_.frameStart = state_.deadline = realNow();
}

void Time::BeginFrame() {
    const double period = 1.0 / state_.targetFrameRate;
    // Deadlines follow each other so that sleeping late does not slow the rate; after an overrun they start afresh.
    state_.deadline = std::max(state_.deadline + period, realNow());
    clock().SleepUntil(state_.deadline);

    const double start = realNow();
    const double measured = start - state_.frameStart;
    const double snapped = std::abs(measured - period) <= period * kSnapTolerance ? period : measured;
    state_.frameStart = start;
    state_.realDelta = static_cast<float>(measured);
    state_.delta = std::min(static_cast<float>(snapped), kLongestFrame) * state_.scale;
    state_.now += state_.delta;
    ++state_.frame;
}

bool Time::TakePhysicsStep() {
    if (state_.physicsNow + kPhysicsStep > state_.now) return false;
    state_.physicsNow += kPhysicsStep;
    return true;
}

}  // namespace vuror::platform

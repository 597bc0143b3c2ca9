/*
 * Runs a tween's clock: each frame `Advance` uses up the delay, moves the factor and passes it
 * through `Sample` to the derived class's `OnUpdate`. A run that ends goes through `Finish`, which
 * shows the exact end, disables the tweener and then runs the callbacks. The trigger source and
 * the tweener now finishing are shared by all tweeners.
 */
#include "platform/ui/tween/Tweener.h"

#include <cmath>

#include "platform/base/Time.h"

namespace vuror::platform {
namespace {

constexpr float kInstantStep = 1000;
/// Frame times that add up to the duration but for rounding still end the run.
constexpr float kEndTolerance = 1e-5f;

TweenTriggerSource* triggerSource = nullptr;
Handle<Tweener> finishing;

/// Falls to 1 and rebounds in three ever smaller arcs.
float Bounce(float t) {
    // Each arc is a parabola around `middle` with its lowest value at `floor`, and it holds for
    // scaled times below `end`. For t = 0.5 the scaled time is 1.375, which falls in the second
    // arc: (-0.125)² + 0.75 = 0.765625.
    struct Arc {
        float end, middle, floor;
    };
    constexpr float kLength = 2.75f;
    constexpr std::array<Arc, 4> kArcs{
        {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kLength, 2.625f, 0.984375f}}};
    for (const Arc& arc : kArcs) {
        const float fromMiddle = t * kLength - arc.middle;
        if (t * kLength < arc.end) return fromMiddle * fromMiddle + arc.floor;
    }
    return 1;
}

float Ease(Tweener::Easing easing, bool steeper, float t) {
    const auto accelerate = [steeper](float x) { return steeper ? x * x * x * x : x * x; };
    switch (easing) {
        case Tweener::Easing::EaseIn: return accelerate(t);
        case Tweener::Easing::EaseOut: return 1 - accelerate(1 - t);
        // Two mirrored halves that meet at 0.5. Without `steeper`, 0.25 gives 0.125 and 0.75 gives
        // 0.875.
        case Tweener::Easing::EaseInOut: return t < 0.5f ? accelerate(2 * t) / 2 : 1 - accelerate(2 - 2 * t) / 2;
        case Tweener::Easing::BounceIn: return 1 - Bounce(1 - t);
        case Tweener::Easing::BounceOut: return Bounce(t);
        default: return t;
    }
}

}  // namespace

Handle<Tweener> Tweener::current() {
    return finishing;
}

void Tweener::SetTriggerSource(TweenTriggerSource* source) {
    triggerSource = source;
}

float Tweener::amountPerDelta() const {
    const float step = duration > 0 ? 1 / duration : kInstantStep;
    return isForward_ ? step : -step;
}

void Tweener::Play(bool forward) {
    isForward_ = forward;
    SetEnabled(true);
}

void Tweener::Toggle() {
    // A factor of 0 always sets off forward; from anywhere else a forward run turns back and a
    // reverse run turns forward.
    Play(factor_ <= 0 || !isForward_);
}

void Tweener::Begin() {
    ResetToBeginning();
    Play(isForward_);
}

void Tweener::Replay(bool forward) {
    // Set before the reset, which picks its end by direction: 1 for a reverse run.
    isForward_ = forward;
    ResetToBeginning();
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    waited_ = 0;
    factor_ = isForward_ ? 0 : 1;
    Sample(factor_, false);
}

void Tweener::Restart(float seconds) {
    duration = seconds;
    style = Style::Once;
    factor_ = 0;
    waited_ = 0;
    Play(true);
}

void Tweener::Sample(float factor, bool isFinished) {
    const float eased = Ease(method, steeperCurves, Clamp01(factor));
    OnUpdate(animationCurve.empty() ? eased : animationCurve.Evaluate(eased), isFinished);
}

void Tweener::SetOnFinished(Callback call, CallbackList::Repeat repeat) {
    onFinished_.Clear();
    AddOnFinished(std::move(call), repeat);
}

void Tweener::AddOnFinished(Callback call, CallbackList::Repeat repeat) {
    hasFinishList_ = true;
    onFinished_.Add(std::move(call), repeat);
}

void Tweener::RemoveFinishList() {
    onFinished_.Clear();
    hasFinishList_ = false;
}

void Tweener::RegisterEvents() {
    // Drops earlier registrations first, so a second call does not make one message replay the
    // tweener twice.
    UnRegisterEvents();
    if (!triggerSource) return;
    for (const std::string& name : eventCodes) {
        const std::optional<int> id = triggerSource->FindMessage(name);
        if (id) nEventCodes.push_back({*id, triggerSource->Listen(*id, {this, &Tweener::Replay})});
    }
}

void Tweener::UnRegisterEvents() {
    // The list is emptied before the calls, so each registration is ended once.
    for (const Trigger& trigger : std::exchange(nEventCodes, {})) trigger.stopListening();
}

void Tweener::OnFrame() {
    // Capped like game time, or a slow load would swallow the opening of the screen that follows it.
    Advance(ignoreTimeScale ? std::min(Time::realDelta(), Time::kLongestFrame) : Time::delta());
}

void Tweener::Advance(float seconds) {
    if (isPause) return;
    // Only the part of the frame left after the delay moves the factor. With a delay of 0.5, 0.4
    // already waited and a frame of 0.3, 0.1 goes to the delay and 0.2 to the run.
    const float waiting = Clamp(delay - waited_, 0.0f, seconds);
    waited_ += waiting;
    if (waited_ < delay - kEndTolerance) return Sample(factor_, false);

    factor_ += amountPerDelta() * (seconds - waiting);
    const bool isAtEnd = isForward_ ? factor_ >= 1 - kEndTolerance : factor_ <= kEndTolerance;
    // A duration of 0 or less finishes whatever the style, so such a loop does not repeat.
    if (duration <= 0 || (isAtEnd && style == Style::Once)) return Finish();

    if (factor_ < 0 || factor_ > 1) {
        // Loop carries the excess over: 1.3 becomes 0.3. PingPong reflects it on odd laps, so 1.3
        // becomes 0.7 in reverse and -0.2 becomes 0.2 forward; at 2.3 two turns cancel out.
        const float lap = std::floor(factor_);
        const bool turns = style == Style::PingPong && std::fmod(lap, 2.0f) != 0;
        factor_ = turns ? 1 - (factor_ - lap) : factor_ - lap;
        isForward_ = isForward_ != turns;
    }
    Sample(factor_, false);
}

void Tweener::Finish() {
    factor_ = isForward_ ? 1 : 0;
    // The next `Play` waits out the delay again.
    waited_ = 0;
    Sample(factor_, true);
    // Before the callbacks, which may play it again.
    SetEnabled(false);

    // The previous value is put back afterwards, so a tweener that finishes inside another's
    // callbacks does not leave `current` wrong for the outer one.
    const Handle<Tweener> outer = std::exchange(finishing, this);
    onFinished_.Run();
    if (eventReceiver && !callWhenFinished.empty()) eventReceiver->CallByName(callWhenFinished, this);
    finishing = outer;
}

}  // namespace vuror::platform

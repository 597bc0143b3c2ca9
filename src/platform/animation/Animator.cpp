/*
 * Steps a state machine and turns its state into a pose only on demand. `Step` takes a transition,
 * advances the times in `playing_`, marks the pose as stale and delivers the events that were
 * passed; `OnPoseNeeded` later mixes the clips of `playing_` through the poser. `isPoseCurrent_`
 * links the two halves, so a change to what the pose depends on has to go through
 * `InvalidatePose`. States refer to clips by index, which is why `clips_` keeps the controller's
 * order.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Poser.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {
namespace {

/// So that a state without a clip still reaches its exit time.
constexpr float kEmptyStateSeconds = 1;
// `TakeTransition` drops the oldest entry beyond this, so `playing_` holds at most five: four
// fading out and the current one.
constexpr size_t kMostFadingStates = 4;

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(AssetRef<AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebuild();
}

void Animator::SetModelClips(Clips clips) {
    modelClips_ = std::move(clips);
    Rebuild();
}

void Animator::SetRootMotion(bool on) {
    // The pending pose is worked out under the old setting first, so that `Invalidate` and
    // `Finish` see the same flag for one pose.
    OnPoseNeeded();
    rootMotion_ = on;
    InvalidatePose();
}

int Animator::GetInteger(int parameter) const {
    for (const auto& [nameHash, value] : parameters_) {
        if (nameHash == parameter) return value;
    }
    return 0;
}

void Animator::SetInteger(int parameter, int newValue) {
    for (auto& [nameHash, value] : parameters_) {
        if (nameHash == parameter) value = newValue;
    }
}

void Animator::Play(int state, std::optional<float> normalizedTime) {
    if (!isRunnable()) return;
    const std::vector<AnimatorController::State>& states = controller_->states();
    size_t index = playing_.back().state;
    if (state != kCurrentState) {
        const auto isWanted = [state](const auto& other) {
            return other.nameHash == state || other.fullNameHash == state;
        };
        index = std::find_if(states.begin(), states.end(), isWanted) - states.begin();
    }
    // An index equal to the size means that the search found nothing. Naming the current state
    // without a time leaves it and its fade alone.
    if (index == states.size() || (index == playing_.back().state && !normalizedTime)) return;

    const float start = normalizedTime.value_or(0);
    playing_.assign(1, {index, std::isfinite(start) ? std::max(start, 0.0f) : 0});
    InvalidatePose();
}

AnimatorStatus Animator::status() const {
    if (!isRunnable()) return {};
    const AnimatorController::State& state = StateOf(playing_.back());
    return {state.nameHash, state.fullNameHash, state.tagHash, static_cast<float>(playing_.back().normalizedTime),
            LengthOf(state)};
}

AssetRef<AnimationClip> Animator::currentClip() const {
    if (!isRunnable()) return nullptr;
    const std::optional<size_t> clip = StateOf(playing_.back()).clip;
    return clip ? clips_[*clip] : nullptr;
}

void Animator::OnCreation() {
    BindPoser();
}

void Animator::OnEnabled() {
    SteppedList<Animator, Stage::Animation>::Join(*this);
}

void Animator::OnDisabled() {
    if (!object().activeInHierarchy()) Reset();
}

void Animator::OnDestruction() {
    OnPoseNeeded();
    poser_->Release();
    poser_.reset();
}

void Animator::OnPoseNeeded() {
    // The flag is set before any work, so a call that comes back here while the poser runs returns
    // at once.
    if (std::exchange(isPoseCurrent_, true) || !poser_) return;
    poser_->Begin();
    for (size_t i = 0; isRunnable() && i < playing_.size(); ++i) {
        const AnimatorController::State& state = StateOf(playing_[i]);
        const double time = playing_[i].normalizedTime;
        // A time of 2.25 shows a looping clip at 0.25 of its length and any other at its end. The
        // first entry has nothing beneath it, so it counts in full, even if its own fade was
        // unfinished when older entries were dropped.
        const double share = state.loops ? time - std::floor(time) : std::min(time, 1.0);
        poser_->Mix(state.clip, static_cast<float>(share * LengthOf(state)), i == 0 ? 1 : playing_[i].weight);
    }
    poser_->Finish(rootMotion_);
}

bool Animator::Step() {
    if (!isRunnable()) return true;
    TakeTransition();
    // Read after the transition, so a state entered in this step counts its events from 0.
    const double from = playing_.back().normalizedTime;
    Advance(std::isfinite(speed_) && speed_ > 0 ? Time::delta() * speed_ : 0);
    InvalidatePose();

    const AnimatorController::State& state = StateOf(playing_.back());
    // Events come from the controller's own clip, because `Rebuild` may have put the model's clip
    // of that name into `clips_`. The length is still that of the clip that plays.
    const AnimationClip* described = state.clip ? controller_->clips()[*state.clip].get() : nullptr;
    if (!described || described->events().empty()) return true;
    const float length = LengthOf(state);
    const double to = playing_.back().normalizedTime;
    DeliverEvents(EventsPassed(described->events(), length, state.loops, from * length, to * length), object());
    return true;
}

void Animator::TakeTransition() {
    const auto holds = [this](const AnimatorController::Condition& condition) {
        return condition.Holds(parameters_[condition.parameter].value);
    };
    for (const AnimatorController::Transition& transition : StateOf(playing_.back()).transitions) {
        // The time is not wrapped, so an exit time of 2 lets a looping state run two turns.
        if (playing_.back().normalizedTime < transition.exitTime) continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(), holds)) continue;
        if (playing_.size() > kMostFadingStates) playing_.erase(playing_.begin());
        playing_.push_back({transition.target, 0, 0, transition.fadeSeconds});
        return;
    }
}

void Animator::Advance(float seconds) {
    size_t firstVisible = 0;
    for (size_t i = 0; i < playing_.size(); ++i) {
        Playing& playing = playing_[i];
        const AnimatorController::State& state = StateOf(playing);
        playing.normalizedTime += static_cast<double>(seconds) * state.speed / LengthOf(state);
        // `seconds` already includes the animator's speed, so fades slow down and halt with it.
        // With a fade of 0.5 s and steps of 0.125 s the weight goes 0.25, 0.5, 0.75, 1.
        playing.weight = playing.fadeSeconds > 0 ? std::min(1.0f, playing.weight + seconds / playing.fadeSeconds) : 1;
        if (playing.weight == 1) firstVisible = i;
    }
    playing_.erase(playing_.begin(), playing_.begin() + static_cast<ptrdiff_t>(firstVisible));
}

void Animator::Rebuild() {
    // Emptied first: its indices belong to the old controller, and `OnPoseNeeded` then mixes no
    // clip before the old poser is released.
    playing_.clear();
    if (poser_) {
        InvalidatePose();
        OnPoseNeeded();
        poser_->Release();
    }
    clips_ = controller_ ? controller_->clips() : Clips{};
    for (AssetRef<AnimationClip>& clip : clips_) {
        if (!clip || !clip->channels().empty()) continue;
        const auto found = std::find_if(modelClips_.begin(), modelClips_.end(),
                                        [&](const auto& other) { return other && other->name() == clip->name(); });
        if (found != modelClips_.end()) clip = *found;
    }
    if (poser_) BindPoser();
    Reset();
}

void Animator::Reset() {
    parameters_.clear();
    playing_.clear();
    if (!controller_) return;
    parameters_ = controller_->parameters();
    playing_.emplace_back();
    InvalidatePose();
}

void Animator::BindPoser() {
    // Set so that `InvalidatePose` sees a change and marks the new poser's bones, whatever the
    // flag was for the old one.
    isPoseCurrent_ = true;
    poser_ = std::make_unique<Poser>(*this, clips_);
    InvalidatePose();
}

void Animator::InvalidatePose() {
    // While nobody has asked for the last pose, every bone is still marked.
    if (std::exchange(isPoseCurrent_, false) && poser_) poser_->Invalidate(rootMotion_);
}

const AnimatorController::State& Animator::StateOf(const Playing& playing) const {
    return controller_->states()[playing.state];
}

// Stays above 0, since `Advance` divides by it.
float Animator::LengthOf(const AnimatorController::State& state) const {
    const AnimationClip* clip = state.clip ? clips_[*state.clip].get() : nullptr;
    return clip && clip->length() > 0 ? clip->length() : kEmptyStateSeconds;
}

}  // namespace vuror::platform

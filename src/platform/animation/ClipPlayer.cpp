/*
 * Plays one clip at a time on its object and the transforms below it. `Play` looks up a target for
 * each channel and joins the stepped list; `Step` then moves the time, applies the pose and
 * delivers events until the clip ends. `targets_` runs parallel to the channels of `playing_`, so
 * the two have to change together.
 */
#include "platform/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Time.h"

namespace vuror::platform {

void ClipPlayer::AddClip(AssetRef<AnimationClip> clip) {
    if (!clip) return;
    std::erase_if(clips_, [&](const auto& other) { return !other || other->name() == clip->name(); });
    clips_.push_back(std::move(clip));
}

AssetRef<AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
    for (const AssetRef<AnimationClip>& clip : clips_) {
        if (clip && clip->name() == name) return clip;
    }
    return nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
    AssetRef<AnimationClip> clip = FindClip(name);
    if (!clip) return false;
    playing_ = std::move(clip);
    time_ = 0;
    targets_.clear();
    for (const ClipChannel& channel : playing_->channels()) {
        targets_.push_back(channel.path.empty() ? Handle<Transform>(transform()) : transform().Find(channel.path));
    }
    SteppedList<ClipPlayer, Stage::Animation>::Join(*this);
    return true;
}

void ClipPlayer::OnEnabled() {
    if (playing_) {
        SteppedList<ClipPlayer, Stage::Animation>::Join(*this);
    } else if (!startClip.empty()) {
        Play(startClip);
    }
}

void ClipPlayer::OnDisabled() {
    if (!object().activeInHierarchy()) Stop();
}

bool ClipPlayer::Step() {
    const AssetRef<AnimationClip> clip = playing_;
    if (!clip) return false;
    const float length = clip->length();
    const bool repeats = Repeats(*clip) && length > 0;
    double to = time_ + Time::delta();
    const bool ends = !repeats && to >= length;
    // `EventsPassed` leaves out an event at its end point, so a clip of 2 s would miss one at 2 s;
    // an infinite end takes it in.
    if (ends) to = HUGE_VAL;

    const std::vector<ClipEvent> events = EventsPassed(clip->events(), length, repeats, time_, to);
    // With a length of 2, a repeating clip goes from 2.5 to 0.5, while any other stays at 2.
    time_ = repeats ? std::fmod(to, length) : std::min<double>(to, length);
    ApplyPose(*clip, static_cast<float>(time_));
    // Comes before the events, so that a clip started by one of the called methods is not stopped
    // again here.
    if (ends) Stop();
    DeliverEvents(events, object());
    return isPlaying();
}

void ClipPlayer::ApplyPose(const AnimationClip& clip, float time) {
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (!targets_[i]) continue;
        const ClipChannel& channel = clip.channels()[i];
        Pose pose = Pose::Of(*targets_[i]);
        pose[channel.property] = channel.Sample(time, pose[channel.property]);
        targets_[i]->SetLocalPose(pose.position(), pose.rotation(), pose.scale());
    }
}

}  // namespace vuror::platform

/*
 * Works out playback from the real-time clock: the seconds played are mark_ plus the time since
 * markedAt_. Play sets the mark, asks for a voice and joins the sound stage, where Step passes on
 * the current settings until the clip has ended. The voice merely follows, so a null one changes
 * nothing in the state.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace vuror::platform {

namespace {
/// The device runs a little behind the clock; a voice is kept this long past the end so that its tail is heard.
constexpr double kTailSeconds = 0.25;
constexpr float kShortestFade = 0.01f;
}  // namespace

void AudioSource::SetClip(AssetRef<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampedVolume(volume);
}

void AudioSource::SetLoops(bool loops) {
    if (loops == loops_) return;
    if (isPlaying()) {
        // Drops the finished rounds before the flag changes. A 3-second clip looped for 7 seconds
        // is marked at 1 and plays 2 more; with 7 still counted it would end at once.
        mark_ = Position();
        markedAt_ = Time::realNow();
    } else if (state_ == State::Playing) {
        // The clip has ended and only its tail is kept. Looping would otherwise make it count as
        // playing again.
        Stop();
    }
    loops_ = loops;
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // Stop sets mark_ to 0, while a paused source keeps the position to go on from.
    if (state_ != State::Paused) Stop();
    state_ = State::Playing;
    markedAt_ = Time::realNow();
    voice_ = Global<AudioOutput>().Start(clip_->sound(), mark_, Settings());
    Stepped::Join(*this);
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    mark_ = Position();
    state_ = State::Paused;
    voice_.reset();
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    mark_ = 0;
    voice_.reset();
}

bool AudioSource::isPlaying() const {
    // The state stays Playing during the tail, so the clock has to be asked as well.
    return state_ == State::Playing && clip_ && (loops_ || Played() < clip_->sound()->seconds());
}

bool AudioSource::Step() {
    if (state_ != State::Playing) return false;
    if (!clip_ || (!loops_ && Played() > clip_->sound()->seconds() + kTailSeconds)) {
        Stop();
        return false;
    }
    if (voice_) voice_->Apply(Settings());
    return true;
}

double AudioSource::Played() const {
    return mark_ + (Time::realNow() - markedAt_);
}

double AudioSource::Position() const {
    if (state_ == State::Paused) return mark_;
    return isPlaying() ? std::fmod(Played(), clip_->sound()->seconds()) : 0;
}

VoiceSettings AudioSource::Settings() const {
    const float fadeStart = std::max(minDistance, 0.0f);
    return {.volume = muted_ ? 0 : volume_,
            .loop = loops_,
            .spatial = spatial,
            .position = spatial ? transform().position() : kZero,
            .minDistance = fadeStart,
            .maxDistance = std::max(maxDistance, fadeStart + kShortestFade)};
}

}  // namespace vuror::platform

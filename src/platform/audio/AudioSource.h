#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/SteppedList.h"

namespace vuror::platform {

/// Plays one clip at a time from its object. Its state follows the real-time clock and never the device, so it is the
/// same with any backend and ignores the time scale. Disabling or deactivating it stops it.
class AudioSource final : public Component {
public:
    const AssetRef<AudioClip>& clip() const { return clip_; }
    /// Another clip stops the one that is playing.
    void SetClip(AssetRef<AudioClip> clip);
    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool isMuted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }
    bool loops() const { return loops_; }
    void SetLoops(bool loops);

    /// Goes on after a pause, and otherwise starts from the beginning. It needs a clip, and to be active and enabled.
    void Play();
    void Pause();
    void Stop();

    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const { return static_cast<float>(Position()); }

    /// A spatial source with a mono clip is heard from its side, and fades evenly between the two distances.
    bool spatial = false;
    float minDistance = 10;
    float maxDistance = 60;

protected:
    void OnDisabled() override { Stop(); }

private:
    using Stepped = SteppedList<AudioSource, Stage::Sound>;
    friend Stepped;
    enum class State { Stopped, Playing, Paused };

    bool Step();
    /// Seconds played, not yet wrapped or cut off at the clip's end.
    double Played() const;
    double Position() const;
    VoiceSettings Settings() const;

    AssetRef<AudioClip> clip_;
    float volume_ = 1;
    bool muted_ = false;
    bool loops_ = false;

    State state_ = State::Stopped;
    /// The position that it had at the real time `markedAt_`.
    double mark_ = 0;
    double markedAt_ = 0;
    std::unique_ptr<Voice> voice_;
    bool isStepped_ = false;
};

}  // namespace vuror::platform

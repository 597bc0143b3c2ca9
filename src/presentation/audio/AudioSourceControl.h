#pragma once
// One pooled source: idle and inactive, or playing one request. Its pool owns its object.

#include "core/task/CoroutineManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class AudioSourceControl final : public Behaviour {
public:
    /// A clip that does not loop frees the source half a real second after its end. A target is followed every frame.
    void Play(const AssetRef<AudioClip>& clip, Handle<Transform> target, float volume);
    // Fades take 1 / speed game seconds, so they hold in a pause.
    void FadeIn(const AssetRef<AudioClip>& clip, Handle<Transform> target, float speed, float targetVolume);
    void FadeOut(float speed);
    void Pause(bool isPause);
    void Mute(bool isMute);
    void stopPlaying();
    /// Stops it and destroys its object.
    void Clear();

    /// Taken by a request and not yet stopped; a paused source still counts.
    bool isPlaying() const { return isPlaying_; }
    /// Rises with every request that it plays.
    int request() const { return request_; }
    bool isWhole() const { return audioSource && audioSourceObject; }

    Handle<AudioSource> audioSource;
    /// The pooled object itself, whose activation switches the source on and off.
    Handle<SceneObject> audioSourceObject;

private:
    void OnFrame() override;
    void OnDisabled() override { stopPlaying(); }
    void OnDestruction() override { stopPlaying(); }

    void EnableBoth();
    Routine Fade(float from, float to, float speed);
    Routine FadeOutAndStop(float speed);

    bool isPlaying_ = false;
    bool _isPaused = false;
    Handle<Transform> mtargetTrans;
    /// Real seconds to the automatic stop; 0 for none.
    float mtimer = 0;
    CoroutineManager mCoroutineManager;
    int request_ = 0;
};

/// A source that a player keeps in order to stop or fade its own sound. It lets go once the source has moved on.
class KeptSource {
public:
    KeptSource() = default;
    KeptSource(Handle<AudioSourceControl> source)
        : source_(source && source->isPlaying() ? source : nullptr), request_(source ? source->request() : 0) {}

    bool isPlaying() const { return source_ && source_->isPlaying() && source_->request() == request_; }
    void Stop() const {
        if (isPlaying()) source_->stopPlaying();
    }
    void FadeOut(float speed) const {
        if (isPlaying()) source_->FadeOut(speed);
    }

private:
    Handle<AudioSourceControl> source_;
    int request_ = 0;
};

}  // namespace vuror

/*
 * Carries a source through one request, from taking it to freeing it. Play claims the source and
 * sets the timer, OnFrame counts the timer down and follows the target, and stopPlaying brings it
 * back to idle, whether the timer, a finished fade or a disabled object calls for it. Fades run as
 * coroutines, which a new request or a stop ends.
 */
#include "presentation/audio/AudioSourceControl.h"

#include "platform/base/Time.h"

namespace vuror {
namespace {

constexpr float kTailSeconds = 0.5f;

}  // namespace

void AudioSourceControl::Play(const AssetRef<AudioClip>& clip, Handle<Transform> target, float volume) {
    if (!clip || !isWhole()) return;
    mCoroutineManager.StopAllCoroutine();
    // The new number makes a KeptSource from an earlier request let go.
    ++request_;
    isPlaying_ = true;
    _isPaused = false;
    mtargetTrans = target;
    // A clip of 2 seconds sets 2.5. Looping is a setting of the source, not of the clip.
    mtimer = audioSource->loops() ? 0 : clip->length() + kTailSeconds;

    // Set before the start, so a fade-in, which passes 0, begins silent.
    audioSource->SetVolume(volume);
    audioSource->SetClip(clip);
    EnableBoth();
    audioSourceObject->SetActive(true);
    audioSource->Play();
}

void AudioSourceControl::FadeIn(const AssetRef<AudioClip>& clip, Handle<Transform> target, float speed,
                                float targetVolume) {
    Play(clip, target, 0);
    if (isPlaying_) mCoroutineManager.StartCoroutine(Fade(0, targetVolume, speed));
}

void AudioSourceControl::FadeOut(float speed) {
    if (!isPlaying_ || !audioSource) return;
    // A fade-in that went on beside it would pull the volume back up.
    mCoroutineManager.StopAllCoroutine();
    mCoroutineManager.StartCoroutine(FadeOutAndStop(speed));
}

Routine AudioSourceControl::Fade(float from, float to, float speed) {
    for (float progress = 0; progress < 1;) {
        co_await NextFrame{};
        progress += Time::delta() * speed;
        if (audioSource) audioSource->SetVolume(Lerp(from, to, progress));
    }
}

Routine AudioSourceControl::FadeOutAndStop(float speed) {
    // Falls from the present volume, so a fade-in cut short does not jump. The source stays taken
    // until the end.
    co_await Fade(audioSource ? audioSource->volume() : 0, 0, speed);
    // This stops the running coroutine too, so it has to be the last step.
    stopPlaying();
}

// A pause also holds the timer and the following, as OnFrame returns early. With 0.3 seconds left
// on the timer only the tail remains, so resuming does not start the clip again.
void AudioSourceControl::Pause(bool isPause) {
    EnableBoth();
    if (!audioSource) return;
    if (isPause) {
        audioSource->Pause();
        _isPaused = true;
    } else if (_isPaused && audioSourceObject && audioSourceObject->activeInHierarchy()) {
        // A clip that had run out before the pause must not start again.
        if (audioSource->loops() || mtimer > kTailSeconds) audioSource->Play();
        _isPaused = false;
    }
}

void AudioSourceControl::Mute(bool isMute) {
    EnableBoth();
    if (audioSource) audioSource->SetMuted(isMute);
}

void AudioSourceControl::stopPlaying() {
    // Cleared first: deactivating the object below comes back here.
    if (!std::exchange(isPlaying_, false)) return;
    mCoroutineManager.StopAllCoroutine();
    mtimer = 0;
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetClip(nullptr);
    }
    if (audioSourceObject) audioSourceObject->SetActive(false);
}

void AudioSourceControl::Clear() {
    stopPlaying();
    // The handle is taken out first, so the control no longer counts as whole while its object
    // goes.
    DestroyImmediate(std::exchange(audioSourceObject, nullptr));
}

void AudioSourceControl::OnFrame() {
    if (_isPaused) return;
    if (mtimer > 0) {
        // Counted in real time, so a stopped game clock does not keep the source taken.
        mtimer -= Time::realDelta();
        if (mtimer <= 0) stopPlaying();
    }
    if (mtargetTrans && audioSourceObject) audioSourceObject->transform().SetPosition(mtargetTrans->position());
}

void AudioSourceControl::EnableBoth() {
    SetEnabled(true);
    if (audioSource) audioSource->SetEnabled(true);
}

}  // namespace vuror

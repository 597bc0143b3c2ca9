/*
 * Plays an effect's sound in one coroutine, which waits out the delay, starts the clip with the
 * component's transform as its target, and ends a loop after the exit time.
 */
#include "presentation/audio/EffectSoundPlay.h"

#include "presentation/audio/AudioManager.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

constexpr float kEffectLoudness = 0.6f;

}  // namespace

void EffectSoundPlay::Play() {
    // The coroutine goes first, or an earlier call still in its delay would sound as well.
    StopAllRoutines();
    maudioSourceControl.Stop();
    StartRoutine(Sound());
}

Routine EffectSoundPlay::Sound() {
    if (delay > 0) co_await Seconds{delay};

    if (const AssetRef<AudioClip> clip = ResourceManager::Load<AudioClip>(soundName)) {
        const eAudioSourceType type = isLoop ? eAudioSourceType::World_Loop : eAudioSourceType::World;
        // The default volume of 0.5 comes out as 0.3.
        const Handle<AudioSourceControl> source = AudioManager::Play(
            {.clipName = clip->name(), .audioSourceType = type, .volume = volume * kEffectLoudness, .clip = clip},
            transform());
        if (isLoop) maudioSourceControl = source;
    }

    if (exitTime <= 0) co_return;
    co_await Seconds{exitTime};
    // Does nothing for a one-shot, which was not kept and runs to its end.
    maudioSourceControl.Stop();
}

}  // namespace vuror

/*
 * Turns a button sound type into a clip name, loads that clip and starts it as a UI source. The
 * source started last is kept, so that the next Play or Stop can fade it.
 */
#include "presentation/audio/UISoundPlayer.h"

#include "presentation/audio/AudioManager.h"
#include "resource/ResourceManager.h"

namespace vuror {

std::string UISoundPlayer::ClipOf(UISoundType soundType) const {
    switch (soundType) {
        case UISoundType::ButtonClick: return mButtonClickClip;
        case UISoundType::ButtonClose: return mButtonCloseClip;
        case UISoundType::ButtonJinru: return mButtonJinruClip;
        case UISoundType::ButtonXianjing: return mButtonXianjingClip;
        case UISoundType::ButtonMaoxian: return mButtonMaoxianClip;
        case UISoundType::ButtonZhengzhan: return mButtonZhengzhanClip;
        default: return "";
    }
}

void UISoundPlayer::Play(UISoundType soundType, float vol, float /*pitch*/, Handle<Transform> /*targetTrans*/) {
    Play(ResourceManager::Load<AudioClip>(ClipOf(soundType)), vol, 0, 0);
}

void UISoundPlayer::Play(const AssetRef<AudioClip>& clip, float volume, float fadeInSpeed, float fadeOutSpeed) {
    // Returning here leaves the earlier sound playing and still kept.
    if (!clip) return;
    const KeptSource started = AudioManager::Play(
        {clip->name(), eAudioSourceType::UI, volume, fadeInSpeed, 0, AudioClipInfo::kHighestPriority, clip});
    // The new source takes the kept place and the one it replaces is faded, so the sound just
    // started is not touched.
    std::exchange(maudioSourceControl, started).FadeOut(fadeOutSpeed);
}

void UISoundPlayer::Stop() {
    std::exchange(maudioSourceControl, {}).FadeOut(1);
}

}  // namespace vuror

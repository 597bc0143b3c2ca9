#pragma once
// Plays the six standard button sounds. It sits on the audio object.

#include <string>

#include "presentation/audio/AudioSourceControl.h"

namespace vuror {

enum class UISoundType {
    None = 0,
    ButtonClick = 1,
    ButtonClose = 2,
    ButtonJinru = 3,
    ButtonXianjing = 4,
    ButtonMaoxian = 5,
    ButtonZhengzhan = 6,
};

class UISoundPlayer final : public Behaviour {
public:
    /// The pitch and the target make no difference.
    void Play(UISoundType soundType, float vol, float pitch = 1, Handle<Transform> targetTrans = nullptr);
    /// Its earlier sound fades at `fadeOutSpeed`; at 0 it runs out by itself.
    void Play(const AssetRef<AudioClip>& clip, float volume, float fadeInSpeed, float fadeOutSpeed);
    void Stop();

    std::string mButtonClickClip = "sound_click001";
    std::string mButtonCloseClip = "sound_close001";
    std::string mButtonJinruClip = "sound_jinru001";
    std::string mButtonXianjingClip = "sound_xianjing001";
    std::string mButtonMaoxianClip = "sound_kaishi001";
    std::string mButtonZhengzhanClip = "sound_zhengzhan001";
    Handle<Transform> mlistenerTrans;

private:
    std::string ClipOf(UISoundType soundType) const;

    KeptSource maudioSourceControl;
};

}  // namespace vuror

#pragma once
// Keeps one piece of music going and cross-fades to the next. The scripts drive it through game messages: the town's
// music follows its weather, and a view's music its "SysUiBgmVo" row. It sits on the audio object.

#include <string>
#include <string_view>

#include "core/message/MobaMessage.h"
#include "presentation/audio/AudioSourceControl.h"

namespace vuror {

struct BgmInfo {
    std::string bgmName;
    float volume = 0;
    float fadeInSpeed = 0;
    float fadeOutSpeed = 0;
};

class BgmPlayer final : public Behaviour {
public:
    void PlayHomeBGM();
    /// The new piece rises over two game seconds while the old one falls over one.
    void PlayMusic(std::string_view musicName);
    /// The piece that is playing already goes on unchanged.
    void Play(const AssetRef<AudioClip>& clip, float volume, float fadeInSpeed, float fadeOutSpeed);
    void Stop();

    void ChangeListenerParentTrans(Handle<Transform> parent);
    void ResetListenerTrans() { ChangeListenerParentTrans(transform()); }

    Handle<Transform> mlistenerTrans;

private:
    void OnFirstFrame() override;
    void OnDestruction() override;
    void OnMessage(const MobaMessage& message);
    void PlayForWeather(const std::string& weather);

    KeptSource maudioSourceControl;
    BgmInfo mcurrentBgmInfo;
    std::string m_preBGMMusicName;
    std::string m_curBGMMusicName;
};

}  // namespace vuror

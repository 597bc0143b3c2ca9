#pragma once
// The one entry point to sound, for the client and the scripts: it plays clips by resource id on pooled sources, and
// mutes and pauses them by kind. A manager on the global object; it owns the audio object with the pools and players.

#include <initializer_list>
#include <string_view>

#include "core/facade/Manager.h"
#include "core/message/MobaMessage.h"
#include "presentation/audio/AudioClipInfo.h"
#include "presentation/audio/AudioSourceControl.h"

namespace vuror {

class BgmPlayer;
class UISoundPlayer;

class AudioManager final : public Manager {
public:
    static constexpr int kNoRole = -1;

    /// Null, with a warning, when there is none.
    static Handle<AudioManager> Instance();
    static Handle<BgmPlayer> BGM();
    static Handle<UISoundPlayer> UISound();

    /// Null for an empty name, and while there is no audio object. When the clip does not load, the source comes back
    /// unplayed and stays free.
    static Handle<AudioSourceControl> Play(const AudioClipInfo& clipInfo, Handle<Transform> targetTrans = nullptr);
    static Handle<AudioSourceControl> Play(std::string res_id, float volume, eAudioSourceType type);

    /// Music starts through the game messages; this is kept for the scripts that call it.
    void PlayBGM() {}
    void StopBGM();
    void StopUI() { StopBGM(); }

    void LoadAlleffectAudioItem(const AssetRef<AudioClip>& clip, bool needPreload);
    /// Empties the clip cache, ends the world's sounds and the voices, and drops the idle sources. Music plays on.
    void ReleaseAudioClips();

    bool isEffMute() const { return meffMute; }
    bool isBgMute() const { return mbgMute; }
    bool isVoiceMute() const { return mvoiceMute; }
    bool isMuteAll() const { return meffMute && mbgMute && mvoiceMute; }
    bool muteSound() const { return mvoiceMute; }

    // Each acts on the playing sources and is stored for the current role.
    void MuteEff() { SetEffMute(true); }
    void UnMuteEff() { SetEffMute(false); }
    void MuteBg() { SetBgMute(true); }
    void UnMuteBg() { SetBgMute(false); }
    void MuteVoice() { SetVoiceMute(true); }
    void UnMuteVoice() { SetVoiceMute(false); }
    void MuteAll() { SetAllMute(true); }
    void UnMuteAll() { SetAllMute(false); }

    // Music and one-shot interface sounds are left alone.
    void PauseAll() { SetPaused(true); }
    void ResumeAll() { SetPaused(false); }

    void SetVolume(float volume);

    static int GetRoleId();
    // These read the role's stored settings, not the flags, and are false without a role.
    static bool IsBGMOpen();
    static bool IsVoiceOpen();

private:
    void OnCreation() override;
    void OnFirstFrame() override;
    void OnDestruction() override;
    void OnLoadSceneStart(const MobaMessage&) { ReleaseAudioClips(); }

    void SetEffMute(bool mute);
    void SetBgMute(bool mute);
    void SetVoiceMute(bool mute);
    void SetAllMute(bool mute);
    void SetPaused(bool paused);

    static inline Handle<AudioManager> minstance;
    float mvolume = 0.5f;
    Handle<BgmPlayer> mbgm;
    Handle<UISoundPlayer> mUISound;
    bool mbgMute = false;
    bool meffMute = false;
    bool mvoiceMute = false;
    Handle<SceneObject> managerObject;
};

}  // namespace vuror

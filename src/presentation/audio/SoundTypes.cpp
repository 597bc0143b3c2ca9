/*
 * Enters the audio types in the type registry, each under a fixed name with the members that may
 * be reached by name. Three helpers split the work into the sources and their requests, the
 * players, and the manager, and RegisterSoundTypes runs them. The strings are what scripts and
 * templates go by, so a C++ member can be renamed freely as long as its string stays. The types
 * marked visible to scripts are the kinds, the request, the source control and the manager.
 */
#include "presentation/audio/SoundTypes.h"

#include "platform/base/TypeRegistry.h"
#include "presentation/audio/AudioClipEventInfo.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioPoolMgr.h"
#include "presentation/audio/BgmPlayer.h"
#include "presentation/audio/EffectSoundPlay.h"
#include "presentation/audio/EntityVoicePlayer.h"
#include "presentation/audio/UISoundPlayer.h"

namespace vuror {
namespace {

void RegisterSources(TypeRegistry& types) {
    using Kind = eAudioSourceType;
    // Names are tied to the constants, not to their numbers. A new kind needs its entry here to be
    // known by name.
    types
        .Enum<Kind>("VurorUdidaz.Audio.eAudioSourceType", {{"World", Kind::World},
                                                           {"World_Loop", Kind::World_Loop},
                                                           {"UI", Kind::UI},
                                                           {"UI_Loop", Kind::UI_Loop},
                                                           {"Voice", Kind::Voice},
                                                           {"BGM", Kind::BGM}})
        .VisibleToScripts();
    // The empty constructor lets a script make a request and fill in just the fields it cares
    // about; the rest keep the struct's defaults.
    types.Class<AudioClipInfo>("VurorUdidaz.Audio.AudioClipInfo")
        .Constructor<>()
        .Field("clipName", &AudioClipInfo::clipName)
        .Field("audioSourceType", &AudioClipInfo::audioSourceType)
        .Field("volume", &AudioClipInfo::volume)
        .Field("fadeInSpeed", &AudioClipInfo::fadeInSpeed)
        .Field("fadeOutSpeed", &AudioClipInfo::fadeOutSpeed)
        .Field("audioPriority", &AudioClipInfo::audioPriority)
        .Field("clip", &AudioClipInfo::clip)
        .VisibleToScripts();
    // The playing state is given by its getter alone, so it changes only through the methods.
    // Play, FadeIn and Clear are left out: a script gets a playing source from the manager's Play,
    // and destroying one stays with the pool.
    types.Class<AudioSourceControl, Behaviour>("VurorUdidaz.Audio.AudioSourceControl")
        .Field("audioSource", &AudioSourceControl::audioSource)
        .Field("audioSourceObject", &AudioSourceControl::audioSourceObject)
        .Property("isPlaying", &AudioSourceControl::isPlaying)
        .Method("FadeOut", &AudioSourceControl::FadeOut)
        .Method("Pause", &AudioSourceControl::Pause)
        .Method("Mute", &AudioSourceControl::Mute)
        .Method("stopPlaying", &AudioSourceControl::stopPlaying)
        .VisibleToScripts();
    // The root is registered as the field itself, not through its getter. Each pool copies it when
    // it is made, and OnCreation makes the pools, so a value set later does not reach them.
    types.Class<AudioPoolMgr, Behaviour>("VurorUdidaz.Audio.AudioPoolMgr")
        .Field("maudioRoot", &AudioPoolMgr::maudioRoot);
}

// None of these types carries the script mark. The players have few methods here because game
// messages drive much of their work.
void RegisterPlayers(TypeRegistry& types) {
    // Goes with VoiceMessage below, whose voiceType field has this type. EntityVoicePlayer acts on
    // Home only; the other values are registered so that a payload can carry them.
    types.Enum<VoiceType>("VurorUdidaz.Audio.VoiceType", {{"None", VoiceType::None},
                                                          {"Home", VoiceType::Home},
                                                          {"Battle", VoiceType::Battle},
                                                          {"Guide", VoiceType::Guide}});
    types.Class<VoiceMessage>("VurorUdidaz.Audio.VoiceMessage")
        .Field("voiceType", &VoiceMessage::voiceType)
        .Field("npc_id", &VoiceMessage::npc_id);
    // The Play that takes a clip and fade speeds is left out, so a caller by name goes through
    // PlayMusic and gets the player's own speeds.
    types.Class<BgmPlayer, Behaviour>("VurorUdidaz.Audio.BgmPlayer")
        .Field("mlistenerTrans", &BgmPlayer::mlistenerTrans)
        .Method("PlayMusic", &BgmPlayer::PlayMusic)
        .Method("PlayHomeBGM", &BgmPlayer::PlayHomeBGM)
        .Method("Stop", &BgmPlayer::Stop);
    // Registered without members: it is driven by messages, so its name is enough.
    types.Class<EntityVoicePlayer, Behaviour>("VurorUdidaz.Audio.EntityVoicePlayer");
    // Play is wrapped to settle its parameters and to drop whatever it returns. The list after it
    // holds the default for the last argument, so a call with just a type plays at volume 1.
    types.Class<UISoundPlayer, Behaviour>("VurorUdidaz.Audio.UISoundPlayer")
        .Field("mButtonClickClip", &UISoundPlayer::mButtonClickClip)
        .Field("mButtonCloseClip", &UISoundPlayer::mButtonCloseClip)
        .Field("mButtonJinruClip", &UISoundPlayer::mButtonJinruClip)
        .Field("mButtonXianjingClip", &UISoundPlayer::mButtonXianjingClip)
        .Field("mButtonMaoxianClip", &UISoundPlayer::mButtonMaoxianClip)
        .Field("mButtonZhengzhanClip", &UISoundPlayer::mButtonZhengzhanClip)
        .Field("mlistenerTrans", &UISoundPlayer::mlistenerTrans)
        .Method("Play", [](UISoundPlayer& player, UISoundType type, float volume) { player.Play(type, volume); }, {1})
        .Method("Stop", &UISoundPlayer::Stop);
    // The strings are the field names of the effect templates and have to match them. Play must be
    // here under that name, since the effect's root is sent "Play" when the effect is shown.
    types.Class<EffectSoundPlay, Behaviour>("VurorUdidaz.Audio.EffectSoundPlay")
        .Field("screenDecay", &EffectSoundPlay::screenDecay)
        .Field("soundName", &EffectSoundPlay::soundName)
        .Field("isLoop", &EffectSoundPlay::isLoop)
        .Field("delay", &EffectSoundPlay::delay)
        .Field("exitTime", &EffectSoundPlay::exitTime)
        .Field("volume", &EffectSoundPlay::volume)
        .Field("autoPlay", &EffectSoundPlay::autoPlay)
        .Field("autoLoad", &EffectSoundPlay::autoLoad)
        .Method("Play", &EffectSoundPlay::Play);
    // Stands under a bare name, without the prefix of its neighbours, and builds on MobaBehaviour.
    types.Class<EventPlayerSound, MobaBehaviour>("EventPlayerSound")
        .Field("isplayer", &EventPlayerSound::isplayer)
        .Method("loadAnimEvent", &EventPlayerSound::loadAnimEvent)
        .Method("playSound_clip", &EventPlayerSound::playSound_clip);
}

// Play, GetRoleId, IsBGMOpen and IsVoiceOpen are static in C++ but are called on the instance
// here, so each is wrapped in a lambda that ignores the manager it is given. Play is entered twice
// under one name, and the arguments tell the two apart: an id with volume and kind, or a request
// with a target. Of the mute states only muteSound is a property; the others are methods and have
// to be called.
void RegisterManager(TypeRegistry& types) {
    types.Class<AudioManager, Manager>("VurorUdidaz.Framework.AudioManager")
        .StaticProperty("Instance", &AudioManager::Instance)
        .StaticProperty("BGM", &AudioManager::BGM)
        .StaticProperty("UISound", &AudioManager::UISound)
        .Property("muteSound", &AudioManager::muteSound)
        .Method("Play", [](AudioManager&, std::string id, float volume,
                           eAudioSourceType type) { return AudioManager::Play(std::move(id), volume, type); })
        .Method("Play",
                [](AudioManager&, const AudioClipInfo& request, Handle<Transform> target) {
                    // The default below lets a caller leave out the target; the source then
                    // follows nothing.
                    return AudioManager::Play(request, target);
                },
                {nullptr})
        .Method("PlayBGM", &AudioManager::PlayBGM)
        .Method("StopBGM", &AudioManager::StopBGM)
        .Method("LoadAlleffectAudioItem", &AudioManager::LoadAlleffectAudioItem)
        .Method("ReleaseAudioClips", &AudioManager::ReleaseAudioClips)
        .Method("isEffMute", &AudioManager::isEffMute)
        .Method("isBgMute", &AudioManager::isBgMute)
        .Method("isVoiceMute", &AudioManager::isVoiceMute)
        .Method("isMuteAll", &AudioManager::isMuteAll)
        .Method("MuteEff", &AudioManager::MuteEff)
        .Method("UnMuteEff", &AudioManager::UnMuteEff)
        .Method("MuteBg", &AudioManager::MuteBg)
        .Method("UnMuteBg", &AudioManager::UnMuteBg)
        .Method("MuteVoice", &AudioManager::MuteVoice)
        .Method("UnMuteVoice", &AudioManager::UnMuteVoice)
        .Method("MuteAll", &AudioManager::MuteAll)
        .Method("UnMuteAll", &AudioManager::UnMuteAll)
        .Method("PauseAll", &AudioManager::PauseAll)
        .Method("ResumeAll", &AudioManager::ResumeAll)
        .Method("SetVolume", &AudioManager::SetVolume)
        .Method("GetRoleId", [](AudioManager&) { return AudioManager::GetRoleId(); })
        .Method("IsBGMOpen", [](AudioManager&) { return AudioManager::IsBGMOpen(); })
        .Method("IsVoiceOpen", [](AudioManager&) { return AudioManager::IsVoiceOpen(); })
        .VisibleToScripts();
}

}  // namespace

// The manager comes last, as its members use types that the two calls before it register.
void RegisterSoundTypes(TypeRegistry& types) {
    RegisterSources(types);
    RegisterPlayers(types);
    RegisterManager(types);
}

}  // namespace vuror

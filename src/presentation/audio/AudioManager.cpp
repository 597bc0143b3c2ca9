/*
 * Plays sounds on pooled sources and keeps the mute settings, the overall volume and a clip cache.
 * A request takes a free source from the pool of its kind, gets the mute flag that applies, finds
 * its clip and starts, at once or with a fade. A mute change goes three ways: to the sources now
 * playing, to the key-value store under the role's id, and to the flag. `Play` needs both this
 * manager and the pool manager to exist.
 */
#include "presentation/audio/AudioManager.h"

#include "core/log/ClientLogger.h"
#include "core/message/GameMessage.h"
#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "core/message/MessageManager.h"
#include "platform/assets/AssetRequests.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/os/KeyValueStore.h"
#include "presentation/audio/AudioPoolMgr.h"
#include "presentation/audio/BgmPlayer.h"
#include "presentation/audio/UISoundPlayer.h"
#include "resource/ResourceManager.h"
#include "scripting/ScriptFacades.h"

namespace vuror {
namespace {

using Kind = eAudioSourceType;
using Kinds = std::initializer_list<eAudioSourceType>;

constexpr std::string_view kObjectName = "AudioManager";
constexpr std::string_view kMusicSetting = "BGM";
constexpr std::string_view kEffectSetting = "SoundEffect";
constexpr std::string_view kVoiceSetting = "Voice";

/// It outlives the manager.
struct ClipCache {
    // Keyed by resource id when filled by `Play`, but by the clip's own name when filled by
    // `LoadAlleffectAudioItem`. A preloaded clip is therefore found only if the two match.
    OrderedMap<std::string, AssetRef<AudioClip>> maudioClipDict;
};

AssetRef<AudioClip> ClipFor(const AudioClipInfo& request) {
    auto& cache = Global<ClipCache>().maudioClipDict;
    // A cached clip wins over the one in the request, and loading by name comes last. A failed
    // load is not stored, so the next request tries again.
    if (AssetRef<AudioClip> cached = cache.ValueOr(request.clipName)) return cached;
    AssetRef<AudioClip> clip = request.clip ? request.clip : ResourceManager::Load<AudioClip>(request.clipName);
    if (clip) cache.Set(request.clipName, clip);
    return clip;
}

// Copies the handles out, so callers do not walk the pools' own lists. Without a pool manager the
// result is empty.
std::vector<Handle<AudioSourceControl>> PlayingSources(Kinds kinds) {
    std::vector<Handle<AudioSourceControl>> sources;
    if (const Handle<AudioPoolMgr> pools = AudioPoolMgr::Instance()) {
        for (eAudioSourceType kind : kinds) {
            std::ranges::copy(pools->GetAudioPoolByType(kind).GetUsingAudioSourceControlList(), back_inserter(sources));
        }
    }
    return sources;
}

bool IsStoredMuted(std::string_view setting, int roleId) {
    return KeyValueStore::GetInt(fmt::format("{}{}", setting, roleId)) != 0;
}

// Reaches only the sources playing now. The caller must also set the manager's flag, which later
// sounds are muted by.
void MuteAndStore(Kinds kinds, std::string_view setting, bool mute) {
    for (Handle<AudioSourceControl> source : PlayingSources(kinds)) source->Mute(mute);
    KeyValueStore::SetInt(fmt::format("{}{}", setting, AudioManager::GetRoleId()), mute ? 1 : 0);
    KeyValueStore::Save();
}

}  // namespace

Handle<AudioManager> AudioManager::Instance() {
    if (!minstance) ClientLogger::Warn("AudioMgr script is missing");
    return minstance;
}

Handle<BgmPlayer> AudioManager::BGM() {
    return minstance ? minstance->mbgm : nullptr;
}

Handle<UISoundPlayer> AudioManager::UISound() {
    return minstance ? minstance->mUISound : nullptr;
}

void AudioManager::OnCreation() {
    minstance = this;
    // At start-up no role is known yet; the scripts apply a role's own settings after its login.
    const int roleId = GetRoleId();
    mbgMute = IsStoredMuted(kMusicSetting, roleId);
    meffMute = IsStoredMuted(kEffectSetting, roleId);
    mvoiceMute = IsStoredMuted(kVoiceSetting, roleId);

    ClientLogger::Info("====> InitManager : AudioManager !!!");
    // The prefab is added only when no child of that name is there, and the new object is given
    // the name this lookup uses.
    if (!object().Find(kObjectName)) {
        managerObject =
            Instantiate(ResourceManager::LoadPrefab(fmt::format("Prefab/System/{}", kObjectName)), transform());
        if (managerObject) managerObject->SetName(std::string(kObjectName));
    }
    SetVolume(mvolume);
    // Comes after the prefab is in place, so players that arrive with it are found too.
    mbgm = object().GetComponentInChildren<BgmPlayer>();
    mUISound = object().GetComponentInChildren<UISoundPlayer>();
}

void AudioManager::OnFirstFrame() {
    GameMessageManager::AddListener(GameMessageType::LoadScene_Start, {this, &AudioManager::OnLoadSceneStart});
}

void AudioManager::OnDestruction() {
    // Names the same method and object as the registration in `OnFirstFrame`; the two must be
    // changed together.
    GameMessageManager::RemoveListener(GameMessageType::LoadScene_Start, {this, &AudioManager::OnLoadSceneStart});
    DestroyImmediate(managerObject);
}

Handle<AudioSourceControl> AudioManager::Play(std::string res_id, float volume, eAudioSourceType type) {
    return Play({.clipName = std::move(res_id), .audioSourceType = type, .volume = volume});
}

Handle<AudioSourceControl> AudioManager::Play(const AudioClipInfo& clipInfo, Handle<Transform> targetTrans) {
    const eAudioSourceType type = clipInfo.audioSourceType;
    const Handle<AudioPoolMgr> pools = AudioPoolMgr::Instance();
    // A request without a name, manager, pool or free source gives null, so callers must check the
    // result. `Instance` also logs a warning when the manager is missing.
    if (clipInfo.clipName.empty() || !Instance() || !pools) return nullptr;
    const Handle<AudioSourceControl> source = pools->GetAudioPoolByType(type).GetFreeAudioSourceControl();
    if (!source) return nullptr;

    // Voices follow the sound-effect flag here; the voice flag only silences those already speaking.
    source->Mute(type == Kind::BGM ? minstance->mbgMute : minstance->meffMute);
    // The names are indexed by the enumeration's numbers, so a new kind needs its entry there;
    // `at` throws for a number beyond the table. A looping world sound "wind" is named
    // "World_Loop_wind".
    source->SetName(fmt::format("{}_{}", kAudioSourceTypeNames.at(static_cast<size_t>(type)), clipInfo.clipName));
    const AssetRef<AudioClip> clip = ClipFor(clipInfo);
    if (clipInfo.fadeInSpeed > 0) {
        source->FadeIn(clip, targetTrans, clipInfo.fadeInSpeed, clipInfo.volume);
    } else {
        source->Play(clip, targetTrans, clipInfo.volume);
    }
    return source;
}

void AudioManager::StopBGM() {
    if (mbgm) mbgm->Stop();
}

void AudioManager::LoadAlleffectAudioItem(const AssetRef<AudioClip>& clip, bool needPreload) {
    if (needPreload && clip) Global<ClipCache>().maudioClipDict.Add(clip->name(), clip);
}

void AudioManager::ReleaseAudioClips() {
    // The cache goes first and the release of unreferenced assets last, as a clip still held by
    // the cache would count as referenced. The music and UI pools are not told to release their
    // sources one by one.
    Global<ClipCache>().maudioClipDict.clear();
    if (const Handle<AudioPoolMgr> pools = AudioPoolMgr::Instance()) {
        for (eAudioSourceType kind : {Kind::World, Kind::World_Loop, Kind::Voice})
            pools->GetAudioPoolByType(kind).ReleaseAll();
        pools->ReleaseAudioPools();
    }
    ReleaseUnreferencedAssets();
}

void AudioManager::SetEffMute(bool mute) {
    // Covers voices as well, so for voices already playing the later of this call and
    // `SetVoiceMute` decides.
    MuteAndStore({Kind::World, Kind::World_Loop, Kind::UI, Kind::UI_Loop, Kind::Voice}, kEffectSetting, mute);
    meffMute = mute;
}

void AudioManager::SetBgMute(bool mute) {
    MuteAndStore({Kind::BGM}, kMusicSetting, mute);
    mbgMute = mute;
}

void AudioManager::SetVoiceMute(bool mute) {
    MuteAndStore({Kind::Voice}, kVoiceSetting, mute);
    mvoiceMute = mute;
}

void AudioManager::SetAllMute(bool mute) {
    SetEffMute(mute);
    SetBgMute(mute);
    SetVoiceMute(mute);
    // Sent once all three flags are set. The message says whether sound is on, hence the negation.
    MessageManager::dispatch(ToggleSoundMsg(!mute));
}

// Music and one-shot UI sounds play on. A source that starts after this call is not paused by it.
void AudioManager::SetPaused(bool paused) {
    for (Handle<AudioSourceControl> source :
         PlayingSources({Kind::World, Kind::World_Loop, Kind::UI_Loop, Kind::Voice}))
        source->Pause(paused);
}

void AudioManager::SetVolume(float volume) {
    // Values outside 0 to 1 are clamped, so 1.5 is kept and applied as 1.
    mvolume = Clamp01(volume);
    AudioListener::SetVolume(mvolume);
}

// Asks the script's role data on each call, so the settings' keys follow a change of role.
int AudioManager::GetRoleId() {
    const ScriptTableRef role = LuaModelTools::Get_roleData_X();
    return role ? Util::LuaInt(role->Get("id")) : kNoRole;
}

bool AudioManager::IsBGMOpen() {
    // Answers from the stored setting of the present role, not from `mbgMute`, which may have been
    // read before the role was known. Without a role the answer is false.
    const int roleId = GetRoleId();
    if (roleId == kNoRole) return false;
    const bool isOpen = !IsStoredMuted(kMusicSetting, roleId);
    Log::Error("IsBGM {}", isOpen ? "True" : "False");
    return isOpen;
}

bool AudioManager::IsVoiceOpen() {
    const int roleId = GetRoleId();
    return roleId != kNoRole && !IsStoredMuted(kVoiceSetting, roleId);
}

}  // namespace vuror

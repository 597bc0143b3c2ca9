/*
 * Turns game messages into music and keeps hold of the current piece. A message leads to a
 * resource id, which it carries itself, or which comes from a view's row or from the scripts by
 * weather. PlayMusic loads that id, and Play fades out the kept source and starts the new piece on
 * another. A clip that does not load ends the path early, and the running music goes on.
 */
#include "presentation/audio/BgmPlayer.h"

#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "core/util/StringUtils.h"
#include "data/RowReader.h"
#include "presentation/audio/AudioManager.h"
#include "resource/ResourceManager.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

constexpr int kMessages[] = {GameMessageType::PlayHomeBGM,   GameMessageType::PlayBGM,
                             GameMessageType::StopBGM,       GameMessageType::SwitchHomeWeather,
                             GameMessageType::Open_One_View, GameMessageType::Close_One_View};
constexpr float kFadeInSpeed = 0.5f;
constexpr float kFadeOutSpeed = 1;

std::string MusicOfView(std::string_view viewKey) {
    return RowReader::Find("SysUiBgmVo", viewKey).Get<std::string>("bgm_id");
}

}  // namespace

void BgmPlayer::OnFirstFrame() {
    // OnDestruction walks the same list, so an id added there is both listened to and let go.
    for (int id : kMessages) GameMessageManager::AddListener(id, {this, &BgmPlayer::OnMessage});
}

void BgmPlayer::OnDestruction() {
    for (int id : kMessages) GameMessageManager::RemoveListener(id, {this, &BgmPlayer::OnMessage});
}

void BgmPlayer::OnMessage(const MobaMessage& message) {
    const std::string text = message.Param().ToText();
    switch (message.ID()) {
        // "StopBGM" ends a special piece; it is no request for silence.
        case GameMessageType::StopBGM:
        case GameMessageType::PlayHomeBGM: return PlayHomeBGM();
        case GameMessageType::PlayBGM: return PlayMusic(text);
        case GameMessageType::SwitchHomeWeather: return PlayForWeather(text);
        case GameMessageType::Open_One_View: return PlayMusic(MusicOfView(text));
        case GameMessageType::Close_One_View:
            // Only a view with music of its own goes back to the town's music when it closes;
            // closing another leaves the music alone.
            if (!MusicOfView(text).empty()) PlayHomeBGM();
    }
}

void BgmPlayer::PlayHomeBGM() {
    PlayForWeather(Util::LuaString(FirstResult(Util::CallMethod("LuaEnvironmentManager", "GetHomeWeather"))));
}

void BgmPlayer::PlayForWeather(const std::string& weather) {
    // The weather completes a variable name in the scripts: "rain" would read HomeBGM.rain.
    if (!weather.empty()) PlayMusic(Util::LuaString(Util::GetVariable("HomeBGM." + weather)));
}

void BgmPlayer::PlayMusic(std::string_view musicName) {
    const AssetRef<AudioClip> clip = ResourceManager::Load<AudioClip>(musicName);
    if (!clip) return;
    m_preBGMMusicName = std::exchange(m_curBGMMusicName, musicName);
    Play(clip, 1, kFadeInSpeed, kFadeOutSpeed);
}

void BgmPlayer::Play(const AssetRef<AudioClip>& clip, float volume, float fadeInSpeed, float fadeOutSpeed) {
    if (!clip || !StringUtils::CheckValid(clip->name())) return;
    // Both tests are needed: the name outlives a source that was stopped elsewhere, and then the
    // same piece has to start again.
    if (maudioSourceControl.isPlaying() && mcurrentBgmInfo.bgmName == clip->name()) return;

    // A fading source still counts as playing, so the pool does not offer it to the new piece, and
    // the two overlap.
    maudioSourceControl.FadeOut(fadeOutSpeed);
    // If the source comes back null or unplayed, nothing is kept, and the next call for this piece
    // tries again.
    maudioSourceControl = AudioManager::Play(
        {clip->name(), eAudioSourceType::BGM, volume, fadeInSpeed, 0, AudioClipInfo::kHighestPriority, clip});
    mcurrentBgmInfo = {clip->name(), volume, fadeInSpeed, fadeOutSpeed};
}

void BgmPlayer::Stop() {
    // Let go at once, though the fade runs on; a Play in the meantime starts afresh, even with the
    // same piece.
    std::exchange(maudioSourceControl, {}).FadeOut(kFadeOutSpeed);
    mcurrentBgmInfo.bgmName.clear();
}

void BgmPlayer::ChangeListenerParentTrans(Handle<Transform> parent) {
    if (!mlistenerTrans) return;
    mlistenerTrans->SetParent(parent, Keep::LocalPose);
    mlistenerTrans->ResetLocalPose();
    // Comes last, since the reset above leaves the listener turned with its parent.
    mlistenerTrans->SetRotation(kNoRotation);
}

}  // namespace vuror

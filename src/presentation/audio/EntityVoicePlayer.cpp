/*
 * Turns voice and sound messages into clips played as voices. A town line goes from the hero's id
 * through the model configuration to a list of sound ids, one of which is picked at random; an
 * interface event is looked up in a table, and a named sound is played as given. These paths meet
 * in PlayVoice, which keeps the last source so that StopVoice can end it. CoPlayVoice stands
 * beside them and loads its clip itself.
 */
#include "presentation/audio/EntityVoicePlayer.h"

#include "app/view/CViewHelper.h"
#include "core/message/MessageFacades.h"
#include "core/message/MessageIds.h"
#include "core/util/StringUtils.h"
#include "data/HeroMainData.h"
#include "data/Model_configData.h"
#include "data/RowReader.h"
#include "platform/base/Random.h"
#include "platform/base/ValueConversion.h"
#include "presentation/audio/AudioManager.h"
#include "resource/ResourceManager.h"

namespace vuror {
namespace {

// Nothing answers `PlayBattleVoice`: heroes are silent in battle.
constexpr int kMessages[] = {GameMessageType::PlayVoice, GameMessageType::StopVoice, GameMessageType::PlayHomeVoice,
                             GameMessageType::PlayUIEventSound, GameMessageType::PlaySound};
constexpr float kVoiceVolume = 0.8f;

}  // namespace

void EntityVoicePlayer::OnFirstFrame() {
    for (int id : kMessages) GameMessageManager::AddListener(id, {this, &EntityVoicePlayer::OnMessage});
}

void EntityVoicePlayer::OnDestruction() {
    for (int id : kMessages) GameMessageManager::RemoveListener(id, {this, &EntityVoicePlayer::OnMessage});
}

void EntityVoicePlayer::OnMessage(const MobaMessage& message) {
    const std::string text = message.Param().ToText();
    switch (message.ID()) {
        case GameMessageType::PlayVoice:
            // Without a fitting payload the default message is used, whose type is None, so
            // nothing is spoken. Battle and guide voices end here too.
            if (const auto voice = message.Param().AsOr(VoiceMessage()); voice.voiceType == VoiceType::Home) {
                SpeakTownLine(voice.npc_id);
            }
            return;
        case GameMessageType::PlayHomeVoice:
            // This is the one message that asks for the role's stored setting. It is false without
            // a role, so the hero then stays silent.
            if (AudioManager::IsVoiceOpen()) SpeakTownLine(text);
            return;
        case GameMessageType::PlayUIEventSound:
            // An event without a valid sound leaves the last voice in place as the one to stop.
            if (auto sound = RowReader::Find("SysUiSoundVo", text).Get<std::string>("sound_id");
                StringUtils::CheckValid(sound)) {
                PlayVoice(std::move(sound));
            }
            return;
        case GameMessageType::PlaySound: return PlayVoice(text);
        case GameMessageType::StopVoice: return StopVoice();
    }
}

void EntityVoicePlayer::SpeakTownLine(std::string_view npcId) {
    if (!npcId.empty()) PlayVoice(GetVoiceNameInHome(npcId));
}

std::string EntityVoicePlayer::GetVoiceNameInHome(std::string_view npc_id) {
    // A ScriptError from the hero's data ends here: it is logged, a dialog names the model, and
    // the caller gets an empty name, which PlayVoice ignores.
    try {
        const IdList lines = StringUtils::GetStringValue(Model_configData::GetHeroDataById(npc_id)->hero_dubbing);
        // With three lines the index runs from 0 to 2. A list that is not valid falls through to
        // the empty name.
        if (StringUtils::CheckValid(lines))
            return (*lines)[Random::Cosmetic().Range(0, static_cast<int>(lines->size()))];
    } catch (const ScriptError&) {
        LogCurrentFailure("reading a hero's lines", nullptr);
        CViewHelper::OpenInfoView(fmt::format("模型 {}的主城语音数据没取到，请检查配置表", npc_id), "确定");
    }
    return "";
}

void EntityVoicePlayer::PlayVoice(std::string voiceName) {
    if (voiceName.empty()) return;
    // When nothing could be played the kept source becomes empty, and StopVoice then has nothing
    // to stop.
    m_preControl = AudioManager::Play(voiceName, kVoiceVolume, eAudioSourceType::Voice);
    // Moved only now, because the call above still needs the name.
    m_preVoiceName = std::move(voiceName);
}

// The name is taken by value, since the coroutine reads it after the wait, when the caller's
// string may be gone.
Routine EntityVoicePlayer::CoPlayVoice(std::string voiceName) {
    if (voiceName.empty()) co_return;
    co_await NextFrame{};
    const AssetRef<AudioClip> clip = ResourceManager::Load<AudioClip>(voiceName);
    // Unlike in PlayVoice, a clip that does not load leaves the last source and name as they were.
    if (!clip) co_return;
    m_preControl = AudioManager::Play({.clipName = clip->name(), .volume = 1, .clip = clip});
    m_preVoiceName = voiceName;
}

}  // namespace vuror

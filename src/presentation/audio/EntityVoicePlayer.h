#pragma once
// Speaks hero lines in the town, and plays the interface's event sounds and named sounds, all on game messages. Voices
// may overlap; only the last can be stopped. It sits on the audio object.

#include <string>
#include <string_view>

#include "core/message/MobaMessage.h"
#include "presentation/audio/AudioSourceControl.h"

namespace vuror {

enum class VoiceType { None = 0, Home = 1, Battle = 2, Guide = 3 };

/// The payload of `PlayVoice`.
struct VoiceMessage {
    VoiceType voiceType = VoiceType::None;
    std::string npc_id;
};

class EntityVoicePlayer final : public Behaviour {
public:
    void PlayVoice(std::string voiceName);
    void StopVoice() { m_preControl.Stop(); }
    /// One of the hero's town lines, at random; empty when it has none.
    static std::string GetVoiceNameInHome(std::string_view npc_id);
    /// Speaks in the world, a frame later.
    Routine CoPlayVoice(std::string voiceName);

private:
    void OnFirstFrame() override;
    void OnDestruction() override;
    void OnMessage(const MobaMessage& message);
    void SpeakTownLine(std::string_view npcId);

    KeptSource m_preControl;
    std::string m_preVoiceName;
};

}  // namespace vuror

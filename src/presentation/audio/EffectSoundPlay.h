#pragma once
// The sound of an effect. It sits on the effect's root, and starts when the effect is shown and its root is sent
// "Play".

#include <string>

#include "presentation/audio/AudioSourceControl.h"

namespace vuror {

class EffectSoundPlay final : public Behaviour {
public:
    /// Starts afresh, ending what an earlier call left waiting or looping.
    void Play();

    /// A resource id.
    std::string soundName;
    bool isLoop = false;
    float delay = 0;
    /// Game seconds after which a looping sound stops; at 0 or less it loops until the component is destroyed.
    float exitTime = 0;
    float volume = 0.5f;
    // Part of the effect-template format only.
    bool screenDecay = true;
    bool autoPlay = true;
    bool autoLoad = true;

private:
    void OnDestruction() override { maudioSourceControl.Stop(); }
    Routine Sound();

    /// Only a looping sound is kept.
    KeptSource maudioSourceControl;
};

}  // namespace vuror

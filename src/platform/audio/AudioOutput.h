#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/base/Global.h"
#include "platform/base/Handle.h"

namespace vuror::platform {

class AudioListener;

/// 0 to 1; anything that is not a number is silence.
inline float ClampedVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

/// Where the sound goes: `Global<AudioOutput>()`. It is silent until the program or a test chooses a backend, which
/// should happen before anything plays.
class AudioOutput {
public:
    AudioOutput();

    /// Plays on the default device. With none the client stays silent, and says so.
    void UseDevice();
    void SetBackend(std::shared_ptr<AudioBackend> backend) {
        backend_ = std::move(backend);
        isSilent_ = false;
    }
    /// Nothing is heard: no backend was chosen, or there was no device to play on.
    bool isSilent() const { return isSilent_; }

    std::unique_ptr<Voice> Start(const std::shared_ptr<const Sound>& sound, double offset,
                                 const VoiceSettings& settings);

private:
    friend class AudioListener;

    void UpdateListener();

    std::shared_ptr<AudioBackend> backend_ = std::make_shared<AudioBackend>();
    std::vector<Handle<AudioListener>> listeners_;
    float volume_ = 1;
    bool isSilent_ = true;
};

}  // namespace vuror::platform

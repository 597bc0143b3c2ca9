#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace vuror::platform {

/// The real backend, on OpenAL Soft: it plays on the default device, or mixes into memory for a test to hear.
class MixerBackend final : public AudioBackend {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Null when there is no device.
    static std::shared_ptr<MixerBackend> OpenDevice();
    static std::shared_ptr<MixerBackend> OpenLoopback();

    /// Loopback only: the next `seconds` of the mix as (left, right) pairs from -1 to 1.
    std::vector<Vec2> Mix(double seconds);

    std::unique_ptr<Voice> Start(const std::shared_ptr<const Sound>& sound, double offset,
                                 const VoiceSettings& settings) override;
    void Apply(const ListenerSettings& settings) override;

    class Device;
    explicit MixerBackend(std::shared_ptr<Device> device) : device_(std::move(device)) {}

private:
    std::shared_ptr<Device> device_;
};

}  // namespace vuror::platform

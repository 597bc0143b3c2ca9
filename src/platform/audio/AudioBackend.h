#pragma once

#include <memory>

#include "platform/base/Math.h"

namespace vuror::platform {

struct Sound;

struct VoiceSettings {
    float volume = 1;
    bool loop = false;
    bool spatial = false;
    Vec3 position{};
    float minDistance = 1;
    float maxDistance = 2;
};

struct ListenerSettings {
    float volume = 1;
    Vec3 position{};
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
};

/// One sound being heard. Destroying it silences it; it may outlive its backend.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Apply(const VoiceSettings& settings) = 0;
};

/// What makes the noise. It is only ever told things: nothing in the game depends on its answers. This base class is
/// the null backend, which stays silent.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts `offset` seconds into the sound. Null when no voice is free.
    virtual std::unique_ptr<Voice> Start(const std::shared_ptr<const Sound>&, double /*offset*/, const VoiceSettings&) {
        return nullptr;
    }
    virtual void Apply(const ListenerSettings&) {}
};

}  // namespace vuror::platform

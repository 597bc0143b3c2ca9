#pragma once

#include <memory>

#include "platform/audio/Sound.h"
#include "platform/base/Asset.h"

namespace vuror::platform {

/// A sound as an asset, loaded whole from a ".wav" or ".ogg" file.
class AudioClip final : public Asset {
public:
    explicit AudioClip(Sound sound) : sound_(std::make_shared<const Sound>(std::move(sound))) {}

    /// Seconds.
    float length() const { return static_cast<float>(sound_->seconds()); }
    const std::shared_ptr<const Sound>& sound() const { return sound_; }

private:
    std::shared_ptr<const Sound> sound_;
};

}  // namespace vuror::platform

#pragma once

#include "platform/scene/Component.h"

namespace vuror::platform {

/// The ear of the scene: spatial sources are heard from its object. Of several, the one enabled last counts; with none,
/// the ear stays at the origin.
class AudioListener final : public Component {
public:
    /// The master volume, 0 to 1, which holds with or without a listener.
    static float volume();
    static void SetVolume(float volume);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace vuror::platform

// How the battle camera behaves in one scene. The scene puts it on its object tagged "SpawnPoint".
#pragma once

#include <limits>

#include "platform/scene/Behaviour.h"

namespace vuror {

class CameraParams : public Behaviour {
public:
    static constexpr Vec2 kUnbounded{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};

    bool alwaysFocusRole = false;
    bool isFree = false;
    float cameraFov = 30;
    /// The lowest and highest world coordinates to which the camera may go.
    Vec2 rangeX = kUnbounded;
    Vec2 rangeZ = kUnbounded;
};

}  // namespace vuror

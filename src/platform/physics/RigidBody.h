#pragma once
// Makes one body of the colliders on and below its object: the listeners beside it hear about all of them, and they
// do not meet each other. There are no dynamics, so a body moves only when it is told to.

#include "platform/scene/SceneObject.h"

namespace vuror::platform {

class RigidBody final : public Component {
public:
    void MoveTo(Vec3 position) { transform().SetPosition(position); }

    /// Whether it also meets what it passed through since the last physics step.
    bool continuous = false;
    // For whoever moves the body.
    bool kinematic = false;
    bool gravity = true;
};

}  // namespace vuror::platform

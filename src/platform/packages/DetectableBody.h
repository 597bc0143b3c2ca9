#pragma once
// Something that radars can find: while it is enabled, its collider leads to it.

#include "platform/scene/Behaviour.h"

namespace vuror::platform {

class Collider;

class DetectableBody : public Behaviour {
public:
    /// Null when no enabled body has the collider with that instance id.
    static Handle<DetectableBody> WithCollider(int colliderId);

    Vec3 position() const { return transform().position(); }

    float radius = 1;
    /// When it is not set, the first collider of its own object.
    Handle<Collider> collider;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int listedColliderId_ = 0;
};

}  // namespace vuror::platform

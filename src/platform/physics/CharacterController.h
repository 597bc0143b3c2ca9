#pragma once
// An upright capsule that moves its object as far as the colliders of the layers it meets allow: it slides along
// walls, walks up slopes and steps, and passes through triggers. It never undoes a direct write of the position.

#include "platform/physics/Collider.h"

namespace vuror::platform {

/// Where a move was blocked.
struct Blocked {
    bool sides = false;
    bool above = false;
    bool below = false;
};

class CharacterController final : public CapsuleVolume {
public:
    /// A disabled controller does not move.
    Blocked Move(Vec3 motion);
    /// Moves for this frame at the velocity, whose y is replaced by a fall under gravity. Tells whether it is grounded.
    bool Walk(Vec3 velocity);
    /// Whether its last move ended on something.
    bool isGrounded() const { return isGrounded_; }

    float stepHeight = 0.3f;
    /// In degrees.
    float maxSlope = 45;

private:
    bool Size(CollisionShape& shape, const Vec3& worldScale) override;

    float fallSpeed_ = 0;
    bool isGrounded_ = false;
};

}  // namespace vuror::platform

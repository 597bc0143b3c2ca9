#pragma once
// A steering behaviour that keeps its vehicle's body out of the bodies of the vehicles that its radar has found: it
// pushes away, on the ground plan, from each one that its own overlaps, the harder the deeper the overlap. A body is
// the character controller of a vehicle's object or the nearest one above it; a vehicle without an enabled one, or one
// that may not move, is passed by.

#include "platform/packages/Vehicle.h"

namespace vuror::platform {

class CharacterController;
class Radar;

class KeepApart final : public Steering {
public:
    Vec3 Force() override;

    /// How many times over an overlap it would undo in a second, were nothing else to move it.
    float strength = 5;

protected:
    void OnCreation() override;

private:
    Handle<Radar> radar_;
    Handle<Vehicle> vehicle_;
    Handle<CharacterController> body_;
};

}  // namespace vuror::platform

#pragma once
// What radars find of a unit. It sits on the unit's template, on a direct child on the layer "Vehicle", beside its
// sphere collider and the unit's radar.

#include <vector>

#include "ai/movement/MobaTickedVehicle.h"
#include "core/UnitHandle.h"

namespace vuror {

class MobaRadar;

class MobaVehicle : public MobaTickedVehicle {
public:
    /// The unit on or above its object, under its present id.
    UnitHandle mUnit() const;

    /// Sets up itself, the sphere and the radar from the unit, at every spawn.
    void InitVechile();
    /// The radar's targets.
    const std::vector<UnitHandle>& GetNeighbors() const;
    void Clear();

    Vec3 Velocity() const override { return _velocity; }
    /// No faster than the maximum speed.
    void SetVelocity(Vec3 velocity) override;
    void SetAllowedMovementAreas(bool x, bool y, bool z) { allowedAxes = Vec3(x, y, z); }
    void SetTickLength(float seconds) { _tickedObject.tickLength = seconds; }
    Vec3 GetSteeringForce(float deltaTime) const { return CalculatePositionDelta(deltaTime) * allowedAxes; }
    Vec3 GetOrientation(float deltaTime) const { return NextForward(deltaTime); }

    /// Only units of one kind are neighbours.
    bool IsInNeighborhood(const Vehicle& other, float minDistance, float maxDistance, float cosMaxAngle) override;

protected:
    void SetCalculatedVelocity(Vec3 velocity) override { SetVelocity(velocity); }
    Vec3 CalculatePositionDelta(float deltaTime) const override { return _velocity * deltaTime; }
    void ZeroVelocity() override { targetSpeed = 0; }

private:
    mutable Handle<Entity> munit;
    Vec3 _velocity;
    Handle<MobaRadar> mRadar;
};

}  // namespace vuror

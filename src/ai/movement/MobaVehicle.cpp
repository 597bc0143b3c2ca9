/*
 * Ties a vehicle to its unit and stores the velocity that the ticked base moves by. InitVechile
 * copies speed and range out of the unit, so later changes there take effect at the next call.
 * Neighbours are the radar's target list, shared by reference and not copied.
 */
#include "ai/movement/MobaVehicle.h"

#include "ai/movement/MobaRadar.h"
#include "platform/physics/Collider.h"
#include "unit/Entity.h"
#include "unit/TagManager.h"

namespace vuror {
namespace {

constexpr float kSphereRadius = 0.5f;

}  // namespace

UnitHandle MobaVehicle::mUnit() const {
    // The lookup is repeated for as long as the cached handle is empty.
    if (!munit) munit = object().GetComponentInParent<Entity>();
    return munit;
}

void MobaVehicle::InitVechile() {
    const UnitHandle unit = mUnit();
    if (!unit) return;

    if (const Handle<SphereCollider> sphere = unit->mVechileCollider) sphere->SetRadius(kSphereRadius);
    radius = 1;
    turnTime = 0.3f;
    SetAllowedMovementAreas(true, false, true);
    maxSpeed = unit->move_speed();
    maxForce = 10;

    mRadar = unit->mRadar;
    if (mRadar) mRadar->InitRadar(unit, static_cast<float>(unit->warning_range()), MobaRadar::kTickLength);
}

const std::vector<UnitHandle>& MobaVehicle::GetNeighbors() const {
    // Gives the returned reference something lasting to point at when there is no radar.
    static const std::vector<UnitHandle> kNobody;
    return mRadar ? mRadar->GetTargets() : kNobody;
}

void MobaVehicle::Clear() {
    if (mRadar) mRadar->Clear();
}

void MobaVehicle::SetVelocity(Vec3 velocity) {
    _velocity = ClampLength(velocity, maxSpeed);
    _speed = Length(_velocity);
    targetSpeed = _speed;
    // Divides only by a speed that is not negligible. A velocity of (3, 0, 4) within maxSpeed
    // gives speed 5 and direction (0.6, 0, 0.8).
    OrientationVelocity = IsNegligible(_speed) ? kZero : _velocity / _speed;
}

bool MobaVehicle::IsInNeighborhood(const Vehicle& other, float minDistance, float maxDistance, float cosMaxAngle) {
    const auto* vehicle = dynamic_cast<const MobaVehicle*>(&other);
    // Both vehicles need a unit before their tags can be compared; the base's distance and angle
    // test comes last.
    if (!vehicle || !mUnit() || !vehicle->mUnit() || !TagManager::CompareTag(mUnit(), vehicle->mUnit())) return false;
    return Vehicle::IsInNeighborhood(other, minDistance, maxDistance, cosMaxAngle);
}

}  // namespace vuror

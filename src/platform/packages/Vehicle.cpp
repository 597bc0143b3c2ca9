/*
 * Gathers the steering behaviours beside a vehicle, sums their forces and judges whether another
 * vehicle is near. Both lists stay empty until `InitSteerings` is called, which `OnCreation` does
 * not do.
 */
#include "platform/packages/Vehicle.h"

#include "platform/physics/RigidBody.h"

namespace vuror::platform {

void Vehicle::OnCreation() {
    rigidBody = object().GetComponent<RigidBody>();
}

void Vehicle::InitSteerings() {
    steerings.clear();
    postProcessors.clear();
    for (Handle<Steering> steering : object().GetComponents<Steering>()) {
        (steering->isPostProcessing() ? postProcessors : steerings).push_back(steering);
    }
}

bool Vehicle::IsInNeighborhood(const Vehicle& other, float minDistance, float maxDistance, float cosMaxAngle) {
    if (&other == this) return false;
    const Vec3 offset = other.position() - position();
    // Closer than `minDistance`, the angle does not matter. Beyond it, a `cosMaxAngle` of 0.5
    // admits what lies less than 60 degrees off the forward axis.
    if (SqrLength(offset) < minDistance * minDistance) return true;
    if (SqrLength(offset) > maxDistance * maxDistance) return false;
    return cosMaxAngle < glm::dot(transform().forward(), Normalized(offset));
}

Vec3 Vehicle::SumForces(const std::vector<Handle<Steering>>& behaviours) {
    Vec3 sum;
    for (Handle<Steering> steering : behaviours) {
        if (steering && steering->enabled()) sum += steering->Force() * steering->weight;
    }
    return sum;
}

}  // namespace vuror::platform

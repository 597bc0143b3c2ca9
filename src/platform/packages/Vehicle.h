#pragma once
// A detectable body with the limits within which it may be steered. It moves nothing itself: a subclass sums the
// forces of the steering behaviours beside it and decides what to do with them.

#include <vector>

#include "platform/packages/DetectableBody.h"

namespace vuror::platform {

class RigidBody;

/// One influence on the vehicle of its object.
class Steering : public Behaviour {
public:
    virtual Vec3 Force() = 0;
    /// A post-processing behaviour corrects what the others came to.
    virtual bool isPostProcessing() const { return false; }

    float weight = 1;
};

class Vehicle : public DetectableBody {
public:
    /// Collects the steering behaviours of its object.
    virtual void InitSteerings();
    virtual bool IsInNeighborhood(const Vehicle& other, float minDistance, float maxDistance, float cosMaxAngle);

    /// The sum of the weighted forces of the enabled behaviours.
    static Vec3 SumForces(const std::vector<Handle<Steering>>& behaviours);

    bool canMove = true;
    float maxSpeed = 1;
    float maxForce = 10;
    float mass = 1;
    float turnTime = 0.25f;
    float minSpeedForTurning = 0.1f;
    float targetSpeed = 0;
    Vec3 allowedAxes = kOne;

    std::vector<Handle<Steering>> steerings;
    std::vector<Handle<Steering>> postProcessors;
    Vec3 lastRawForce;
    Vec3 desiredVelocity;
    /// Its object's, if it has one.
    Handle<RigidBody> rigidBody;

protected:
    void OnCreation() override;
};

}  // namespace vuror::platform

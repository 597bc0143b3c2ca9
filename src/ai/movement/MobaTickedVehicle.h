#pragma once
// A vehicle that sums its steering forces on a ticked queue and, when `isUpdate` is set, moves and turns by them every
// frame. Units have no steering behaviours, so theirs stand still and serve only to be found by radars.

#include <string>

#include "platform/packages/TickedQueue.h"
#include "platform/packages/Vehicle.h"

namespace vuror::platform {
class CharacterController;
}

namespace vuror {

class MobaTickedVehicle : public Vehicle {
public:
    virtual float Speed() const { return _speed; }
    virtual Vec3 Velocity() const { return transform().forward() * Speed(); }
    /// Throws `std::logic_error`: this vehicle takes no velocity from outside.
    virtual void SetVelocity(Vec3 velocity);
    /// The time between the last two steering ticks.
    virtual float DeltaTime() const { return static_cast<float>(CurrentTickTime - PreviousTickTime); }

    /// For good: it may no longer move.
    void Stop();
    Handle<TickedQueue> SteeringQueue() const { return _steeringQueue; }

    // The queue's settings are read when the vehicle is enabled.
    std::string QueueName = "Steering";
    float _tickLength = 0.1f;
    int _maxQueueProcessedPerUpdate = 20;
    float _maxQueueProcessingTimePerUpdate = 0.5f;
    bool _traceAdjustments = false;
    bool isUpdate = false;
    /// The direction of the velocity.
    Vec3 OrientationVelocity;

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    virtual void SetCalculatedVelocity(Vec3 velocity) = 0;
    virtual Vec3 CalculatePositionDelta(float deltaTime) const = 0;
    virtual void ZeroVelocity() = 0;

    /// The forward to which it turns in that time; zero when it does not turn.
    Vec3 NextForward(float deltaTime) const;
    static Vec3 ClampLength(Vec3 vector, float length);
    static bool IsNegligible(float value);

    float _speed = 0;
    TickedEntry _tickedObject{_tickLength, {this, &MobaTickedVehicle::OnUpdateSteering}};

private:
    void OnUpdateSteering();
    void DeQueue();
    void CalculateForces();
    void ApplySteeringForce(float deltaTime);
    void AdjustOrientation(float deltaTime);
    void TraceDisplacement(Vec3 delta, Color color) const;

    Handle<TickedQueue> _steeringQueue;
    Handle<CharacterController> controller_;
    double PreviousTickTime = 0;
    double CurrentTickTime = 0;
};

}  // namespace vuror

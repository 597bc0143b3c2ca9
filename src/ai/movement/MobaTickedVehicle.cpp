/*
 * Runs a vehicle on two clocks. The ticked queue sums the steering forces into a velocity and
 * gives it to the derived class through SetCalculatedVelocity; the frame update asks that class
 * for a displacement, moves by it and then turns. Both stop working once canMove is false, and the
 * frame half also needs isUpdate. The vehicle joins its queue when enabled and leaves it when
 * disabled.
 */
#include "ai/movement/MobaTickedVehicle.h"

#include <stdexcept>

#include "core/log/ClientLogger.h"
#include "core/log/MobaProfiler.h"
#include "platform/base/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Overlay.h"

namespace vuror {
namespace {

constexpr Color kCyan{0, 1, 1, 1};

}  // namespace

// Squares are compared, so a root is taken just for a vector that is too long: (3, 0, 4) with a
// limit of 2 has 25 > 4 and becomes (1.2, 0, 1.6). A zero vector comes back unchanged and is not
// normalised.
Vec3 MobaTickedVehicle::ClampLength(Vec3 vector, float length) {
    return SqrLength(vector) > length * length ? Normalized(vector) * length : vector;
}

bool MobaTickedVehicle::IsNegligible(float value) {
    return std::abs(value) < 1e-6f;
}

void MobaTickedVehicle::SetVelocity(Vec3 /*velocity*/) {
    throw std::logic_error("The velocity of a ticked vehicle cannot be set");
}

void MobaTickedVehicle::OnFirstFrame() {
    // Sought just once, on the first frame. With isUpdate off then, controller_ stays null and
    // later moves go through the rigid body or the transform.
    if (isUpdate) controller_ = object().GetComponentInParent<CharacterController>();
    PreviousTickTime = Time::now();
}

void MobaTickedVehicle::OnEnabled() {
    Vehicle::OnEnabled();
    // The entry took its length at construction, before a scene could change the field, so it is
    // copied again here.
    _tickedObject.tickLength = _tickLength;
    _steeringQueue = TickedQueue::Named(QueueName);
    _steeringQueue->Add(_tickedObject);
    // These limits belong to the queue, so among vehicles with the same QueueName the last one
    // enabled decides them.
    _steeringQueue->maxTicksPerFrame = _maxQueueProcessedPerUpdate;
    _steeringQueue->maxSecondsPerFrame = _maxQueueProcessingTimePerUpdate;
}

void MobaTickedVehicle::OnDisabled() {
    DeQueue();
    Vehicle::OnDisabled();
}

void MobaTickedVehicle::DeQueue() {
    if (_steeringQueue) _steeringQueue->Remove(_tickedObject);
}

void MobaTickedVehicle::OnUpdateSteering() {
    // A tick that still reaches a disabled vehicle takes it off the queue instead of steering it.
    if (!enabled()) return DeQueue();
    CalculateForces();
}

void MobaTickedVehicle::OnFrame() {
    if (!canMove || !isUpdate) return;
    ApplySteeringForce(Time::delta());
    AdjustOrientation(Time::delta());
}

void MobaTickedVehicle::Stop() {
    canMove = false;
    ZeroVelocity();
}

void MobaTickedVehicle::CalculateForces() {
    const MobaProfiler::Span span("Calculating vehicle forces");
    // The old current time moves to the previous one as the new time is stored. This stands before
    // the early return, so DeltaTime stays up to date for a stopped vehicle too.
    PreviousTickTime = std::exchange(CurrentTickTime, Time::now());
    if (!canMove || IsNegligible(maxForce) || IsNegligible(maxSpeed)) return;

    MobaProfiler::StartProfile("Adding up basic steerings");
    lastRawForce = SumForces(steerings);
    MobaProfiler::EndProfile("");
    // Force over mass is used directly as the velocity, and maxForce bounds it: a force of 30 with
    // mass 2 gives 15, cut to 10 when maxForce is 10.
    Vec3 velocity = ClampLength(lastRawForce / mass, maxForce);
    if (NearlyEqual(velocity, kZero)) ZeroVelocity();
    // Kept before post-processing, so it may differ from the velocity that is finally set.
    desiredVelocity = velocity;

    MobaProfiler::StartProfile("Adding up post-processing steerings");
    const Vec3 adjustment = ClampLength(SumForces(postProcessors), maxSpeed);
    MobaProfiler::EndProfile("");
    if (!NearlyEqual(adjustment, kZero)) {
        TraceDisplacement(adjustment, kCyan);
        TraceDisplacement(velocity, kWhite);
        // The adjustment replaces the steering velocity; the two are not added.
        velocity = adjustment;
    }
    SetCalculatedVelocity(velocity);
}

void MobaTickedVehicle::TraceDisplacement(Vec3 delta, Color color) const {
    if (_traceAdjustments) Overlay::DebugLine(position(), position() + delta, color);
}

void MobaTickedVehicle::ApplySteeringForce(float deltaTime) {
    const Vec3 delta = CalculatePositionDelta(deltaTime) * allowedAxes;
    if (!NearlyEqual(delta, kZero)) {
        ClientLogger::Info(" ApplySteeringForce : acceleration = ({},{},{})", delta.x, delta.y, delta.z);
    }
    // One mover is chosen, in this order: the character controller, a rigid body that is not
    // kinematic, the bare transform.
    if (controller_) {
        controller_->Move(delta);
    } else if (rigidBody && !rigidBody->kinematic) {
        rigidBody->MoveTo(position() + delta);
    } else {
        transform().Translate(delta, Space::World);
    }
}

Vec3 MobaTickedVehicle::NextForward(float deltaTime) const {
    // Zero tells the caller to keep the present forward. The velocity test also keeps a standing
    // vehicle from turning towards a meaningless direction.
    if (targetSpeed <= minSpeedForTurning || NearlyEqual(Velocity(), kZero)) return kZero;
    const Vec3 wanted = Normalized(OrientationVelocity * allowedAxes);
    // With a turnTime of 0.3, a frame of 0.03 s covers a tenth of the remaining turn; a turnTime
    // of 0 turns at once.
    return turnTime > 0 ? Slerp(transform().forward(), wanted, deltaTime / turnTime) : wanted;
}

void MobaTickedVehicle::AdjustOrientation(float deltaTime) {
    const Vec3 forward = NextForward(deltaTime);
    if (NearlyEqual(forward, kZero)) return;
    ClientLogger::Info(" AdjustOrientation : newForward = ({},{},{})", forward.x, forward.y, forward.z);
    transform().SetForward(forward);
}

}  // namespace vuror

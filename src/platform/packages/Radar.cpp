/*
 * On each tick a sphere query fills `colliders_`, and `FilterDetected` derives the other lists
 * from it. All radars share one named queue, so its limits per frame apply to them together. An
 * override of the filter must call `CollectBodies` before it adds to the lists, or the last tick's
 * results stay in them.
 */
#include "platform/packages/Radar.h"

#include "platform/physics/Physics.h"

namespace vuror::platform {
namespace {

constexpr std::string_view kQueueName = "Radar";

}  // namespace

void Radar::OnCreation() {
    vehicle_ = object().GetComponentInParent<Vehicle>();
}

void Radar::OnEnabled() {
    TickedQueue::Named(kQueueName).Add(tick_);
}

void Radar::OnDisabled() {
    TickedQueue::Named(kQueueName).Remove(tick_);
}

void Radar::Tick() {
    Physics::OverlapSphere(transform().position(), detectionRadius, testedLayers, colliders_);
    FilterDetected();
}

void Radar::CollectBodies() {
    detected_.clear();
    vehicles_.clear();
    obstacles_.clear();
    for (Handle<Collider> collider : colliders_) {
        const Handle<DetectableBody> body = collider ? DetectableBody::WithCollider(collider->instanceId()) : nullptr;
        if (body && body.get() != vehicle_.get()) detected_.push_back(body);
    }
}

void Radar::FilterDetected() {
    CollectBodies();
    for (Handle<DetectableBody> body : detected_) {
        const Handle<Vehicle> other = body.As<Vehicle>();
        // An unwanted disabled vehicle lands in neither list, though it stays in `detected_`.
        if (!other) {
            obstacles_.push_back(body);
        } else if (other->enabled() || detectDisabledVehicles) {
            vehicles_.push_back(other);
        }
    }
}

}  // namespace vuror::platform

#pragma once
// Looks for the detectable bodies around its object, once every tick while it is enabled.

#include <vector>

#include "platform/packages/TickedQueue.h"
#include "platform/packages/Vehicle.h"

namespace vuror::platform {

class Radar : public Behaviour {
public:
    float tickLength() const { return tick_.tickLength; }
    void SetTickLength(float seconds) { tick_.tickLength = seconds; }

    /// The vehicle on its object or the nearest above it.
    Handle<Vehicle> vehicle() const { return vehicle_; }

    // What the last tick found, in the order of the colliders' creation.
    const std::vector<Handle<Collider>>& colliders() const { return colliders_; }
    const std::vector<Handle<DetectableBody>>& detected() const { return detected_; }
    const std::vector<Handle<Vehicle>>& vehicles() const { return vehicles_; }
    const std::vector<Handle<DetectableBody>>& obstacles() const { return obstacles_; }

    float detectionRadius = 5;
    LayerMask testedLayers = kAllLayers;
    bool detectDisabledVehicles = false;

protected:
    void OnCreation() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Sorts the tick's colliders into the lists. Here, every body that is no vehicle is an obstacle.
    virtual void FilterDetected();
    /// Empties the three lists, then fills `detected_` with the colliders' bodies, its own vehicle excepted.
    void CollectBodies();

    std::vector<Handle<DetectableBody>> detected_;
    std::vector<Handle<Vehicle>> vehicles_;
    std::vector<Handle<DetectableBody>> obstacles_;

private:
    void Tick();

    TickedEntry tick_{0.5f, {this, &Radar::Tick}};
    Handle<Vehicle> vehicle_;
    std::vector<Handle<Collider>> colliders_;
};

}  // namespace vuror::platform

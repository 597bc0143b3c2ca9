#pragma once
// Makes its object, which is usually pooled, circle a target and travel with it.

#include "platform/packages/Pool.h"

namespace vuror {

class RotationBehavior : public Behaviour, public PoolListener {
public:
    /// A speed of 0 keeps the present one.
    void SetFollowObj(Handle<Transform> target, Vec3 offset, float speed);

    void OnSpawned() override { Reset(); }
    void OnDespawned() override { Reset(); }

    Handle<Transform> followTarget;
    Vec3 offset;
    /// Degrees a second.
    float speed = 30;
    /// 1 clockwise as seen from above, -1 the other way.
    float motionDirection = 1;
    bool isActive = false;

private:
    void OnCreation() override { Reset(); }
    void OnFrame() override;
    void Reset();

    /// Where the target was last frame.
    Vec3 pivotPosition;
};

}  // namespace vuror

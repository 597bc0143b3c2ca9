#pragma once
// Knocks the object it is on back along an arc, and then removes itself. Whoever adds it calls an `Init` and starts
// `Repel` on it.

#include "core/UnitHandle.h"
#include "platform/packages/Pool.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class JiTui : public Behaviour, public PoolListener {
public:
    /// A repel is over when its guide is nearer than this to the end point.
    static constexpr float kArrivalDistance = 0.5f;
    /// Sets a repelled body down at the end point's height, kept just above the ground.
    static void Land(Transform& body, Vec3 endPoint);

    /// That far the way the theurgist faces. With `usePosition` it ignores collisions.
    void Init(UnitHandle theurgist, float distance, float speed, bool usePosition, float angle);
    void Init(UnitHandle theurgist, Vec3 targetPos, float speed, bool usePosition, float angle);
    Routine Repel();
    void doDestroy();

    void OnDespawned() override { doDestroy(); }

    /// Called once.
    Callback OnDestroyCallback;

private:
    void OnDestruction() override { doDestroy(); }
    /// Tells whether there was a step left to make.
    bool Step(Transform& guide);

    bool isRepel = false;
    float distance = 0;
    bool usePosition = false;
    Vec3 targetPos;
    float speed = 20;
    /// Degrees above the line to the end point at which it sets off.
    float angle = 70;
    UnitHandle target;
    Handle<SceneObject> tempGo;
};

}  // namespace vuror

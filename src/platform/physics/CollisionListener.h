#pragma once
// A second base for a component that wants to hear what touches the colliders of its object or, when the object has a
// rigid body, of that whole body:
//
//     class Trap : public Behaviour, public CollisionListener { void OnTriggerEntered(Collider& other) override; };
//
// The calls come in the physics step, once for each pair of colliders whose layers meet, overlaps that were there from
// the start included: listeners in the order of their creation, each with its leavings first and in the order of the
// other colliders' creation. They reach a disabled component too, but none before its first frame or on an inactive
// object. A collider that is switched off leaves; one that is destroyed just vanishes. They may destroy anything.

#include <optional>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace vuror::platform {

class Collider;
class Component;

class CollisionListener {
public:
    // At least one of the two colliders is a trigger.
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerLeft(Collider& /*other*/) {}
    // Neither is.
    virtual void OnContactBegan(Collider& /*other*/) {}
    virtual void OnContactEnded(Collider& /*other*/) {}

protected:
    CollisionListener();
    ~CollisionListener();

private:
    friend class CollisionWorld;

    struct Touch {
        Handle<Collider> own;
        Handle<Collider> other;
        bool isTrigger = false;

        bool operator==(const Touch&) const = default;
    };

    void Listen(Component& self);
    std::vector<Touch> FindTouches(Component& self);
    void Report(Component& self, const Touch& touch, bool began);

    std::vector<Touch> touches_;
    /// Where the object was at the last physics step.
    std::optional<Vec3> lastPosition_;
};

}  // namespace vuror::platform

/*
 * Finds which pairs of colliders touch in each physics step and tells the hooks what changed since
 * the step before. Listen swaps the fresh pairs from FindTouches for the remembered ones, then
 * reports those that are gone, then those that are new. Report checks both sides again before each
 * call, since hooks may change the scene in between.
 */
#include "platform/physics/CollisionListener.h"

#include <algorithm>
#include <utility>

#include "platform/physics/CollisionWorld.h"
#include "platform/physics/RigidBody.h"

namespace vuror::platform {
namespace {

Handle<RigidBody> BodyOf(const Collider& collider) {
    return collider.object().GetComponentInParent<RigidBody>();
}

/// Whether the shape, which has just arrived by that motion, met the obstacle on its way.
bool PassedThrough(CollisionShape shape, Vec3 motion, const CollisionShape& obstacle) {
    // A sweep needs a convex mover, and a zero motion has no direction to normalize.
    if (motion == kZero || !shape.isConvex()) return false;
    shape.center -= motion;
    return shape.Sweep(Normalized(motion), Length(motion), obstacle) && !shape.Overlaps(obstacle);
}

}  // namespace

CollisionListener::CollisionListener() {
    Global<CollisionWorld>().AddListener(*this);
}

CollisionListener::~CollisionListener() {
    if (auto* world = ExistingGlobal<CollisionWorld>()) world->RemoveListener(*this);
}

void CollisionListener::Listen(Component& self) {
    if (!self.object().activeInHierarchy()) {
        // Forgotten without any leaving call, so overlaps are reported as new once the object is
        // active again. Without the old position, a move made while inactive is not swept.
        touches_.clear();
        lastPosition_.reset();
        return;
    }
    const std::vector<Touch> before = std::exchange(touches_, FindTouches(self));
    lastPosition_ = self.transform().position();

    for (const Touch& touch : before) {
        // Equality includes the trigger flag, so a pair whose flag changes ends as the old kind
        // and begins as the new one.
        if (std::ranges::count(touches_, touch) == 0) Report(self, touch, false);
    }
    for (const Touch& touch : touches_) {
        if (std::ranges::count(before, touch) == 0) Report(self, touch, true);
    }
}

std::vector<CollisionListener::Touch> CollisionListener::FindTouches(Component& self) {
    SceneObject& object = self.object();
    const Handle<RigidBody> ownBody = object.GetComponent<RigidBody>();
    const Handle<RigidBody> body = object.GetComponentInParent<RigidBody>();
    const Vec3 motion =
        body && body->continuous && lastPosition_ ? self.transform().position() - *lastPosition_ : kZero;

    std::vector<Touch> touches;
    for (Handle<Collider> own :
         ownBody ? object.GetComponentsInChildren<Collider>() : object.GetComponents<Collider>()) {
        // Colliders below a nested rigid body belong to that body and are left out.
        const CollisionShape* shape = own->isActiveAndEnabled() && BodyOf(*own) == body ? own->shape() : nullptr;
        if (!shape) continue;

        const Bounds now = shape->bounds();
        // Stretches the box back over the path: one spanning 0 to 1 after a motion of +3 becomes
        // -3 to 1.
        const Bounds swept{now.min - glm::max(motion, 0.0f), now.max - glm::min(motion, 0.0f)};
        for (Collider* other : Global<CollisionWorld>().Neighbours(*own, swept)) {
            if (!shape->Overlaps(*other->shape()) && !PassedThrough(*shape, motion, *other->shape())) continue;
            if (body && BodyOf(*other) == body) continue;
            touches.push_back({own, other, own->isTrigger() || other->isTrigger()});
        }
    }
    // Being stable, the sort keeps pairs with the same other collider in the order of the own
    // ones.
    std::stable_sort(touches.begin(), touches.end(),
                     [](const Touch& a, const Touch& b) { return a.other->instanceId() < b.other->instanceId(); });
    return touches;
}

void CollisionListener::Report(Component& self, const Touch& touch, bool began) {
    // An earlier call of this step may have taken either side away.
    Collider* other = touch.other.get();
    if (!other || self.isExpired() || !self.object().activeInHierarchy()) return;
    // Only arrivals need an enabled collider; a leaving is often caused by its being switched off.
    if (began && !other->isActiveAndEnabled()) return;

    RunGuarded("collision hook", &self, [&] {
        if (touch.isTrigger) return began ? OnTriggerEntered(*other) : OnTriggerLeft(*other);
        return began ? OnContactBegan(*other) : OnContactEnded(*other);
    });
}

}  // namespace vuror::platform

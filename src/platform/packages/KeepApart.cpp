/*
 * Sums up a push away from each overlapping vehicle that the radar lists. OnCreation looks up the
 * radar, vehicle and body once, and Force checks them again at every call, as they can be gone or
 * disabled by then.
 */
#include "platform/packages/KeepApart.h"

#include "platform/packages/Radar.h"
#include "platform/physics/CharacterController.h"

namespace vuror::platform {
namespace {

/// Closer than this, two bodies stand on one spot and part along the x axis, the older one to the left.
constexpr float kSameSpot = 1e-4f;

}  // namespace

void KeepApart::OnCreation() {
    radar_ = object().GetComponent<Radar>();
    vehicle_ = object().GetComponentInParent<Vehicle>();
    body_ = object().GetComponentInParent<CharacterController>();
}

Vec3 KeepApart::Force() {
    if (!radar_ || !vehicle_ || !vehicle_->canMove || !body_ || !body_->isActiveAndEnabled()) return kZero;
    const CollisionShape* own = body_->shape();
    if (!own) return kZero;
    const Vec3 center = own->center;
    const float radius = own->radius;

    Vec3 push;
    for (const Handle<Vehicle>& other : radar_->vehicles()) {
        if (!other || other == vehicle_ || !other->canMove) continue;
        const Handle<CharacterController> body = other->object().GetComponentInParent<CharacterController>();
        if (!body || body == body_ || !body->isActiveAndEnabled()) continue;
        const CollisionShape* shape = body->shape();
        if (!shape) continue;

        const Vec3 offset = Flat(center - shape->center);
        const float distance = Length(offset);
        // Two radii of 0.5 at a distance of 0.8 overlap by 0.2, which at strength 5 gives a push
        // of length 1. Bodies that just touch give 0 and no push.
        const float overlap = radius + shape->radius - distance;
        if (overlap <= 0) continue;
        // Comparing ids gives the two bodies opposite signs: of 3 and 7, the first goes left and
        // the second right. It also avoids dividing by a distance near zero.
        const float side = body_->instanceId() < body->instanceId() ? -1.0f : 1.0f;
        const Vec3 away = distance > kSameSpot ? offset / distance : Vec3(side, 0, 0);
        push += away * overlap * strength;
    }
    return push;
}

}  // namespace vuror::platform

/*
 * Keeps a collider's world-space shape as a cache that is rebuilt on demand. Changes to the
 * transform or the dimensions only mark it stale through Invalidate, and the next shape() places
 * it, turns it and lets the subclass's Size fill in the extents. Enabling and disabling put the
 * collider into the collision world's list and take it out.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/CollisionWorld.h"

namespace vuror::platform {

const CollisionShape* Collider::shape() {
    // Only a listed collider hears of every change.
    if (!isShapeCurrent_ || listedLayer_ == kNotListed) {
        const Transform& place = transform();
        shape_.center = center_ == kZero ? place.position() : place.PointToWorld(center_);
        shape_.rotation = place.rotation();
        hasVolume_ = Size(shape_, place.worldScale());
        isShapeCurrent_ = true;
    }
    return hasVolume_ ? &shape_ : nullptr;
}

Bounds Collider::bounds() {
    // Even without a volume the center is current here, because shape() places the shape before it
    // asks Size.
    return shape() ? shape_.bounds() : Bounds{shape_.center, shape_.center};
}

void Collider::OnEnabled() {
    isShapeCurrent_ = false;
    Global<CollisionWorld>().Add(*this);
}

void Collider::OnDisabled() {
    if (auto* world = ExistingGlobal<CollisionWorld>()) world->Remove(*this);
}

void Collider::OnLayerChanged() {
    if (listedLayer_ == kNotListed) return;
    // Leaving comes first: Add overwrites the listed layer and index by which Remove finds the old
    // entry.
    OnDisabled();
    OnEnabled();
}

void Collider::Invalidate() {
    isShapeCurrent_ = false;
    if (listedLayer_ != kNotListed) Global<CollisionWorld>().Invalidate(*this);
}

bool BoxCollider::Size(CollisionShape& shape, const Vec3& worldScale) {
    shape.halfExtents = glm::abs(size_ * worldScale) * 0.5f;
    return true;
}

bool SphereCollider::Size(CollisionShape& shape, const Vec3& worldScale) {
    const float largest = std::max(std::max(std::abs(worldScale.x), std::abs(worldScale.y)), std::abs(worldScale.z));
    shape.radius = std::abs(radius_) * largest;
    return true;
}

bool CapsuleVolume::Size(CollisionShape& shape, const Vec3& worldScale) {
    shape.radius = std::abs(radius_) * std::max(std::abs(worldScale.x), std::abs(worldScale.z));
    // The half length of the core line: height 2 and radius 0.5 at scale 1 give 0.5. A height
    // below the diameter gives 0, a sphere.
    shape.halfExtents.y = std::max(height_ * std::abs(worldScale.y) * 0.5f - shape.radius, 0.0f);
    return true;
}

}  // namespace vuror::platform

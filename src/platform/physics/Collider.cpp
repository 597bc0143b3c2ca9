#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/CollisionWorld.h"

namespace vuror::platform {

const CollisionShape* Collider::shape() {
    // Only a listed collider hears of every change.
    if (!isShapeCurrent_ || listedLayer_ == kNotListed) {
        shape_ = MakeShape();
        isShapeCurrent_ = true;
    }
    return shape_ ? &*shape_ : nullptr;
}

Bounds Collider::bounds() {
    const CollisionShape* own = shape();
    return own ? own->bounds() : Bounds::Around(worldCenter(), kZero);
}

Vec3 Collider::worldCenter() const {
    return center_ == kZero ? transform().position() : transform().PointToWorld(center_);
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
    OnDisabled();
    OnEnabled();
}

void Collider::Invalidate() {
    isShapeCurrent_ = false;
    if (listedLayer_ != kNotListed) Global<CollisionWorld>().Invalidate(*this);
}

std::optional<CollisionShape> BoxCollider::MakeShape() {
    return CollisionShape{worldCenter(), transform().rotation(), glm::abs(size_ * transform().worldScale()) * 0.5f};
}

std::optional<CollisionShape> SphereCollider::MakeShape() {
    const Vec3 scale = glm::abs(transform().worldScale());
    return CollisionShape::Sphere(worldCenter(), std::abs(radius_) * std::max(scale.x, std::max(scale.y, scale.z)));
}

std::optional<CollisionShape> CapsuleVolume::MakeShape() {
    const Vec3 scale = glm::abs(transform().worldScale());
    const float radius = std::abs(radius_) * std::max(scale.x, scale.z);
    const float halfLine = std::max(height_ * scale.y * 0.5f - radius, 0.0f);
    return CollisionShape{worldCenter(), transform().rotation(), kUp * halfLine, radius};
}

}  // namespace vuror::platform

#pragma once
// A component that gives its object a volume for rays, overlaps, triggers and blocked moves. It counts while it is
// active and enabled, follows its transform, and costs nothing while nobody asks about its layer.

#include "platform/physics/CollisionShape.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {

class Collider : public Component {
public:
    /// A trigger blocks nobody, but rays and overlaps find it.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    /// In the object's own space.
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center) { Change(center_, center); }

    /// Where it is now; null when it has no volume. Good until the collider or its transform changes.
    const CollisionShape* shape();
    /// In the world.
    Bounds bounds();

protected:
    /// Sizes a shape that has been placed and turned already. False when it has no volume.
    virtual bool Size(CollisionShape& shape, const Vec3& worldScale) = 0;

    template <class T>
    void Change(T& member, T value) {
        if (member == value) return;
        member = std::move(value);
        Invalidate();
    }

private:
    friend class CollisionWorld;
    static constexpr int kNotListed = -1;

    void OnCreation() final { WatchTransform(); }
    void OnEnabled() final;
    void OnDisabled() final;
    void OnLayerChanged() final;
    void OnTransformChanged() final { Invalidate(); }
    void Invalidate();

    Vec3 center_;
    bool isTrigger_ = false;

    CollisionShape shape_;
    bool hasVolume_ = false;
    bool isShapeCurrent_ = false;
    // Its place in the collision world.
    int listedLayer_ = kNotListed;
    size_t listedAt_ = 0;
};

class BoxCollider final : public Collider {
public:
    /// A side may be 0.
    Vec3 size() const { return size_; }
    void SetSize(Vec3 size) { Change(size_, size); }

private:
    bool Size(CollisionShape& shape, const Vec3& worldScale) override;

    Vec3 size_ = kOne;
};

/// It grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }

private:
    bool Size(CollisionShape& shape, const Vec3& worldScale) override;

    float radius_ = 0.5f;
};

/// What a capsule collider and a character controller share: a capsule along the object's y axis.
class CapsuleVolume : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    /// From tip to tip.
    float height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }

protected:
    CapsuleVolume() = default;
    bool Size(CollisionShape& shape, const Vec3& worldScale) override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
};

class CapsuleCollider final : public CapsuleVolume {};

}  // namespace vuror::platform

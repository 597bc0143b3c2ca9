#pragma once
// The shapes of areas. A point on a bound is outside, except on a polygon's edge.

#include "effect/area/HitTester.h"
#include "platform/physics/CollisionListener.h"

namespace vuror {

/// A ball, though it is used as a circle on the ground.
class RadiusTester : public InOutTester {
public:
    InOut getCurrState(const HitObj& marker) const override;

    float radius = 1;
};

class SphereTester : public InOutTester {
public:
    InOut getCurrState(const HitObj& marker) const override;

    float radius = 0.2f;
};

/// Centred on its object, in that object's space, and endlessly tall.
class RectTester : public InOutTester {
public:
    InOut getCurrState(const HitObj& marker) const override;
    void setWidth(float width) { halfWidth = width * 0.5f; }
    void setHeight(float height) { halfHeight = height * 0.5f; }

    /// Along x.
    float halfWidth = 2;
    /// Along z.
    float halfHeight = 3;
};

class PolyTesterDot : public MobaBehaviour {
public:
    Handle<PolyTesterDot> nextDot;
};

/// A convex polygon on the ground.
class PolyTester : public InOutTester {
public:
    InOut getCurrState(const HitObj& marker) const override;
    static float getFlattenAngle(Vec3 a, Vec3 b) { return Angle(Flat(a), Flat(b)); }
    static void log(Vec3 v1, Vec3 v2, int index, float angle);

    /// The corners, in their order round the outline.
    std::vector<Handle<PolyTesterDot>> dots;
};

/// Its area is its object's solid colliders.
class ColliderTester : public HitTester, public CollisionListener {
private:
    void OnCreation() override;
    void OnContactBegan(Collider& other) override;
    void OnContactEnded(Collider& other) override;
};

}  // namespace vuror

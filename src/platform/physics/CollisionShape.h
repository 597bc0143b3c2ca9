#pragma once
// A volume or surface placed in the world, with its scale already applied: a plain value that a collider makes of
// itself. Spheres, capsules and boxes are all a core box grown by a radius; the core of a sphere is a point, that of
// a capsule a line along y.

#include <optional>
#include <vector>

#include "platform/base/Math.h"

namespace vuror::platform {

class Polyhedron;

/// Where a ray meets a surface.
struct SurfaceHit {
    float distance = 0;
    Vec3 normal;
};

struct CollisionShape {
    /// Shapes nearer to each other than this are touching.
    static constexpr float kTouching = 1e-3f;

    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
    float radius = 0;
    /// When set, stands in for the core box. It is the collider's, so a shape is not kept beyond the query.
    const Polyhedron* polyhedron = nullptr;

    static CollisionShape Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

    bool isConvex() const;
    bool isSphere() const { return !polyhedron && halfExtents == kZero; }
    Bounds bounds() const { return isSphere() ? Bounds{center - radius, center + radius} : TurnedBounds(); }

    /// A ray that starts inside a convex shape does not hit it. The direction has length 1.
    std::optional<SurfaceHit> CastRay(Vec3 origin, Vec3 direction, float length) const;

    /// Touching counts. Two concave meshes never overlap.
    bool Overlaps(const CollisionShape& other) const;

    /// Moves this convex shape along a direction of length 1 until it touches the obstacle. Where the two touch or
    /// overlap already, only a move further in is stopped.
    std::optional<SurfaceHit> Sweep(Vec3 direction, float length, const CollisionShape& obstacle) const;

    /// The surface in world space, three corners to a triangle. Round shapes are approximated.
    std::vector<Vec3> Triangulate() const;

private:
    Bounds TurnedBounds() const;
};

}  // namespace vuror::platform

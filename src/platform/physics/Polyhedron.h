#pragma once
// The triangles of a mesh collider in the collider's own space, indexed for queries. The collider owns it.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/CollisionShape.h"

class btConvexShape;

namespace vuror::platform {

class Polyhedron {
public:
    using Triangle = std::span<const Vec3, 3>;

    /// Takes three corners to a triangle, at least one triangle. A convex polyhedron is the hull round them.
    Polyhedron(std::vector<Vec3> corners, bool convex);
    ~Polyhedron();

    /// The triangles of the convex hull round one or more points.
    static std::vector<Vec3> HullOf(std::span<const Vec3> points);

    const std::vector<Vec3>& corners() const { return corners_; }
    const Bounds& bounds() const { return bounds_; }
    /// Null unless convex.
    const btConvexShape* hull() const;

    /// Triangles are hit from either side.
    std::optional<SurfaceHit> CastRay(Vec3 origin, Vec3 direction, float length) const;
    void ForEachTriangleNear(const Bounds& region, const std::function<void(Triangle)>& visit) const;

private:
    struct Index;

    std::vector<Vec3> corners_;
    Bounds bounds_;
    std::unique_ptr<Index> index_;
};

}  // namespace vuror::platform

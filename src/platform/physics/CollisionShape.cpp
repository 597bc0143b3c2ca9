/*
 * Answers ray, overlap and sweep queries between placed shapes. Rays are turned into the shape's
 * own space and solved there for a box, a capsule or a polyhedron. Overlaps and sweeps cut a
 * concave shape into triangles, let Bullet measure the gap between bare cores and subtract the
 * radii afterwards; a sphere against a shape without a polyhedron is settled by a direct distance
 * test. Sweeps repeat the gap measurement while they advance the mover.
 */
#include "platform/physics/CollisionShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Polyhedron.h"

namespace vuror::platform {
namespace {

constexpr float kTouching = CollisionShape::kTouching;
/// A move that closes a gap more slowly than this runs along the surface.
constexpr float kGrazing = 1e-3f;
constexpr int kMaxSweepSteps = 24;

/// How far apart two shapes are (negative when they overlap), and the direction from the second to the first.
struct Gap {
    float distance = 0;
    Vec3 normal;
};

/// A convex shape, or one triangle of a concave one, as the collision library takes it.
struct Piece {
    const btConvexShape* core;
    btTransform pose;
    float radius;
};

/// The piece for a whole convex shape. Lives on the stack, so that moving a shape costs the library nothing.
class ConvexPiece {
public:
    // The shape must be convex, because a concave polyhedron has no hull to serve as the core.
    explicit ConvexPiece(const CollisionShape& shape)
        : box_(ToBullet(shape.halfExtents)),
          piece_{shape.polyhedron ? shape.polyhedron->hull() : &box_, ToBullet(shape.rotation, shape.center),
                 shape.radius} {
        // The growth around the core is counted in the piece's radius alone, so the library's
        // margin is set to nothing.
        box_.setMargin(0);
    }
    // The piece may point at the box inside this very object, so a copy would refer to the
    // original's box.
    ConvexPiece(const ConvexPiece&) = delete;

    const Piece& get() const { return piece_; }

private:
    btBoxShape box_;
    Piece piece_;
};

Bounds Transformed(const Bounds& bounds, Quat rotation, Vec3 offset) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 half = (bounds.max - bounds.min) * 0.5f;
    const Vec3 center = offset + axes * (bounds.min + half);
    // The half size along a world axis adds up what each turned side contributes: a cube of half
    // size 1 turned 45 degrees about y reaches 1.41 along x and z.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center - reach, center + reach};
}

// The region is in world space and only narrows down the triangles of a concave shape; a convex
// shape is visited once whatever the region. The piece lives only during the visit.
template <class Visit>
void ForEachPiece(const CollisionShape& shape, const Bounds& region, Visit visit) {
    if (shape.isConvex()) return visit(ConvexPiece(shape).get());

    const btTransform pose = ToBullet(shape.rotation, shape.center);
    const Bounds relative{region.min - shape.center - kTouching, region.max - shape.center + kTouching};
    // The center is already subtracted, so only the inverse rotation is left to bring the region
    // into the mesh's space.
    const Bounds local = Transformed(relative, glm::conjugate(shape.rotation), kZero);
    shape.polyhedron->ForEachTriangleNear(local, [&](Polyhedron::Triangle corners) {
        btTriangleShape triangle(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
        triangle.setMargin(0);
        visit(Piece{&triangle, pose, 0});
    });
}

/// The gap between two pieces whose cores are apart.
std::optional<Gap> GapOutsideCores(const Piece& a, const Piece& b) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(a.core, a.pose, b.core, b.pose, btVector3(1, 0, 0), result)) return std::nullopt;
    // The solver gives the normal in the first shape's own space, but the nearest points in the world's.
    const Vec3 between = FromBullet(result.witnesses[0] - result.witnesses[1]);
    const float distance = glm::length(between);
    // Written as a negation so that NaN fails too; it also keeps the division below from dividing
    // by zero.
    if (!(distance > 0)) return std::nullopt;
    // Spheres of radius 0.5 with centers 0.8 apart give -0.2. The normal stays usable in such a
    // shallow overlap because it comes from the cores.
    return Gap{distance - a.radius - b.radius, between / distance};
}

/// Advances by steps that cannot overshoot: the gap between convex shapes never closes faster than it does now.
std::optional<SurfaceHit> SweepPiece(Piece mover, Vec3 direction, float length, const Piece& obstacle) {
    const btVector3 start = mover.pose.getOrigin();
    SurfaceHit hit{0, -direction};
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        const auto gap = GapOutsideCores(mover, obstacle);
        // A mover that starts with its very core inside the obstacle may leave in any direction.
        if (!gap) return step == 0 ? std::nullopt : std::optional(hit);

        const float closing = -glm::dot(direction, gap->normal);
        // 1 is head-on, 0 is sideways and negative is moving away. Testing this before the
        // distance lets a shape that already touches slide along or leave.
        if (closing < kGrazing) return std::nullopt;
        hit.normal = gap->normal;
        if (gap->distance < kTouching) break;

        // With a gap of 1 and a closing rate of 0.5, the mover can go 2 before it could touch.
        hit.distance += gap->distance / closing;
        if (hit.distance > length) return std::nullopt;
        // Set from the start each time, so rounding does not build up over the steps.
        mover.pose.setOrigin(start + ToBullet(direction * hit.distance));
    }
    // Also reached when the steps run out; the distance found so far then counts as the hit.
    return hit;
}

// The ray is inside the box between the last entry into a pair of opposite faces and the first
// exit from one. From x = -3 along +x at half size 1, it enters at 2 and exits at 4, with normal
// -x.
std::optional<SurfaceHit> CastAtBox(Vec3 origin, Vec3 direction, Vec3 half) {
    SurfaceHit entry{-INFINITY, kZero};
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            // A ray parallel to these faces never crosses them, so it either misses or is not
            // limited by this axis.
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1.0f : 1.0f;
        const float near = (side * half[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * half[axis] - origin[axis]) / direction[axis]);
        if (near <= entry.distance) continue;
        entry = {near, kZero};
        entry.normal[axis] = side;
    }
    // A negative entry means that the ray starts inside or that the box lies behind it.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

/// Where a ray first comes within the radius of the origin. The direction need not have length 1.
std::optional<float> ApproachOrigin(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = glm::dot(direction, direction);
    // Happens for a ray along a capsule's axis once it is flattened; the caps then decide.
    if (speedSquared == 0) return std::nullopt;
    const float nearestAt = -glm::dot(origin, direction) / speedSquared;
    const Vec3 nearest = origin + direction * nearestAt;
    const float depthSquared = radius * radius - glm::dot(nearest, nearest);
    if (depthSquared < 0) return std::nullopt;
    // Steps back from the nearest point by half the chord. Dividing by the speed keeps the result
    // in units of the given direction, so a flattened ray's distance also holds for the full one.
    const float entry = nearestAt - std::sqrt(depthSquared / speedSquared);
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<SurfaceHit> CastAtCapsule(Vec3 origin, Vec3 direction, float halfLine, float radius) {
    const auto fromCore = [&](Vec3 point) { return point - Vec3(0, std::clamp(point.y, -halfLine, halfLine), 0); };
    if (glm::length(fromCore(origin)) < radius) return std::nullopt;

    constexpr Vec3 kFlat(1, 0, 1);
    std::optional<float> nearest = ApproachOrigin(origin * kFlat, direction * kFlat, radius);
    // The side counts only along the straight part; beyond it the balls at the ends take over.
    if (nearest && std::abs(origin.y + direction.y * *nearest) > halfLine) nearest.reset();
    for (float end : {-halfLine, halfLine}) {
        const auto cap = ApproachOrigin(origin - Vec3(0, end, 0), direction, radius);
        if (cap && (!nearest || *cap < *nearest)) nearest = cap;
    }
    if (!nearest) return std::nullopt;
    // The hit lies one radius from the core line, so this division gives length 1.
    return SurfaceHit{*nearest, fromCore(origin + direction * *nearest) / radius};
}

bool SphereOverlapsBox(const CollisionShape& sphere, const CollisionShape& box) {
    Vec3 offset = sphere.center - box.center;
    if (!box.isSphere()) {
        offset = glm::conjugate(box.rotation) * offset;
        // Leaves the offset from the nearest point of the core box, which is zero for a center
        // inside it.
        offset -= glm::clamp(offset, -box.halfExtents, box.halfExtents);
    }
    const float reach = sphere.radius + box.radius;
    return glm::dot(offset, offset) <= reach * reach;
}

/// Points of a core box grown by a radius, whose hull stands for its surface.
std::vector<Vec3> OutlinePoints(Vec3 half, float radius) {
    constexpr int kSegments = 4;
    constexpr float kSegment = kPi / 2 / kSegments;
    // Without a radius each octant gives just its corner, 8 points in all; with one it gives 5 by
    // 5, 200 in all.
    const int segments = radius > 0 ? kSegments : 0;
    std::vector<Vec3> points;
    for (int octant = 0; octant < 8; ++octant) {
        const Vec3 sign(octant & 1 ? 1 : -1, octant & 2 ? 1 : -1, octant & 4 ? 1 : -1);
        for (int up = 0; up <= segments; ++up) {
            for (int around = 0; around <= segments; ++around) {
                const float ring = std::cos(up * kSegment);
                const Vec3 outward(ring * std::cos(around * kSegment), std::sin(up * kSegment),
                                   ring * std::sin(around * kSegment));
                points.push_back(sign * (half + outward * radius));
            }
        }
    }
    return points;
}

}  // namespace

bool CollisionShape::isConvex() const {
    return !polyhedron || polyhedron->hull();
}

Bounds CollisionShape::TurnedBounds() const {
    const Bounds core =
        Transformed(polyhedron ? polyhedron->bounds() : Bounds{-halfExtents, halfExtents}, rotation, center);
    return {core.min - radius, core.max + radius};
}

std::optional<SurfaceHit> CollisionShape::CastRay(Vec3 origin, Vec3 direction, float length) const {
    // The zero-radius sphere stands for the starting point. Overlaps counts touching, so a start
    // within kTouching outside the hull misses as well.
    if (polyhedron && isConvex() && Overlaps(Sphere(origin, 0))) return std::nullopt;

    // For a unit rotation the conjugate is the inverse. Lengths are kept, so the distance needs no
    // conversion back.
    const Quat toLocal = glm::conjugate(rotation);
    origin = toLocal * (origin - center);
    direction = toLocal * direction;
    std::optional<SurfaceHit> hit;
    if (polyhedron) {
        hit = polyhedron->CastRay(origin, direction, length);
    } else if (radius > 0) {
        hit = CastAtCapsule(origin, direction, halfExtents.y, radius);
    } else {
        hit = CastAtBox(origin, direction, halfExtents);
    }
    if (!hit || !(hit->distance <= length)) return std::nullopt;
    return SurfaceHit{hit->distance, rotation * hit->normal};
}

bool CollisionShape::Overlaps(const CollisionShape& other) const {
    if (isSphere() && !other.polyhedron) return SphereOverlapsBox(*this, other);
    if (other.isSphere() && !polyhedron) return SphereOverlapsBox(other, *this);
    // Swaps the sides so that the convex shape becomes the single piece below. The swap happens at
    // most once, as the other is convex.
    if (!isConvex()) return other.isConvex() && other.Overlaps(*this);

    const ConvexPiece own(*this);
    bool overlaps = false;
    ForEachPiece(other, bounds(), [&](const Piece& piece) {
        if (overlaps) return;
        const auto gap = GapOutsideCores(own.get(), piece);
        // No gap means that the cores themselves meet.
        overlaps = !gap || gap->distance < kTouching;
    });
    return overlaps;
}

std::optional<SurfaceHit> CollisionShape::Sweep(Vec3 direction, float length, const CollisionShape& obstacle) const {
    const Bounds start = bounds();
    const Vec3 motion = direction * length;
    // Covers the whole path, so that triangles met only on the way are visited too.
    const Bounds swept{start.min + glm::min(motion, 0.0f), start.max + glm::max(motion, 0.0f)};

    const ConvexPiece own(*this);
    std::optional<SurfaceHit> nearest;
    ForEachPiece(obstacle, swept, [&](const Piece& piece) {
        const auto hit = SweepPiece(own.get(), direction, length, piece);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    });
    return nearest;
}

std::vector<Vec3> CollisionShape::Triangulate() const {
    std::vector<Vec3> corners =
        polyhedron ? polyhedron->corners() : Polyhedron::HullOf(OutlinePoints(halfExtents, radius));
    for (Vec3& corner : corners) corner = center + rotation * corner;
    return corners;
}

}  // namespace vuror::platform

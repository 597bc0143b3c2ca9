/*
 * Answers ray and sphere queries by searching the collision world in two stages: a cheap test on
 * each box, then the exact test on the shape. The world yields colliders in no set order, so the
 * results are sorted before they are returned. The single-hit and list-returning forms are built
 * on the others.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/CollisionWorld.h"

namespace vuror::platform {
namespace {

/// A quick test against the sphere round the box, which lets a few misses through.
bool PassesNear(const Ray& ray, const Bounds& bounds) {
    // With a unit direction, the cross product's length is the centre's distance from the ray's
    // line. The line runs both ways, so boxes behind the origin pass too and are left to the
    // shape.
    const Vec3 offset = bounds.center() - ray.origin;
    const float reach = Length(bounds.size()) * 0.5f + CollisionShape::kTouching;
    return SqrLength(glm::cross(offset, ray.direction)) <= reach * reach;
}

}  // namespace

std::optional<RayHit> Physics::CastRay(const Ray& ray, float length, LayerMask layers) {
    const std::vector<RayHit> hits = CastRayAll(ray, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::CastRayAll(const Ray& ray, float length, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // Written as a negation so that a NaN length is turned away as well.
    if (unit.direction == kZero || !(length >= 0)) return {};

    std::vector<RayHit> hits;
    Global<CollisionWorld>().Search(
        layers, [&](const Bounds& bounds) { return PassesNear(unit, bounds); },
        [&](Collider& collider, const CollisionShape& shape) {
            const auto hit = shape.CastRay(unit.origin, unit.direction, length);
            if (hit) hits.push_back({collider, unit.PointAt(hit->distance), hit->normal, hit->distance});
        });
    // Equal distances are ordered by instance id, which keeps `CastRay`'s choice among them
    // stable.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->instanceId()); });
    return hits;
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Handle<Collider>> found;
    OverlapSphere(center, radius, layers, found);
    return found;
}

void Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, std::vector<Handle<Collider>>& found) {
    // Cleared before the radius is checked, so a reused list does not keep old results when the
    // radius is negative or NaN.
    found.clear();
    if (!(radius >= 0)) return;

    const CollisionShape sphere = CollisionShape::Sphere(center, radius);
    const Bounds region = sphere.bounds();
    Global<CollisionWorld>().Search(
        layers, [&](const Bounds& bounds) { return bounds.Intersects(region); },
        [&](Collider& collider, const CollisionShape& shape) {
            if (sphere.Overlaps(shape)) found.emplace_back(collider);
        });
    std::ranges::sort(found, {}, [](Handle<Collider> collider) { return collider->instanceId(); });
}

}  // namespace vuror::platform

#pragma once
// Questions about the colliders of the scene. They see the present transforms, find triggers too, and answer in an
// order that is the same in every run.

#include <cmath>
#include <optional>
#include <vector>

#include "platform/physics/Collider.h"

namespace vuror::platform {

class TypeRegistry;

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

class Physics {
public:
    /// The nearest hit. A ray does not hit a collider that it starts inside.
    static std::optional<RayHit> CastRay(const Ray& ray, float length = INFINITY, LayerMask layers = kAllLayers);
    /// One hit for each collider, the nearest first.
    static std::vector<RayHit> CastRayAll(const Ray& ray, float length = INFINITY, LayerMask layers = kAllLayers);

    /// The colliders that reach into the sphere, in the order of their creation.
    static std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);
    /// The same into a list that is used again.
    static void OverlapSphere(Vec3 center, float radius, LayerMask layers, std::vector<Handle<Collider>>& found);
};

/// The colliders, `CharacterController`, `RigidBody`, `RayHit` and `Physics`. After the render types.
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace vuror::platform

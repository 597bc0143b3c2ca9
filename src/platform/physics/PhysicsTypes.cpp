/*
 * Describes the physics classes to the type registry: their names, bases, fields, methods and
 * default arguments. The colliders come first, then the rigid body, then the ray hit and the
 * queries that return it. Each base class is registered ahead of the classes that name it as their
 * base.
 */
#include "platform/base/TypeRegistry.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Mesh.h"

namespace vuror::platform {
namespace {

// Fields given as a getter and a setter are changed through the setter, which matters for the mesh
// collider: its setters drop the polyhedron built from the old values. `bounds` and `isGrounded`
// have a getter alone.
void RegisterColliders(TypeRegistry& types) {
    types.Class<Collider, Component>("Engine.Collider")
        .Field("isTrigger", &Collider::isTrigger, &Collider::SetTrigger)
        .Field("center", &Collider::center, &Collider::SetCenter)
        .Property("bounds", &Collider::bounds)
        .VisibleToScripts();
    types.Class<BoxCollider, Collider>("Engine.BoxCollider")
        .Field("size", &BoxCollider::size, &BoxCollider::SetSize)
        .VisibleToScripts();
    types.Class<SphereCollider, Collider>("Engine.SphereCollider")
        .Field("radius", &SphereCollider::radius, &SphereCollider::SetRadius)
        .VisibleToScripts();
    types.Class<MeshCollider, Collider>("Engine.MeshCollider")
        .Field("mesh", &MeshCollider::mesh, &MeshCollider::SetMesh)
        .Field("convex", &MeshCollider::convex, &MeshCollider::SetConvex)
        .VisibleToScripts();
    // Holds the radius and height once for both capsule types below. Unlike them, it is not marked
    // visible to scripts.
    types.Class<CapsuleVolume, Collider>("Engine.CapsuleVolume")
        .Field("radius", &CapsuleVolume::radius, &CapsuleVolume::SetRadius)
        .Field("height", &CapsuleVolume::height, &CapsuleVolume::SetHeight);
    types.Class<CapsuleCollider, CapsuleVolume>("Engine.CapsuleCollider").VisibleToScripts();
    // `Move` is wrapped to hand back only the `sides` of its result.
    types.Class<CharacterController, CapsuleVolume>("Engine.CharacterController")
        .Field("stepHeight", &CharacterController::stepHeight)
        .Field("maxSlope", &CharacterController::maxSlope)
        .Property("isGrounded", &CharacterController::isGrounded)
        .Method("Move", [](CharacterController& self, Vec3 motion) { return self.Move(motion).sides; })
        .Method("Walk", &CharacterController::Walk)
        .VisibleToScripts();
}

}  // namespace

void RegisterPhysicsTypes(TypeRegistry& types) {
    RegisterColliders(types);
    types.Class<RigidBody, Component>("Engine.RigidBody")
        .Field("continuous", &RigidBody::continuous)
        .Field("kinematic", &RigidBody::kinematic)
        .Field("gravity", &RigidBody::gravity)
        .VisibleToScripts();
    types.Class<RayHit>("Engine.RayHit")
        .Field("collider", &RayHit::collider)
        .Field("point", &RayHit::point)
        .Field("normal", &RayHit::normal)
        .Field("distance", &RayHit::distance);

    // The braces refuse a narrowing conversion, so the mask cannot change its value on the way
    // into the wider integer.
    const Value allLayers = int64_t{kAllLayers};
    const Value endless = std::numeric_limits<double>::infinity();
    // The defaults belong to the last parameters: two for the ray casts, so a ray alone is enough,
    // and one for the sphere. `OverlapSphere` goes through a lambda because it has two overloads,
    // and its bare address would not say which is meant; this picks the one that returns a list.
    types.Class<Physics>("Engine.Physics")
        .StaticMethod("CastRay", &Physics::CastRay, {endless, allLayers})
        .StaticMethod("CastRayAll", &Physics::CastRayAll, {endless, allLayers})
        .StaticMethod(
            "OverlapSphere",
            [](Vec3 center, float radius, LayerMask layers) { return Physics::OverlapSphere(center, radius, layers); },
            {allLayers})
        .VisibleToScripts();
}

}  // namespace vuror::platform

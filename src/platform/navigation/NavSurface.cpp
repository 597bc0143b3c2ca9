/*
 * Walks scene trees for solid colliders and hands their triangles to `BakeNavMesh`. `Bake` wraps
 * the resulting data in a `NavGround`, whose constructor builds the mesh. An enabled surface
 * stands in the list of `NavWorld`, which is told when the surface comes, goes or gets other
 * ground.
 */
#include "platform/navigation/NavSurface.h"

#include <fmt/format.h>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavBaker.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace vuror::platform {
namespace {

// An unknown name throws instead of being skipped, so a misspelt layer cannot quietly change what
// is baked. No names give 0.
LayerMask MaskOf(const std::vector<std::string>& names) {
    LayerMask mask = 0;
    for (const std::string& name : names) {
        if (Layers::Mask(name) == 0) throw std::runtime_error(fmt::format("there is no layer \"{}\"", name));
        mask |= Layers::Mask(name);
    }
    return mask;
}

bool IsScenery(const SceneObject& object) {
    return object.activeSelf() && !object.GetComponent<RigidBody>() && !object.GetComponent<CharacterController>() &&
           !object.GetComponent<NavAgent>() && !object.GetComponent<NavObstacle>();
}

void CollectScenery(const SceneObject& object, LayerMask taken, LayerMask ground, std::vector<NavSource>& sources) {
    // Stops the walk for the whole subtree: colliders below a rigid body or an inactive parent are
    // left out as well.
    if (!IsScenery(object)) return;

    const LayerMask layer = Layers::Mask(object.layer());
    for (Handle<Collider> collider : object.GetComponents<Collider>()) {
        if (!(layer & taken) || !collider->enabled() || collider->isTrigger()) continue;
        if (const CollisionShape* shape = collider->shape()) {
            sources.push_back({shape->Triangulate(), shape->isConvex(), (layer & ground) != 0});
        }
    }
    for (Handle<Transform> child : object.transform().children())
        CollectScenery(child->object(), taken, ground, sources);
}

}  // namespace

NavGround::NavGround(NavMeshData data) : mesh_(std::make_unique<NavMesh>(std::move(data))) {}

// Defined here because `unique_ptr` needs the complete `NavMesh` to delete it.
NavGround::~NavGround() = default;

NavMeshData NavSurface::BakeFrom(std::span<const Handle<SceneObject>> roots) const {
    // An empty list must be turned into all layers by hand here, while the empty list of ignored
    // layers gives 0, whose complement already takes all.
    const LayerMask ground = groundLayers.empty() ? kAllLayers : MaskOf(groundLayers);
    std::vector<NavSource> sources;
    for (Handle<SceneObject> root : roots) CollectScenery(*root, ~MaskOf(ignoredLayers), ground, sources);
    return BakeNavMesh(sources, settings);
}

void NavSurface::Bake() {
    SetGround(MakeAsset<NavGround>(name(), BakeFrom(Scene::Roots())));
}

void NavSurface::SetGround(AssetRef<NavGround> ground) {
    ground_ = std::move(ground);
    // A disabled surface is not in the list, and `OnEnabled` reports whatever ground it holds by
    // then.
    if (isActiveAndEnabled()) Global<NavWorld>().NoteSurfaceChange();
}

void NavSurface::OnEnabled() {
    NavWorld& world = Global<NavWorld>();
    world.surfaces.emplace_back(this);
    world.NoteSurfaceChange();
}

void NavSurface::OnDisabled() {
    NavWorld& world = Global<NavWorld>();
    std::erase(world.surfaces, Handle(*this));
    world.NoteSurfaceChange();
}

}  // namespace vuror::platform

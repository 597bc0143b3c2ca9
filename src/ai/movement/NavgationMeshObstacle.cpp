/*
 * Gathers navigation obstacles into one list and switches, resizes or drops them as a group. Both
 * ways of creating end in `Adopt`, which replaces the list, so only the obstacles adopted last are
 * under control.
 */
#include "ai/movement/NavgationMeshObstacle.h"

#include "platform/navigation/NavObstacle.h"

namespace vuror {
namespace {

constexpr const char* kChildName = "Obstacle";

}  // namespace

void NavgationMeshObstacle::OnCreation() {
    if (!isAutoCreate) return;
    CreateObstacle();
    EnableObstacle(true);
}

void NavgationMeshObstacle::Adopt(SceneObject& obstacle) {
    obstacle.SetLayer(Layers::Find("DynamicObstacle"));
    obstacle_components = obstacle.GetComponentsInChildren<NavObstacle>();
}

void NavgationMeshObstacle::CreateObstacle() {
    Adopt(object());
}

void NavgationMeshObstacle::CreateObstacle(Handle<Transform> root, float radius) {
    Handle<SceneObject> child = object().Find(kChildName);
    if (!child) {
        child = SceneObject::Create(kChildName, root);
        child->AddComponent<NavObstacle>();
    }
    Adopt(*child);
    if (radius > 0) SetObstacleRadius(radius);
}

void NavgationMeshObstacle::EnableObstacle(bool enabled) {
    for (Handle<NavObstacle> obstacle : obstacle_components) {
        // An obstacle can be destroyed while its handle is still listed, so each is tested before
        // use.
        if (!obstacle) continue;
        obstacle->SetEnabled(enabled);
        if (enabled) obstacle->SetCarving(true);
    }
}

void NavgationMeshObstacle::SetObstacleRadius(float radius) {
    for (Handle<NavObstacle> obstacle : obstacle_components) {
        if (obstacle) obstacle->SetRadius(radius);
    }
}

void NavgationMeshObstacle::DestroyObstacle() {
    // Must come before the clearing, which drops the handles needed to switch the obstacles off.
    // Their objects stay in the scene.
    EnableObstacle(false);
    obstacle_components.clear();
}

}  // namespace vuror

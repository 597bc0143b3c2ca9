#pragma once
// Switches the carving obstacles of a piece of scenery or a building. Scenes and templates carry it.

#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class NavObstacle;
}

namespace vuror {

class NavgationMeshObstacle : public Behaviour {
public:
    /// Takes the obstacles on and below its own object.
    void CreateObstacle();
    /// Takes those of its child "Obstacle", or makes such an object under `root`. A radius of 0 leaves theirs alone.
    void CreateObstacle(Handle<Transform> root, float radius);
    void EnableObstacle(bool enabled);
    void SetObstacleRadius(float radius);
    void DestroyObstacle();

    bool isAutoCreate = false;

protected:
    void OnCreation() override;
    void OnDestruction() override { DestroyObstacle(); }

private:
    void Adopt(SceneObject& obstacle);

    std::vector<Handle<NavObstacle>> obstacle_components;
};

}  // namespace vuror

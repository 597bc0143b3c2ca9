#pragma once
// On the camera of the night-exploration scene: drags the hero under the primary pointer while the button is held and,
// at the release, asks the scripts' "NightExplorTool" what to do, with slot indices that the scripts themselves
// compute from pointer positions.

#include <vector>

#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class NightExplorationRay final : public Behaviour {
public:
    using ObjectList = std::vector<Handle<SceneObject>>;

    /// The heroes under the pointer, nearest first; the list is the same one at every search.
    const ObjectList& GetTargetObject(Vec2 pointer);

    Handle<SceneObject> target;
    bool isMouseDrag = false;
    /// Its z is the drag depth.
    Vec3 screenPosition = kZero;
    Vec3 offset = kZero;
    /// The search list as of the last drag frame; none before the first.
    const ObjectList* targetList = nullptr;
    int downIndex = -1;
    int upIndex = -1;
    Handle<Camera> camera;
    ObjectList TargetGameObjList;

private:
    void OnCreation() override;
    void OnFrame() override;

    /// False when the press ends the frame's work.
    bool Press(Vec2 pointer);
    /// False when the release ends the frame's work.
    bool Release(Vec2 pointer);
    void Drag(Vec2 pointer);
};

}  // namespace vuror

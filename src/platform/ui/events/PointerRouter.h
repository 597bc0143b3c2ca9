#pragma once
// The process-wide state behind `InputCamera`: it follows each touch from press to release and delivers its events.
// For the UI package only.

#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {

class Camera;
class ScrollView;

class PointerRouter : public Tracked {
public:
    struct Hit {
        Handle<SceneObject> object;
        Handle<Camera> camera;
    };

    PointerRouter();

    /// The enabled ones, frontmost first.
    std::vector<Handle<Camera>> camerasInOrder() const;
    Hit HitAt(Vec2 screenPoint) const;
    bool IsPressed(const SceneObject& object) const;
    void Select(Handle<SceneObject> object);
    Handle<SceneObject> selected() const;

    bool isLocked = false;
    /// The objects of the enabled input cameras.
    std::vector<Handle<SceneObject>> cameraObjects;
    Handle<Camera> eventCamera;
    Vec2 eventPosition;

private:
    struct Press {
        int finger = 0;
        Hit hit;
        /// The views around the object, innermost first; from the start of a drag only the one that it moves.
        std::vector<Handle<ScrollView>> views;
        Vec2 start;
        Vec2 delivered;
        bool isDragging = false;
        bool mayClick = true;
    };

    void Update();
    void Begin(const Touch& touch);
    void Move(Press& press, Vec2 position);
    void StartDrag(Press& press, Vec2 direction);
    /// A cancelled press neither clicks nor drops.
    void End(Press press, bool isCancelled);
    void UpdateHover();
    void Focus(const Hit& hit, Vec2 position);

    std::vector<Press> presses_;
    Handle<SceneObject> selected_;
    Handle<SceneObject> hovered_;
    Vec2 hoverPosition_;
};

}  // namespace vuror::platform

#pragma once
// Turns touches and the mouse into UI events for the colliders that the camera on its object sees. Its static members
// are process-wide.

#include <optional>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {

class Camera;

class InputCamera : public Behaviour {
public:
    /// While locked no input becomes a UI event. It is a flag, not a count.
    static bool isLocked();
    static void SetLocked(bool locked);

    /// The frontmost camera that has an input camera.
    static Handle<Camera> mainCamera();
    /// The camera of the latest event; the main one before any.
    static Handle<Camera> currentCamera();
    /// The frontmost one that sees the layer.
    static Handle<Camera> CameraFor(int layer);

    static Handle<SceneObject> selectedObject();
    static void Select(Handle<SceneObject> object);
    static bool IsPressed(const SceneObject& object);

    /// The frontmost object at a screen point, by panel depth and then widget depth. Clipped and fully transparent
    /// objects are passed over.
    static Handle<SceneObject> ObjectAt(Vec2 screenPoint);

    /// The screen point of the pointer whose event is being delivered.
    static Vec2 eventPosition();
    /// Where that pointer meets the plane of `space`, in its units.
    static Vec2 EventPositionIn(const Transform& space);
    /// A movement of that pointer that ends where it is now, in the units of `space`.
    static Vec2 EventDeltaIn(const Transform& space, Vec2 pixels);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace vuror::platform

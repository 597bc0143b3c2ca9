#pragma once
// How an element of the head-up display is put over a point of the battle: the battle camera's screen point, scaled
// while the grey screen draws smaller, is unprojected by the UI camera onto the element's plane.

#include <optional>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace vuror::platform {
class Camera;
class Transform;
}  // namespace vuror::platform

namespace vuror {

/// The cameras that head-up elements place themselves with; either may be none.
struct HeadUpCameras {
    Handle<Camera> battle;
    Handle<Camera> ui;

    /// The battle camera of the scene's `BattleCameraMgr` and the UI camera of the camera root, each when it exists.
    void Find();
    bool ready() const { return battle && ui; }
};

/// Moves the element over `anchor` with its local z at 0, and gives the screen point it used.
Vec2 PlaceHeadUp(Transform& element, const HeadUpCameras& cameras, Vec3 anchor);

}  // namespace vuror

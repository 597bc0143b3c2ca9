/*
 * Answers, with physics rays cast through screen points, what a touch lies on.
 */
#include "camera/scenes/SceneTouch.h"

#include "platform/input/Input.h"

namespace vuror::scene_touch {

// A missing camera gives the same empty answer as a miss, so without a UI camera no touch counts
// as on the UI.
std::optional<RayHit> CastThrough(const Handle<Camera>& camera, Vec3 screenPoint, float reach) {
    if (!camera) return std::nullopt;
    return Physics::CastRay(camera->ScreenRay({screenPoint.x, screenPoint.y}), reach);
}

bool TouchBeganOnUi(const Handle<Camera>& uiCamera) {
    bool onUi = false;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began && CastThrough(uiCamera, Vec3(touch.position, 0), kUiReach)) onUi = true;
    }
    return onUi;
}

Vec3 TouchPoint(int index) {
    return Vec3(Input::touches()[index].position, 0);
}

}  // namespace vuror::scene_touch

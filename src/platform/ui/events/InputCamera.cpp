/*
 * Gives static access to the one process-wide `PointerRouter` and converts its event position into
 * the local space of a transform. The state lives in the router, so these methods hold none.
 * Enabling a component merely enters its object in the router's list, where the router looks up
 * the camera when it needs one.
 */
#include "platform/ui/events/InputCamera.h"

#include "platform/render/Camera.h"
#include "platform/ui/events/PointerRouter.h"

namespace vuror::platform {
namespace {

PointerRouter& Router() {
    return Global<PointerRouter>();
}

Vec2 ScreenPointIn(const Transform& space, Vec2 screenPoint) {
    const Handle<Camera> camera = InputCamera::currentCamera();
    if (!camera) return screenPoint;
    // A screen point has no depth, so it borrows that of the space's origin as this camera sees
    // it.
    return space.PointToLocal(camera->ScreenToWorld({screenPoint, camera->WorldToScreen(space.position()).z}));
}

}  // namespace

bool InputCamera::isLocked() {
    return Router().isLocked;
}

void InputCamera::SetLocked(bool locked) {
    Router().isLocked = locked;
}

Handle<Camera> InputCamera::mainCamera() {
    const std::vector<Handle<Camera>> cameras = Router().camerasInOrder();
    return cameras.empty() ? nullptr : cameras.front();
}

Handle<Camera> InputCamera::currentCamera() {
    // The latest event's camera may be gone by now; the main camera then stands in.
    return Router().eventCamera ? Router().eventCamera : mainCamera();
}

Handle<Camera> InputCamera::CameraFor(int layer) {
    for (const Handle<Camera>& camera : Router().camerasInOrder()) {
        if (camera->cullingMask & Layers::Mask(layer)) return camera;
    }
    return nullptr;
}

Handle<SceneObject> InputCamera::selectedObject() {
    return Router().selected();
}

void InputCamera::Select(Handle<SceneObject> object) {
    Router().Select(object);
}

bool InputCamera::IsPressed(const SceneObject& object) {
    return Router().IsPressed(object);
}

Handle<SceneObject> InputCamera::ObjectAt(Vec2 screenPoint) {
    return Router().HitAt(screenPoint).object;
}

Vec2 InputCamera::eventPosition() {
    return Router().eventPosition;
}

Vec2 InputCamera::EventPositionIn(const Transform& space) {
    return ScreenPointIn(space, eventPosition());
}

Vec2 InputCamera::EventDeltaIn(const Transform& space, Vec2 pixels) {
    // Both ends are converted and then subtracted, because the space may be scaled or turned
    // against the screen.
    return EventPositionIn(space) - ScreenPointIn(space, eventPosition() - pixels);
}

void InputCamera::OnEnabled() {
    Router().cameraObjects.emplace_back(object());
}

void InputCamera::OnDisabled() {
    if (PointerRouter* router = ExistingGlobal<PointerRouter>()) {
        std::erase(router->cameraObjects, Handle<SceneObject>(object()));
    }
}

}  // namespace vuror::platform

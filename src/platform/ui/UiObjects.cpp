/*
 * Makes, removes and measures UI objects for callers that hold only handles or a transform. Copies
 * take on the parent's layer, and ScreenRectIn picks its camera by layer.
 */
#include "platform/ui/UiObjects.h"

#include "platform/os/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "platform/ui/events/InputCamera.h"

namespace vuror::platform {

Handle<SceneObject> UiObjects::AddChild(Handle<SceneObject> parent, Handle<SceneObject> source) {
    if (!parent || !source) return nullptr;
    const Handle<SceneObject> child = Instantiate(source, parent->transform());
    // Both handles are tested again, so a parent that is gone once the copy exists also gives
    // null.
    if (!child || !parent) return nullptr;
    child->transform().ResetLocalPose();
    child->SetLayerOfTree(parent->layer());
    return child;
}

void UiObjects::Destroy(Handle<SceneObject> object) {
    if (object) object->SetActive(false);
    // Detaching now keeps the object out of the parent's child count for the rest of the frame.
    if (object) object->transform().SetParent(nullptr);
    platform::Destroy(object);
}

void UiObjects::MakeTouchable(SceneObject& object) {
    const Handle<Widget> widget = object.GetComponent<Widget>();
    if (widget && !object.GetComponent<Collider>()) widget->SetTouchable(true);
}

Rect UiObjects::ScreenRectIn(const Transform& space) {
    const Handle<UiRoot> root = space.object().GetComponentInParent<UiRoot>();
    const Vec3 half{(root ? root->visibleSize() : Vec2{Screen::width(), Screen::height()}) * 0.5f, 0};
    Vec3 low = root ? root->transform().PointToWorld(-half) : -half;
    Vec3 high = root ? root->transform().PointToWorld(half) : half;
    if (const Handle<Camera> camera = InputCamera::CameraFor(space.object().layer())) {
        // The corners are taken at the depth of `space`, because a perspective camera sees more
        // the farther away it looks.
        const float distance = camera->WorldToViewport(space.position()).z;
        low = camera->ViewportToWorld({0, 0, distance});
        high = camera->ViewportToWorld({1, 1, distance});
    }
    low = space.PointToLocal(low);
    high = space.PointToLocal(high);
    // A mirrored space can swap the corners: x from 3 to -5 becomes x -5 with width 8.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

}  // namespace vuror::platform

#pragma once
// The interface of components that take UI events. The input camera calls every enabled one on the object whose
// collider the pointer met. A component without it still hears of a click if it has registered a method "OnClick".

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace vuror::platform {

class SceneObject;

class PointerHandler {
public:
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(bool /*isPressed*/) {}
    /// After the release, if the pointer is still over the object and has not scrolled or dragged anything.
    virtual void OnClick() {}
    /// A press selects the object under it, or nothing.
    virtual void OnSelect(bool /*isSelected*/) {}

    /// Asked as a drag starts. Unless a handler claims it, the drag also moves the scroll view around the object.
    virtual bool ClaimsDrag() const { return false; }
    virtual void OnDragStart() {}
    /// In pixels.
    virtual void OnDrag(Vec2 /*delta*/) {}
    /// Before the release.
    virtual void OnDragEnd() {}
    /// Another object's drag ended over this one.
    virtual void OnDrop(Handle<SceneObject> /*dragged*/) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace vuror::platform

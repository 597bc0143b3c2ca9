#pragma once
// Passes the UI events of its object on to callbacks, each of which gets the object first. To replace a handler, clear
// the event and add the new one.

#include "platform/base/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/events/PointerHandler.h"

namespace vuror::platform {

class EventListener : public Behaviour, public PointerHandler {
public:
    /// The object's listener, which is added if it has none.
    static Handle<EventListener> Of(SceneObject& object) { return object.GetOrAddComponent<EventListener>(); }

    /// Not raised while the object has a disabled button.
    Event<Handle<SceneObject>> clicked;
    Event<Handle<SceneObject>, bool> pressed;
    Event<Handle<SceneObject>, bool> hovered;
    Event<Handle<SceneObject>, Vec2> dragged;
    Event<Handle<SceneObject>> dragEnded;
    /// With the object that was dropped on this one.
    Event<Handle<SceneObject>, Handle<SceneObject>> dropped;

private:
    void OnClick() override;
    void OnPress(bool isPressed) override { pressed(object(), isPressed); }
    void OnHover(bool isOver) override { hovered(object(), isOver); }
    void OnDrag(Vec2 delta) override { dragged(object(), delta); }
    void OnDragEnd() override { dragEnded(object()); }
    void OnDrop(Handle<SceneObject> other) override { dropped(object(), other); }
};

}  // namespace vuror::platform

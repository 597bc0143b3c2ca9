#pragma once
// The UI's ways of making, removing and measuring objects.

#include <optional>

#include "platform/scene/SceneObject.h"

namespace vuror::platform {

class UiObjects {
public:
    /// The name of the layer that widgets live on.
    static constexpr std::string_view kLayerName = "UI";

    /// A copy of `source` as the parent's last child, with the identity for a local pose and on the parent's layer.
    /// Null when either is missing.
    static Handle<SceneObject> AddChild(Handle<SceneObject> parent, Handle<SceneObject> source);
    /// Takes the object from its parent at once and destroys it at the end of the frame.
    static void Destroy(Handle<SceneObject> object);

    /// Makes the object's widget touchable, unless the object has a collider already.
    static void MakeTouchable(SceneObject& object);
    /// What the UI camera of the object's layer sees, in the space of `space`.
    static Rect ScreenRectIn(const Transform& space);
};

}  // namespace vuror::platform

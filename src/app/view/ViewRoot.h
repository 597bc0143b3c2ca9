#pragma once
// Publishes the parent of all views and the UI cameras. It sits on the UI root, which survives scene loads.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/ui/layout/ChildLayout.h"

namespace vuror::platform {
class Camera;
class UiRoot;
}  // namespace vuror::platform

namespace vuror {

class ViewRoot final : public Behaviour {
public:
    static inline Handle<ViewRoot> Instance;

    Handle<SceneObject> go;
    /// The parent of every view.
    Handle<SceneObject> root;
    Handle<UiRoot> ui_root;
    Handle<Camera> uiCamera;
    Handle<Camera> uiEffectCamera;

private:
    void OnCreation() override {
        Instance = this;
        // Static views must outlast a change of scene.
        Scene::KeepAcrossLoads(object());
    }
};

/// The table layout under a second name, which templates use.
class UITableReverse final : public TableLayout {};

}  // namespace vuror

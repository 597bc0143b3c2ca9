#pragma once
// A window as the view manager and the registries see it. They share its ownership; only its scene object comes and
// goes.

#include <memory>
#include <string>

#include "app/view/WindowCfg.h"
#include "platform/scene/SceneObject.h"

namespace vuror {

class IView : public Tracked, public std::enable_shared_from_this<IView> {
public:
    virtual const std::string& viewName() const = 0;
    /// Null while it is not loaded.
    virtual Handle<SceneObject> gameObject() const = 0;
    /// Adopts an object, unless it has one.
    virtual void SetGameObject(Handle<SceneObject> object) = 0;
    virtual Handle<Transform> transform() const = 0;
    virtual WindowCfg& winCfg() const = 0;

    /// Closes it and destroys its object at once, whatever its settings say.
    virtual void ForceCloseView() = 0;
    virtual void CloseView() = 0;
    /// A view that is in sight is only refreshed.
    virtual void OpenView(ValueList params = {}) = 0;
    /// Loads and refreshes it, and leaves it hidden.
    virtual void PreloadView() = 0;
    virtual void Update() = 0;

    // It comes into sight, and goes out of sight.
    virtual void RegisterUpdateHandlerWrapper() = 0;
    virtual void CancelUpdateHandlerWrapper() = 0;
    // A pop-up has opened above it, or closed.
    virtual void NotifyOpen() = 0;
    virtual void NotifyClose() = 0;

    std::shared_ptr<void> Share() override { return shared_from_this(); }
};

using ViewRef = std::shared_ptr<IView>;

}  // namespace vuror

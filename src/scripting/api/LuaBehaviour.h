#pragma once
// Ties an object to a script module: it publishes the object in the module's table ("gameObject", "transform",
// "allGo", "parentID"), and calls the module's "Awake", "Start", "OnClick" and "OnDestroy" through the view dispatcher.

#include <string>
#include <vector>

#include "core/facade/Base.h"
#include "platform/ui/events/PointerHandler.h"

namespace vuror {

class LuaBehaviour final : public Base, public PointerHandler {
public:
    /// Keeps a function that was hooked to an object below this one.
    void AddFunc(const ScriptFunctionRef& luafunc);
    /// Lets go of those functions at the end of the frame.
    void ClearClick();

    std::string luaModelName;

private:
    void OnCreation() override;
    void OnFirstFrame() override;
    void OnClick() override;
    void OnDestruction() override;
    void Publish();

    std::vector<ScriptFunctionRef> buttons;
};

}  // namespace vuror

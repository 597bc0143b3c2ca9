#pragma once
// The script runtime's place in the scene: the scripts' routines run on this component and their looper sits on its
// object. The start scene holds one, on an object that outlives the Lua host.

#include <vector>

#include "core/facade/Manager.h"
#include "scripting/ScriptPanel.h"

namespace vuror {

class LuaPanelManager : public Manager {
public:
    /// The published component, else the first in the scene, else null.
    static Handle<LuaPanelManager> Instance();

    /// Nothing happens without a state or a component.
    static void LoadPanelScripts(ScriptState* newL);
    static void InitPanelScripts();

    /// Set in the scene.
    std::vector<Handle<ScriptPanel>> luaPanel;

protected:
    void OnCreation() override;
    void OnDestruction() override;
};

}  // namespace vuror

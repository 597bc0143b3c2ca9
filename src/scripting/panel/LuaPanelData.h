#pragma once
// One panel of the scripted panel loader, with the script calls that wait for it. `LuaPanelManager` keeps the records;
// the panel's objects belong to the scene. A record whose load has failed is not loaded again.

#include <memory>
#include <string>
#include <vector>

#include "scripting/panel/LuaPanel.h"

namespace vuror::platform {
class Atlas;
class BitmapFont;
}  // namespace vuror::platform

namespace vuror {

class LuaPanelData : public Tracked, public std::enable_shared_from_this<LuaPanelData> {
public:
    struct ScriptCall {
        std::string luaFunctionName;
        ValueList paramObjs;
    };

    explicit LuaPanelData(const std::string& name) : panelName(name), path(name) {}

    /// Calls the script function "module.function" when there is one; any other name calls nothing and logs nothing.
    static void CallByName(const std::string& dottedName, const ValueList& arguments);

    void SetCallFunctionAndParams(ScriptCall call) { pendingCalls_.push_back(std::move(call)); }
    /// Makes the waiting calls, in their order, once the panel is loaded. It does not change what is visible.
    void Show();
    /// Asks the provider, places the panel under "UIRoot/Camera", starts its script and shows it.
    Routine LoadPanel();
    void UnloadLuaScript();
    /// Adds the atlases and bitmap fonts that the tree's widgets use to the two lists.
    void CollectAtlasInChildren(const Transform& tf);

    std::shared_ptr<void> Share() override { return shared_from_this(); }

    std::string panelName;
    /// What the provider is asked for.
    std::string path;
    /// It was asked for without being opened; cleared when it is shown.
    bool onlyInstantiate = false;
    bool showLoadAnimation = true;
    bool downloading = false;
    bool completed = false;
    Handle<SceneObject> root;
    Handle<LuaPanel> luaPanel;
    std::vector<Handle<Atlas>> allAtlas;
    std::vector<Handle<BitmapFont>> allFonts;

private:
    void InitLuaScript();

    std::vector<ScriptCall> pendingCalls_;
};

}  // namespace vuror

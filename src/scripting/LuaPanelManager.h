#pragma once
// The script runtime's place in the scene: the scripts' routines run on this component and their looper sits on its
// object. The start scene holds one, on an object that outlives the Lua host.
//
// It is also a loader of scripted panels, atlases, fonts and textures by name, through `PanelHooks`. The client's own
// screens do not use the loader: they are views.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/facade/Manager.h"
#include "scripting/panel/AtlasDownloadInfo.h"
#include "scripting/panel/LuaPanelData.h"

namespace vuror::platform {
class Texture;
}

namespace vuror {

class LuaPanelManager : public Manager {
public:
    using OptionalCall = std::optional<LuaPanelData::ScriptCall>;

    /// The atlas name that stands for `cachedFont`.
    static constexpr std::string_view cachedFontName{};

    /// The published component, else the first in the scene, else null.
    static Handle<LuaPanelManager> Instance();
    /// Nothing happens without a state or a component.
    static void LoadPanelScripts(ScriptState* newL);
    static void InitPanelScripts();
    void RemoveNullPadBase();

    /// Loads the panel if it is new, and makes the call of its script once it is there.
    static void Open(const std::string& panelName, OptionalCall call = {});
    /// The same without the loading hook.
    static void InitPanel(const std::string& panelName, OptionalCall call = {});
    Routine LoadMainUI(std::string panelName, Delegate<void(LuaPanelData&)> completed, bool onlyInstantiate);

    template <class T>
    Routine LoadAtlas(std::string atlasName, Delegate<void(Handle<T>)> completed) {
        AtlasDownloadInfo::Completed typed;
        if (completed) typed = [completed](Handle<Object> loaded) { completed(loaded.As<T>()); };
        return LoadByName(std::move(atlasName), &TypeOf<T>(), std::move(typed));
    }
    Routine LoadTexture2D(std::string atlasName, Delegate<void(Handle<Texture>)> completed);
    /// Null when it has never been asked for.
    std::shared_ptr<AtlasDownloadInfo> GetAtlas(std::string_view atlasName) const {
        return cachedAtlasDownloadInfo.ValueOr(atlasName);
    }

    void UnloadResources();
    /// Stops every routine on this component, forgets the panels and starts the scripts afresh.
    void UnLoadScripts();
    void UnLoadAllcachedAtlas();
    /// The records need no tidying, and this loader reports no script memory.
    void ClearPanelInfos() {}
    void ShowLuaGCCount() {}

    // Set in the scene.
    std::vector<Handle<LuaPanel>> luaPanel;
    /// `Open` and `InitPanel` load nothing, and make their calls at once.
    bool disableDynamicLoadAtlas = false;
    Handle<BitmapFont> cachedFont;

protected:
    void OnCreation() override;
    void OnDestruction() override;

private:
    void OpenOrLoad(const std::string& panelName, OptionalCall call, bool onlyInstantiate);
    Routine LoadByName(std::string atlasName, const TypeInfo* kind, AtlasDownloadInfo::Completed completed);

    OrderedMap<std::string, std::shared_ptr<LuaPanelData>> cachedPanel;
    OrderedMap<std::string, std::shared_ptr<AtlasDownloadInfo>> cachedAtlasDownloadInfo;
};

}  // namespace vuror

/*
 * Connects scene panels with the script state, and loads scripted panels and atlases by name.
 * Panels and atlases each have a cache of shared records; the first request for a name creates its
 * record and later ones reuse it. The loads run as routines on this component, so stopping its
 * routines stops them too. UnLoadScripts empties the panel cache and then has the Lua host start
 * again.
 */
#include "scripting/LuaPanelManager.h"

#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/BitmapFont.h"
#include "scripting/LuaBindingManager.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

Handle<LuaPanelManager> instance;

/// A copy, since a panel's hook may change the list.
std::vector<Handle<LuaPanel>> ListedPanels() {
    const Handle<LuaPanelManager> manager = LuaPanelManager::Instance();
    return manager ? manager->luaPanel : std::vector<Handle<LuaPanel>>();
}

}  // namespace

Handle<LuaPanelManager> LuaPanelManager::Instance() {
    // The search runs when nothing is published or the published component no longer exists; its
    // result is kept for later calls.
    if (!instance) instance = Scene::FindFirst<LuaPanelManager>();
    return instance;
}

void LuaPanelManager::LoadPanelScripts(ScriptState* newL) {
    if (!newL) return;
    for (const Handle<LuaPanel> panel : ListedPanels()) {
        // A panel may have been destroyed since the list was copied, perhaps by the hook of the
        // one before it.
        if (panel) panel->LoadScript(*newL);
    }
}

void LuaPanelManager::InitPanelScripts() {
    for (const Handle<LuaPanel> panel : ListedPanels()) {
        if (panel) panel->InitScript();
    }
}

void LuaPanelManager::RemoveNullPadBase() {
    std::erase_if(luaPanel, [](Handle<LuaPanel> panel) { return !panel; });
}

void LuaPanelManager::Open(const std::string& panelName, OptionalCall call) {
    if (!Instance()->disableDynamicLoadAtlas) {
        PanelHooks::Instance().showLoadAnimation(panelName);
        Instance()->OpenOrLoad(panelName, std::move(call), false);
    } else if (call) {
        // The function is addressed through the panel's table: "Shop" and "Refresh" call
        // "Shop.Refresh".
        LuaPanelData::CallByName(panelName + "." + call->luaFunctionName, call->paramObjs);
    } else if (LuaPanel* panel = Cast<LuaPanel>(Util::GetVariable(panelName + ".luaPanel").object())) {
        panel->Show(true);
    }
}

void LuaPanelManager::InitPanel(const std::string& panelName, OptionalCall call) {
    if (!Instance()->disableDynamicLoadAtlas) return Instance()->OpenOrLoad(panelName, std::move(call), true);
    // With loading turned off and no call to make there is nothing to do; unlike Open, this does
    // not show the panel.
    if (call) Open(panelName, std::move(call));
}

void LuaPanelManager::OpenOrLoad(const std::string& panelName, OptionalCall call, bool onlyInstantiate) {
    // Filed before the load starts, since the panel's script may open the panel again.
    const bool isNew = cachedPanel.Add(panelName, std::make_shared<LuaPanelData>(panelName));
    // Held locally, so the record survives if the cache is emptied while the panel shows or starts
    // to load.
    const std::shared_ptr<LuaPanelData> panel = cachedPanel[panelName];
    // Once set by either kind of request the flag stays set here, whereas LoadMainUI overwrites
    // it.
    panel->onlyInstantiate |= onlyInstantiate;
    // Stored before both Show and LoadPanel, so the call is in place whichever path follows.
    if (call) panel->SetCallFunctionAndParams(std::move(*call));
    if (!isNew) return panel->Show();
    StartRoutine(panel->LoadPanel());
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the delegate is taken by value
Routine LuaPanelManager::LoadMainUI(std::string panelName, Delegate<void(LuaPanelData&)> completed,
                                    bool onlyInstantiate) {
    const bool isNew = cachedPanel.Add(panelName, std::make_shared<LuaPanelData>(panelName));
    const std::shared_ptr<LuaPanelData> panel = cachedPanel[panelName];
    panel->onlyInstantiate = onlyInstantiate;
    if (isNew) {
        panel->showLoadAnimation = false;
        co_await StartRoutine(panel->LoadPanel());
    } else {
        try {
            panel->Show();
        } catch (const std::exception& error) {
            // A failure to show a known panel is logged here, so that the callback below still
            // runs.
            Log::Error(error.what());
        }
    }
    completed(*panel);
}

Routine LuaPanelManager::LoadTexture2D(std::string atlasName, Delegate<void(Handle<Texture>)> completed) {
    return LoadAtlas<Texture>(std::move(atlasName), std::move(completed));
}

Routine LuaPanelManager::LoadByName(std::string atlasName, const TypeInfo* kind,
                                    AtlasDownloadInfo::Completed completed) {
    if (!GetAtlas(atlasName)) cachedAtlasDownloadInfo.Add(atlasName, std::make_shared<AtlasDownloadInfo>(atlasName));
    // The routine shares ownership of the record, which therefore lasts through the wait even if
    // the cache is emptied.
    const std::shared_ptr<AtlasDownloadInfo> record = GetAtlas(atlasName);
    // Under the font's name the record is given the scene's font before the request is made,
    // except when a texture is asked for.
    if (atlasName == cachedFontName && cachedFont && kind != &TypeOf<Texture>()) record->Provide(cachedFont);
    co_await StartRoutine(record->Request(this, kind, completed));
}

void LuaPanelManager::UnloadResources() {
    UnLoadScripts();
    UnLoadAllcachedAtlas();
}

void LuaPanelManager::UnLoadScripts() {
    StopAllRoutines();
    // The cache is emptied before the loop, so a script that opens a panel while being unloaded
    // files it in a new map and leaves the one being walked alone. The old state is still open at
    // this point; load_script closes it afterwards.
    for (const auto& [name, panel] : std::exchange(cachedPanel, {})) panel->UnloadLuaScript();
    if (const auto host = LuaBindingManager::Instance()) host->load_script();
}

void LuaPanelManager::UnLoadAllcachedAtlas() {
    for (const auto& [name, record] : std::exchange(cachedAtlasDownloadInfo, {})) {
        // The font is set in the scene and not loaded through its record, so that record is
        // forgotten without being unloaded.
        if (name != cachedFontName) record->Unload();
    }
}

void LuaPanelManager::OnCreation() {
    instance = this;
    PanelHooks::Instance().InstallDefaults();
}

void LuaPanelManager::OnDestruction() {
    StopAllRoutines();
    cachedPanel.clear();
    cachedAtlasDownloadInfo.clear();
    // Another component may have published itself since, and must stay published when this one
    // goes.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace vuror

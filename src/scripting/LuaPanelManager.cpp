#include "scripting/LuaPanelManager.h"

#include "platform/scene/Scene.h"

namespace vuror {
namespace {

Handle<LuaPanelManager> instance;

/// A copy, since a panel's hook may change the list.
std::vector<Handle<ScriptPanel>> ListedPanels() {
    const Handle<LuaPanelManager> manager = LuaPanelManager::Instance();
    return manager ? manager->luaPanel : std::vector<Handle<ScriptPanel>>();
}

}  // namespace

Handle<LuaPanelManager> LuaPanelManager::Instance() {
    if (!instance) instance = Scene::FindFirst<LuaPanelManager>();
    return instance;
}

void LuaPanelManager::LoadPanelScripts(ScriptState* newL) {
    if (!newL) return;
    for (const Handle<ScriptPanel> panel : ListedPanels()) {
        if (panel) panel->LoadScript(*newL);
    }
}

void LuaPanelManager::InitPanelScripts() {
    for (const Handle<ScriptPanel> panel : ListedPanels()) {
        if (panel) panel->InitScript();
    }
}

void LuaPanelManager::OnCreation() {
    instance = this;
}

void LuaPanelManager::OnDestruction() {
    StopAllRoutines();
    if (instance.get() == this) instance = nullptr;
}

}  // namespace vuror

/*
 * Takes a panel from the provider's answer to a running script. LoadPanel waits for the answer,
 * places the root, starts the script and marks the record completed. Show then sends the script
 * calls that were queued in the meantime. The completed and downloading flags keep a second load
 * from starting beside the first or after it.
 */
#include "scripting/panel/LuaPanelData.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/BitmapFont.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "scripting/LuaManager.h"
#include "scripting/panel/PanelHooks.h"

namespace vuror {
namespace {

template <class T>
bool AddIfNew(std::vector<Handle<T>>& list, Handle<T> entry) {
    // A null entry or one already listed changes nothing and gives false.
    if (!entry || std::ranges::count(list, entry) > 0) return false;
    list.push_back(entry);
    return true;
}

}  // namespace

void LuaPanelData::CallByName(const std::string& dottedName, const ValueList& arguments) {
    // When no script manager is running, the call is dropped.
    if (const Handle<LuaManager> scripts = LuaManager::Running()) scripts->CallFunction(dottedName, arguments);
}

void LuaPanelData::Show() {
    // Calls made too early stay queued, and LoadPanel comes back here once the panel is ready.
    if (!completed || !luaPanel) return;
    // A script call may close the panel, so the record is held and the module name copied before
    // the first one.
    const std::shared_ptr<void> self = Share();
    const std::string module = luaPanel->luaModelName;
    onlyInstantiate = false;
    // Taken out first: a call may open its own panel again.
    for (const ScriptCall& call : std::exchange(pendingCalls_, {})) {
        CallByName(module + "." + call.luaFunctionName, call.paramObjs);
    }
}

Routine LuaPanelData::LoadPanel() {
    if (completed || downloading) co_return;
    const Handle<SceneObject> camera = Scene::Find("UIRoot/Camera");
    // This check comes before downloading is set, so a missing camera leaves the record free for
    // another attempt.
    if (!camera) co_return Log::Error("cannot find UIRoot/Camera");

    downloading = true;
    if (showLoadAnimation) PanelHooks::Instance().ShowLoading(true);
    const std::shared_ptr<AssetBundleInfo> abinfo = PanelHooks::Instance().GetUIAssetBundle(path);
    while (abinfo && !abinfo->IsDone) co_await NextFrame{};
    // From here on an early return leaves downloading true, and the test at the top turns later
    // loads away.
    if (!abinfo || !abinfo->objInst) co_return Log::Error("abinfo.objInst is null  assetBundle path is " + path);

    // A failure from here on ends the load, and the record stays downloading; whoever waits for it goes on.
    try {
        // The answer may be the panel component or the object that carries it; either way both
        // handles are filled from it.
        luaPanel = abinfo->objInst.As<LuaPanel>();
        root = luaPanel ? Handle(luaPanel->object()) : abinfo->objInst.As<SceneObject>();
        if (!luaPanel) luaPanel = root->GetComponent<LuaPanel>();
        // The root keeps its own scale and position, and its turn in the world.
        Transform& placed = root->transform();
        // Reparenting with the world pose kept recalculates the local values, so they are read
        // before and written back after. Under a parent scaled by 2, a world scale of 1 would
        // otherwise become a local 0.5.
        const Vec3 scale = placed.localScale();
        const Vec3 position = placed.localPosition();
        placed.SetParent(camera->transform(), Keep::WorldPose);
        placed.SetLocalScale(scale);
        placed.SetLocalPosition(position);
        InitLuaScript();

        downloading = false;
        // Must be set before Show, which returns at once for a panel that is not completed.
        completed = true;
        Show();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

void LuaPanelData::InitLuaScript() {
    if (!luaPanel) return Log::Error("LuaPanelManager:InitLuaScript luaPanel is null.");
    // The script is loaded before InitScript runs. Without a script manager only the second step
    // happens.
    if (const Handle<LuaManager> scripts = LuaManager::Running()) luaPanel->LoadScript(*scripts->state());
    luaPanel->InitScript();
}

void LuaPanelData::UnloadLuaScript() {
    if (luaPanel) luaPanel->OnUnload();
}

void LuaPanelData::CollectAtlasInChildren(const Transform& tf) {
    // Hidden widgets count too. The lists are not cleared, so a further call only adds what is
    // new.
    for (Handle<SceneObject> node : tf.object().Tree(Search::IncludeInactive)) {
        const Handle<Sprite> sprite = node->GetComponent<Sprite>();
        if (sprite && AddIfNew(allAtlas, sprite->atlas())) continue;
        if (const Handle<Label> label = node->GetComponent<Label>()) AddIfNew(allFonts, label->bitmapFont());
    }
}

}  // namespace vuror

/*
 * Ties a scene object to the script module named by `luaModelName`. Creation publishes the object,
 * its transform, its panel's objects and a new page id under that name, then calls "Awake"; later
 * events call "Start", "OnClick" and "OnDestroy". Script functions given to `AddFunc` are held in
 * `buttons` until `ClearClick` lets them go.
 */
#include "scripting/api/LuaBehaviour.h"

#include "platform/base/Log.h"
#include "platform/base/ValueConversion.h"
#include "platform/script/ScriptState.h"
#include "scripting/LuaBindingManager.h"
#include "scripting/LuaPanelManager.h"
#include "scripting/Util.h"
#include "ui/widget/ObjectsHelper.h"

namespace vuror {
namespace {

// The routine owns the functions while it waits, so a handler that clears the list during its own
// call is still held until the frame ends.
Routine HoldUntilFrameEnd([[maybe_unused]] std::vector<ScriptFunctionRef> functions) {
    co_await EndOfFrame{};
}

}  // namespace

void LuaBehaviour::OnCreation() {
    if (!LuaBindingManager::Instance()) return Log::Info("还没有启动lua环境!!");
    try {
        Publish();
    } catch (const std::exception& error) {
        Log::Error("Error :  {} {}\n{}", name(), luaModelName, error.what());
    }
    // Reached even when `Publish` has thrown, so "Awake" may find some of the fields unset.
    Util::CallViewFunc(luaModelName, "Awake", {&object()});
}

void LuaBehaviour::Publish() {
    ScriptState* state = LuaBindingManager::Instance()->getLuaState();
    if (!state) throw std::runtime_error("the scripts are not running");
    state->Set(luaModelName + ".gameObject", &object());
    state->Set(luaModelName + ".transform", &transform());
    if (const auto panel = object().GetComponent<LuaPanel>()) {
        state->Set(luaModelName + ".allGo", ToValue(panel->sceneObjects()));
    }
    const std::string pageId = ObjectsHelper::SpawnPageID();
    ObjectsHelper::SetPageID(pageId, object());
    state->Set(luaModelName + ".parentID", pageId);
}

void LuaBehaviour::OnFirstFrame() {
    Util::CallViewFunc(luaModelName, "Start");
}

void LuaBehaviour::OnClick() {
    Util::CallViewFunc(luaModelName, "OnClick");
}

void LuaBehaviour::OnDestruction() {
    RunGuarded("OnDestroy", this, [this] { Util::CallViewFunc(luaModelName, "OnDestroy"); });
    // Comes after the script's "OnDestroy", so the functions are still held while that runs.
    ClearClick();
}

void LuaBehaviour::AddFunc(const ScriptFunctionRef& luafunc) {
    if (luafunc) buttons.push_back(luafunc);
}

void LuaBehaviour::ClearClick() {
    std::vector<ScriptFunctionRef> released = std::exchange(buttons, {});
    // An empty list needs no host. Without a host, the functions are released as soon as this
    // method returns.
    const Handle<LuaPanelManager> host = released.empty() ? nullptr : LuaPanelManager::Instance();
    if (host) host->StartRoutine(HoldUntilFrameEnd(std::move(released)));
}

}  // namespace vuror

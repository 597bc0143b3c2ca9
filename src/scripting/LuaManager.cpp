/*
 * Gives the rest of the client one object for starting, calling and closing the scripts. It keeps
 * no script state of its own: each operation asks the host for the current one, and gives an empty
 * result when there is none. View and control calls go to the host's dispatchers instead of a
 * function looked up by name.
 */
#include "scripting/LuaManager.h"

#include "core/log/ClientLogger.h"
#include "platform/base/Log.h"
#include "platform/script/ScriptState.h"
#include "resource/AssetLoader.h"
#include "scripting/LuaBindingManager.h"

namespace vuror {
namespace {

Handle<LuaManager> running;

}  // namespace

Handle<LuaManager> LuaManager::Running() {
    return running;
}

LuaManager::LuaManager() : lbm_(std::make_shared<LuaBindingManager>()) {}

// Not in the destruction hook: the hooks of the other managers, which may come later, still call the scripts.
LuaManager::~LuaManager() {
    lbm_->CloseState();
}

void LuaManager::OnCreation() {
    AssetLoader::Instance().collectScriptGarbage = {this, &LuaManager::LuaGC};
    InitStart();
}

void LuaManager::InitStart() {
    ClientLogger::Info("====> LuaManager.InitStart !!");
}

void LuaManager::StartLua(Callback finishCallback) {
    Log::Info("StartLua ...");
    // Set before Create, because the scripts already run inside that call and code they reach may
    // ask for Running.
    running = this;
    lbm_->Create(std::move(finishCallback));
}

void LuaManager::Close() {
    lbm_->Destroy();
    // Cleared after Destroy, so Running still answers while the scripts shut down. The comparison
    // leaves the entry alone if another manager has started since.
    if (running.get() == this) running = nullptr;
}

ScriptResults LuaManager::DoFile(std::string_view filename) {
    return state() ? state()->DoFile(filename) : std::nullopt;
}

ScriptResults LuaManager::DoString(std::string_view str) {
    return state() ? state()->DoString(str, "LuaState.DoString") : std::nullopt;
}

ScriptResults LuaManager::CallFunction(std::string_view funcName, ScriptArguments args) {
    return state() ? state()->Call(funcName, args) : std::nullopt;
}

ScriptResults LuaManager::CallFunctionT(std::string_view module, std::string_view func, ScriptArguments args) {
    const ScriptTableRef table = GetTable(module);
    if (!table || table->length() == 0) DoFile(module);
    // "Shop" and "Open" call "Shop.Open". If running the module's file throws, this call is not
    // made.
    return CallFunction(fmt::format("{}.{}", module, func), args);
}

void LuaManager::CallViewFunc(std::string_view module, std::string_view func, ScriptArguments args) {
    lbm_->CallViewFunc(module, func, args);
}

void LuaManager::CallControlFunc(std::string_view module, std::string_view func, ScriptArguments args) {
    lbm_->CallControlFunc(module, func, args);
}

Value LuaManager::GetVariable(std::string_view varName) const {
    if (!state()) return {};
    // Cuts at the second dot. In "A.B.C" the first is at 1 and the next at 3, which leaves "A.B".
    // Without any dot npos + 1 wraps to 0, the second search finds nothing either, and the whole
    // name is kept.
    const size_t secondDot = varName.find('.', varName.find('.') + 1);
    return state()->Get(varName.substr(0, secondDot));
}

ScriptTableRef LuaManager::GetTable(std::string_view module) const {
    return state() ? state()->FindTable(module) : nullptr;
}

ScriptTableRef LuaManager::CreateNewTable() {
    return state() ? state()->NewTable() : nullptr;
}

void LuaManager::LuaGC() {
    if (state()) state()->CollectGarbage();
}

// Ask again after a call into the scripts instead of keeping the pointer, since a reload replaces
// the state.
ScriptState* LuaManager::state() const {
    return lbm_->getLuaState();
}

}  // namespace vuror

/*
 * Runs one script state from start to shutdown and offers the calls that compiled code makes into
 * it. A start goes from Create to load_script, which closes the former state, installs a fresh
 * loader and passes it StartState as continuation. StartState makes the state, runs the entry
 * file, the folder scripts and the entry function, then ties the state to the frame loop and calls
 * back. The dispatchers found after the entry function serve CallViewFunc and CallControlFunc,
 * while CallLuaFunction goes through the published host and its cache of functions. CloseState
 * drops these references before it closes the state they came from.
 */
#include "scripting/LuaBindingManager.h"

#include <algorithm>

#include "core/log/ClientLogger.h"
#include "core/util/FileUtils.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/base/TypeRegistry.h"
#include "platform/os/Files.h"
#include "platform/script/ByteBuffer.h"
#include "platform/script/ScriptLooper.h"
#include "platform/script/ScriptRoutines.h"
#include "scripting/LuaHelper.h"
#include "scripting/LuaLoader.h"
#include "scripting/LuaPanelManager.h"
#include "scripting/LuaTimerManager.h"
#include "scripting/ScriptListeners.h"

namespace vuror {
namespace {

constexpr const char* kScriptExtension = ".lua";

// Shares ownership, so the published host outlives the manager that made it. Destroy does not
// clear it; a caller of Instance therefore has to check IsInit as well as null.
struct Published {
    std::shared_ptr<LuaBindingManager> host;
};

// Rebuilds the index that LuaLoader::ReadFile falls back on for loose scripts. Clearing it first
// drops the paths of files that have gone since the last start.
void IndexLooseScripts() {
    FileUtils::modulePath().clear();
    for (const char* folder : LuaBindingManager::luaFilterFolder) {
        // The root has no slash at its end and the folder brings its own: "<root>/Lua" and
        // "/Game/" give "<root>/Lua/Game/".
        const std::string path = LuaLoader::looseRoot() + folder;
        if (FolderExists(path)) FileUtils::RecordDirectory(path, kScriptExtension);
    }
}

// Without a dispatcher the call is dropped silently, as happens before InitLua has found one and
// after CloseState. The reference is taken by value, so it still holds the function if the script
// closes the state during the call.
void Dispatch(const ScriptFunctionRef dispatcher, std::string_view moduleName, std::string_view func,
              ScriptArguments args) {
    if (dispatcher) dispatcher->Call(LuaBindingManager::ResetArgs(moduleName, func, args));
}

/// One failing script must not keep the others of its folder from loading. From a bundle only script errors are caught;
/// loose files are for development, where any failure is only reported.
template <class Caught = ScriptError>
void RunFolderScript(ScriptState& state, std::string_view file) {
    try {
        state.DoFile(file);
    } catch (const Caught& error) {
        ClientLogger::Error(file);
        ClientLogger::Error(error.what());
    }
}

}  // namespace

std::shared_ptr<LuaBindingManager> LuaBindingManager::Instance() {
    return Global<Published>().host;
}

ScriptResults LuaBindingManager::CallLuaFunction(std::string_view funcName, ScriptArguments args) {
    const std::shared_ptr<LuaBindingManager> host = Instance();
    if (!host) return std::nullopt;
    // A published host may have been closed, and then has no state to call into.
    if (!host->IsInit()) {
        ClientLogger::Info("LuaBindingManager  123123  False");
        return std::nullopt;
    }
    try {
        // A function found once is reused until CloseState clears the cache, so a script that
        // assigns a new function to the same name is not noticed before then. A name that is not
        // found is not stored, and is looked up again at the next call.
        ScriptFunctionRef function = host->functions_.ValueOr(funcName);
        if (!function) function = host->state_->FindFunction(funcName);
        if (!function) return std::nullopt;
        host->functions_[funcName] = function;
        return function->Call(args);
    } catch (const std::exception& failure) {
        ClientLogger::Error("CallLuaFunction Error,funcName : {} \n{}", funcName, failure.what());
        throw;
    }
}

bool LuaBindingManager::isCustomFolder(std::string_view folderName) {
    // The slashes are removed from the listed folder but not from the argument: "/Model/" is
    // compared as "Model", so "Model" matches while "/Model/" and "model" do not.
    return std::ranges::any_of(luaScriptFolder,
                               [&](const char* folder) { return ReplaceAll(folder, "/", "") == folderName; });
}

// Puts the two names ahead of the arguments, as the dispatchers expect: "Shop", "Open" and {5}
// become {"Shop", "Open", 5}.
ValueList LuaBindingManager::ResetArgs(std::string_view moduleName, std::string_view func, ScriptArguments args) {
    ValueList all{moduleName, func};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

Bytes LuaBindingManager::DefaultFileLoader(const std::string& filepath) {
    return ReadWholeFile(filepath);
}

void LuaBindingManager::Create(Callback callback) {
    // The listeners and timers belong to the process, so two hosts cannot run side by side.
    if (const std::shared_ptr<LuaBindingManager> earlier = Instance()) earlier->CloseState();
    // Published before the scripts load, so that code they reach during the start already finds
    // this host. The host must be owned by a shared_ptr by now, or shared_from_this throws.
    Global<Published>().host = shared_from_this();
    initCompleted_ = std::move(callback);
    load_script();
}

void LuaBindingManager::load_script() {
    CloseState();
    // CloseState returns early when there is no state, so the listeners are cleared here for that
    // case too.
    LuaHelper::RemoveAllCachedListenMessage();
    loader_ = std::make_shared<LuaLoader>();
    // The reader and, for loose files, the index must be in place before LoadLua, because that
    // runs StartState, and with it the first script, before it returns.
    ScriptReader::Install(loader_);
    if (!loader_->beZip) IndexLooseScripts();
    loader_->LoadLua([this] { StartState(); });
}

void LuaBindingManager::StartState() {
    // The scripts may close or replace the state while they start.
    const auto state = std::make_shared<ScriptState>();
    // Set before the first script runs, so IsInit is already true for compiled code that the
    // scripts call. The local pointer keeps the state alive should CloseState release the member
    // meanwhile.
    state_ = state;
    state->BindTypes(TypeRegistry::Instance());
    state->Set("ScriptFramework.ByteBuffer", TypeOf<ByteBuffer>());
    try {
        InitLua(*state);
    } catch (const ScriptError& error) {
        ClientLogger::Error(error.what());
        // The state stays set after a script error, so IsInit remains true, but the looper is not
        // attached to it and the callback does not run.
        return;
    }
    if (!state->isOpen()) return;
    JoinTheFrame(*state);
    initCompleted_();
}

void LuaBindingManager::InitLua(ScriptState& state) {
    state.DoFile(luaEntryFile);
    LoadScriptFolders(state);
    if (!state.isOpen()) return;
    const ScriptFunctionRef entry = state.FindFunction(luaEntryFunc);
    if (!entry) {
        // A missing entry function does not stop the start: StartState still joins the frame and
        // calls back. The dispatchers stay null, so view and control calls do nothing.
        ClientLogger::Error("lua entry function is invalid ,funcName {0}", luaEntryFunc);
        return;
    }
    (*entry)({ToValue(shared_from_this())});
    if (!state.isOpen()) return;
    // Looked up after the entry function, so that what it defines or replaces is what gets kept.
    luaAppObject_ = state.FindTable("lobby");
    luaCallController_ = state.FindFunction(LUA_CALL_CONTROL_FUNC);
    luaCallViewFunc_ = state.FindFunction(LUA_CALL_VIEW_FUNC);
}

void LuaBindingManager::LoadScriptFolders(ScriptState& state) const {
    for (const char* folder : luaScriptFolder) {
        if (loader_->beZip) {
            LoadRecursiveBundles(state, folder);
        } else {
            LoadRecursiveFiles(state, LuaLoader::looseRoot() + folder);
        }
    }
}

void LuaBindingManager::LoadRecursiveBundles(ScriptState& state, std::string_view path) const {
    constexpr double kMillisecondsPerSecond = 1000;
    const double start = Time::realNow();
    // "/Model/" becomes "model.assetbundle", the form in which the bundle list is searched.
    const std::string key = ToLower(ReplaceAll(path, "/", "")) + ".assetbundle";
    if (loader_->bundleDes) {
        const LuaBundleFile bundle = loader_->bundleDes->ValueOr(key);
        // A script runs under the part after its last slash, the name that the two-argument
        // LuaLoader::AddScript files it under. Without a slash, npos + 1 wraps to 0 and the whole
        // entry is used.
        for (std::string_view entry : bundle.files) RunFolderScript(state, entry.substr(entry.rfind('/') + 1));
    } else {
        ClientLogger::Error("loader.bundleDes is null!");
    }
    Log::Info("LoadRecursiveBundles tour {}: {}", key, ToInt((Time::realNow() - start) * kMillisecondsPerSecond));
}

void LuaBindingManager::LoadRecursiveFiles(ScriptState& state, const std::string& path) {
    if (!FolderExists(path)) return;
    FileUtils::Paths folders;
    FileUtils::Paths files;
    FileUtils::RecursiveDirectory(path, kScriptExtension, folders, files);
    for (const std::string& file : files) {
        if (file.ends_with(kScriptExtension)) {
            RunFolderScript<std::exception>(state, std::filesystem::absolute(file).string());
        }
    }
}

void LuaBindingManager::JoinTheFrame(ScriptState& state) {
    const Handle<LuaPanelManager> component = LuaPanelManager::Instance();
    if (!component) {
        ClientLogger::Warn("The scene has no LuaPanelManager: the scripts get no per-frame events and no routines");
        return;
    }
    LuaPanelManager::LoadPanelScripts(&state);
    HostScriptRoutines(state, component);
    // The looper is made once and kept across reloads; each later start attaches its new state to
    // it.
    if (!loop_) loop_ = component->object().AddComponent<ScriptLooper>();
    loop_->Attach(state);
}

void LuaBindingManager::Destroy() {
    ClientLogger::Info("LuaBindingManager OnDestroy");
    // Detached before CloseState, so the looper is no longer tied to the state when that closes.
    // The member is emptied as well, which makes a later start add a new looper.
    if (loop_) loop_->Detach();
    platform::Destroy(std::exchange(loop_, nullptr));
    CloseState();
}

void LuaBindingManager::CloseState() {
    if (!state_) return;
    functions_.clear();
    luaAppObject_ = nullptr;
    luaCallViewFunc_ = nullptr;
    luaCallController_ = nullptr;
    LuaHelper::RemoveAllCachedListenMessage();
    // LuaHelper does not clear this family of listeners, so it is cleared separately.
    CEntityMessageManager::RemoveAllCachedListenMessage();
    LuaTimerManager::EndAll();
    // The member is emptied before Close runs, so code reached from there sees IsInit as false and
    // a nested CloseState returns at once.
    std::exchange(state_, nullptr)->Close();
}

void LuaBindingManager::SetState(std::shared_ptr<ScriptState> state) {
    if (!state) return;
    // Passing the current state again closes nothing and only initialises the panels. After a
    // different one the dispatchers stay null, since they are looked up in InitLua alone.
    if (state != state_) CloseState();
    state_ = std::move(state);
    LuaPanelManager::InitPanelScripts();
}

void LuaBindingManager::StartLua(ScriptState& state) {
    // There is no loader before the first load_script, hence nothing that tells where the scripts
    // are.
    if (!loader_) return;
    ClientLogger::Info("StartLua : {}", Value(loader_->beZip).ToText());
    LoadScriptFolders(state);
}

void LuaBindingManager::CallViewFunc(std::string_view moduleName, std::string_view func, ScriptArguments args) {
    Dispatch(luaCallViewFunc_, moduleName, func, args);
}

void LuaBindingManager::CallControlFunc(std::string_view moduleName, std::string_view func, ScriptArguments args) {
    Dispatch(luaCallController_, moduleName, func, args);
}

}  // namespace vuror

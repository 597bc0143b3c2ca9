#pragma once
// The Lua host: it makes the script state, loads the scripts, runs their entry function and keeps their two
// dispatchers. `LuaManager` owns it; the one that was started last stays published, also after it has been closed.

#include <array>
#include <memory>
#include <string_view>

#include "platform/base/Delegate.h"
#include "platform/script/ScriptState.h"
#include "scripting/Util.h"

namespace vuror::platform {
class ScriptLooper;
}

namespace vuror {

class LuaLoader;

class LuaBindingManager : public std::enable_shared_from_this<LuaBindingManager> {
public:
    static constexpr std::string_view luaEntryFile = "Lobby";
    static constexpr std::string_view luaEntryFunc = "Main";
    static constexpr std::string_view LUA_CALL_VIEW_FUNC = "CallView";
    static constexpr std::string_view LUA_CALL_CONTROL_FUNC = "CallControl";
    /// The folders whose scripts all run at the start; the others wait for a `require`.
    static constexpr std::array luaScriptFolder{"/Model/"};
    /// The folders in which loose scripts are found by their bare names.
    static constexpr std::array luaFilterFolder{"/Game/",    "/Data/",    "/View/", "/Controller/",
                                                "/Common/",  "/Message/", "/Net/",  "/Logic/",
                                                "/Manager/", "/Popup/",   "/Guide/"};

    /// Null before the first start.
    static std::shared_ptr<LuaBindingManager> Instance();
    /// Unlike the other calls by name it remembers the function, and logs a failure before passing it on.
    static ScriptResults CallLuaFunction(std::string_view funcName, ScriptArguments args = {});
    static bool isCustomFolder(std::string_view folderName);
    static ValueList ResetArgs(std::string_view moduleName, std::string_view func, ScriptArguments args);
    /// Throws FileError.
    static Bytes DefaultFileLoader(const std::string& filepath);

    /// Publishes the host and starts the scripts; `callback` runs at the end of this and every later sound start.
    void Create(Callback callback);
    /// Starts the scripts afresh in a new state.
    void load_script();
    void reload() { load_script(); }
    void Destroy();
    /// Disposes of the state, with the listeners and timers that were registered from it.
    void CloseState();

    bool IsInit() const { return state_ != nullptr; }
    ScriptState* getLuaState() const { return state_.get(); }
    /// Adopts a state that was made elsewhere; null is ignored.
    void SetState(std::shared_ptr<ScriptState> state);
    /// Runs the scripts of `luaScriptFolder` again.
    void StartLua(ScriptState& state);

    void CallViewFunc(std::string_view moduleName, std::string_view func, ScriptArguments args = {});
    void CallControlFunc(std::string_view moduleName, std::string_view func, ScriptArguments args = {});

    // The interpreter paces its own collections and `InitLua` calls the entry function, so these have nothing to do.
    void StartMain() {}
    void lua_gc() {}
    void GcCollect() {}

private:
    void StartState();
    void InitLua(ScriptState& state);
    void LoadScriptFolders(ScriptState& state) const;
    void LoadRecursiveBundles(ScriptState& state, std::string_view path) const;
    static void LoadRecursiveFiles(ScriptState& state, const std::string& path);
    void JoinTheFrame(ScriptState& state);

    std::shared_ptr<ScriptState> state_;
    Handle<ScriptLooper> loop_;
    std::shared_ptr<LuaLoader> loader_;
    ScriptTableRef luaAppObject_;
    ScriptFunctionRef luaCallViewFunc_;
    ScriptFunctionRef luaCallController_;
    Callback initCompleted_;
    OrderedMap<std::string, ScriptFunctionRef> functions_;
};

}  // namespace vuror

#pragma once
// The manager through which the Lua host is started, used and closed. It sits on the global object and owns the host.
// While there is no script state its operations give nothing; a script error reaches the caller as `ScriptError`.

#include <memory>
#include <string_view>

#include "core/facade/Manager.h"
#include "scripting/Util.h"

namespace vuror::platform {
class ScriptState;
}

namespace vuror {

class LuaBindingManager;

class LuaManager : public Manager {
public:
    /// The manager whose scripts are running, from `StartLua` to `Close`. The facade forgets its managers as soon as
    /// the client stops, which is before the scripts are told to clean up.
    static Handle<LuaManager> Running();

    LuaManager();
    ~LuaManager() override;

    void InitStart();
    /// Loads and starts the scripts, then calls back, all before it returns. When the entry file or "Main" fails, the
    /// error is logged and the callback does not run.
    void StartLua(Callback finishCallback);
    /// May be called from inside a script call.
    void Close();

    ScriptResults DoFile(std::string_view filename);
    ScriptResults DoString(std::string_view str);
    ScriptResults CallFunction(std::string_view funcName, ScriptArguments args = {});
    /// First runs the module's file when its table is missing or has length 0.
    ScriptResults CallFunctionT(std::string_view module, std::string_view func, ScriptArguments args = {});
    void CallViewFunc(std::string_view module, std::string_view func, ScriptArguments args = {});
    void CallControlFunc(std::string_view module, std::string_view func, ScriptArguments args = {});

    /// A global, or a field one dot deep: "A.B.C" reads A.B.
    Value GetVariable(std::string_view varName) const;
    ScriptTableRef GetTable(std::string_view module) const;
    ScriptTableRef CreateNewTable();
    void LuaGC();

    /// Null before the start and after `Close`.
    ScriptState* state() const;

protected:
    void OnCreation() override;

private:
    const std::shared_ptr<LuaBindingManager> lbm_;
};

}  // namespace vuror

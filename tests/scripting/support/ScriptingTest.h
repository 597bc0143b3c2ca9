#pragma once
// The fixture for tests that need running scripts: a "GlobalObject" with the message bus, a real `LuaManager` and the
// components that host script routines and timers. The scripts are loose files that the test writes.
//
//     StartLua("DataManager = {GetFactor = function(id) return id * 2 end}");
//     EXPECT_EQ(LuaHelper::GetFactor("4"), "8");
//     EXPECT_EQ(Eval("DataManager.GetFactor(1)"), Value(2));

#include "platform/base/ValueConversion.h"
#include "scripting/LuaManager.h"
#include "support/PlatformTest.h"

namespace vuror {

class ScriptingTest : public virtual PlatformTest {
protected:
    /// Registers the types from the platform's binding layer up to the Lua host.
    ScriptingTest();

    /// Writes a script for `require` to find; "Model/Hero.lua" also runs at the start. Call it before `StartLua`.
    void AddScript(const std::string& path, std::string_view text);
    /// Starts the scripts with this as the entry file, and tells whether the start finished. Register the test's own
    /// types first. Unless the text replaces them, `Main` does nothing, `CallView` and `CallControl` call
    /// `module.func(...)` where it exists, and `SF` is short for `ScriptFramework`.
    bool StartLua(std::string_view lobby = "");

    /// Each of these starts the scripts if that has not been done.
    void Do(std::string_view text);
    Value Eval(std::string_view expression);

    Handle<SceneObject> globalObject;
    Handle<LuaManager> lua;

private:
    bool wasStarted_ = false;
};

}  // namespace vuror

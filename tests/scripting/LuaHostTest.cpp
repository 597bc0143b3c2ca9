/*
 * Runs the script host through its life: start, calls from C++ into scripts, reload and close. A
 * start runs the entry file, then the model scripts, then Main, then the panels, and the tests
 * follow it through script globals such as "trail". Calls into scripts give no result before the
 * start and after Close, and a reload has to cut off everything the old state had registered with
 * C++ managers.
 */
#include "core/message/MobaMessageManager.h"
#include "scripting/LuaBindingManager.h"
#include "scripting/LuaPanelManager.h"
#include "scripting/LuaTimerManager.h"
#include "scripting/support/ScriptingTest.h"

namespace vuror {
namespace {

using LuaHostTest = ScriptingTest;

// Appends to a global that the entry file sets. Run any earlier, it would join text to nil and
// raise a script error.
class RecordingPanel : public LuaPanel {
public:
    void LoadScript(ScriptState& state) override { state.DoString("trail = trail .. ' panel'"); }
};

/// Stands for the shell's manager, which tells the scripts to clean up and then closes them.
class Shutdown : public Behaviour {
public:
    Delegate<void(Value)> report;

    void OnDestruction() override {
        // The scripts must be asked before the state is closed, because afterwards no call gets an
        // answer.
        report(FirstResult(Util::CallMethod("Game", "SingletonDestroy")));
        LuaManager::Running()->Close();
    }
};

TEST_F(LuaHostTest, TheStartRunsEntryFileModelsMainAndPanelsInOrder) {
    // The null entry stands for an empty slot, which has to be skipped.
    LuaPanelManager::Instance()->luaPanel = {Make<RecordingPanel>(), nullptr};
    AddScript("Model/A.lua", "trail = trail .. ' A'");
    // A model that fails is logged and passed over: the trail goes from A to C, and Main still
    // runs.
    AddScript("Model/B.lua", "error('broken model')");
    AddScript("Model/C.lua", "trail = trail .. ' C'");
    AddScript("View/Deep/Login.lua", "trail = trail .. ' Login'");

    EXPECT_TRUE(StartLua("trail = 'Lobby'; function Main(host) trail = trail .. ' Main:' .. type(host) end"));
    EXPECT_EQ(Eval("trail"), Value("Lobby A C Main:userdata panel"));
    EXPECT_EQ(TakeError("B.lua"), 2);

    // Login didn't run at the start. It is found by its bare name although it lies two folders
    // deep.
    Do("trail = ''; require 'Login'");
    EXPECT_EQ(Eval("trail"), Value(" Login"));
    EXPECT_EQ(Eval("SF.ByteBuffer.New('ab').length"), Value(2));
}

TEST_F(LuaHostTest, AFailingEntryIsLoggedAndTheStartDoesNotFinish) {
    // The first script fails while the entry file loads, the second not until Main is called. The
    // second pass also shows that a failed start can be followed by another.
    for (const char* lobby : {"error('boom')", "function Main() error('boom') end"}) {
        EXPECT_FALSE(StartLua(lobby));
        EXPECT_EQ(TakeError("boom"), 1) << lobby;
    }
}

TEST_F(LuaHostTest, WithoutMainTheStartFinishesButNothingIsDispatched) {
    EXPECT_TRUE(StartLua("Main = nil; function CallView() error('dispatched') end"));
    EXPECT_EQ(TakeError("lua entry function is invalid ,funcName Main"), 1);
    // Had the call been passed on, CallView would have raised an error that gets logged.
    Util::CallViewFunc("LoginView", "Show");
}

TEST_F(LuaHostTest, DispatchersGetModuleFunctionAndArguments) {
    StartLua("function CallView(...) seen = table.concat({...}, ',') end; CallControl = nil");
    Util::CallViewFunc("LoginView", "Show");
    EXPECT_EQ(Eval("seen"), Value("LoginView,Show"));
    // Arguments follow module and function name as separate values rather than as one list, giving
    // "LoginView,Show,a,2".
    Util::CallViewFunc("LoginView", "Show", {"a", 2});
    // CallControl is nil, so the call does nothing and "seen" keeps its value from the line
    // before.
    Util::CallControlFunc("LoginCtrl", "Go");
    EXPECT_EQ(Eval("seen"), Value("LoginView,Show,a,2"));
}

TEST_F(LuaHostTest, NothingAnswersBeforeTheStartOrAfterClose) {
    const auto expectSilence = [this] {
        // No value at all means that nobody answered, which differs from the empty list of a
        // function that returns nothing.
        EXPECT_EQ(Util::CallMethod("math", "abs", {-1}), std::nullopt);
        EXPECT_EQ(lua->CallFunctionT("math", "abs", {-1}), std::nullopt);
        EXPECT_EQ(LuaBindingManager::CallLuaFunction("math.abs", {-1}), std::nullopt);
        EXPECT_TRUE(lua->GetVariable("math").isNull());
        EXPECT_FALSE(lua->CreateNewTable());
        lua->CallViewFunc("math", "abs");
    };
    expectSilence();
    StartLua();
    // The same call succeeds while the host runs, so the silence before and after isn't due to a
    // wrong name.
    EXPECT_EQ(LuaBindingManager::CallLuaFunction("math.abs", {-1}), ValueList{1});
    lua->Close();
    expectSilence();
    EXPECT_FALSE(LuaBindingManager::Instance()->IsInit());
}

TEST_F(LuaHostTest, TheScriptsAreReachableAfterStopUntilTheyAreClosed) {
    StartLua("Game = {SingletonDestroy = function() return 'cleaned' end}");
    Value answer;
    globalObject->AddComponent<Shutdown>()->report = [&](Value given) { answer = given; };
    // Removing the manager stops it but leaves the script state open, so cleanup code can still be
    // called.
    AppFacade::Instance().RemoveManager<LuaManager>();
    EXPECT_EQ(Util::CallMethod("Game", "SingletonDestroy"), ValueList{"cleaned"});

    // Runs Shutdown's OnDestruction, which gets the answer, reports it and then closes the state.
    DestroyImmediate(globalObject);
    EXPECT_EQ(answer, Value("cleaned"));
}

TEST_F(LuaHostTest, AReloadDropsEverythingOfTheOldState) {
    StartLua(R"(function Main()
                    local function ping() print('ping') end
                    Engine.Looper.Frame:Add(function() frames = (frames or 0) + 1 end)
                    function Arm()
                        SF.CEntityMessageManager.AddListener(31001, ping)
                        SF.LuaTimerManager.CreateTimerEventByLuaFunction(ping, 0.1, true, false)
                        Engine.Routines.Start(function() Engine.Routines.Wait(0.1); ping() end)
                    end
                end)");
    Do("Arm()");
    // Keeps a reference into the old state; after the reload it must report itself dead instead of
    // reaching into freed memory.
    const ScriptTableRef oldTable = lua->GetTable("lobby");

    LuaBindingManager::Instance()->reload();
    EXPECT_FALSE(oldTable->isAlive());
    EXPECT_EQ(MobaMessageManager::CallbackCount(31001), 0);
    EXPECT_EQ(LuaTimerManager::Instance()->timerNum, 0);
    RunFrames(10);
    EXPECT_FALSE(Logged("ping"));
    // Counts from nothing in the new state, one for each of the ten frames, so Main ran again and
    // its listener was added once.
    EXPECT_EQ(Eval("frames"), Value(10));
}

TEST_F(LuaHostTest, AScriptMayCloseTheHostFromATimer) {
    StartLua();
    lua->state()->Set("manager", lua);
    // Close is called from inside a running script, so the state has to last until that function
    // returns; "went on" is printed after the call.
    Do("SF.LuaTimerManager.CreateTimerEventByLuaFunction(function() manager:Close(); print('went on') end, 0, true, "
       "false)");
    RunFrames(3);
    EXPECT_TRUE(Logged("went on"));
    EXPECT_EQ(lua->state(), nullptr);
}

}  // namespace
}  // namespace vuror

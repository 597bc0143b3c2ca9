#pragma once
// The scripts' timers, in game time. Each runs as a routine of this component, which the start scene holds, and is
// forgotten when its routine ends.

#include <memory>
#include <string_view>
#include <vector>

#include "core/facade/Manager.h"
#include "platform/base/ScriptHandles.h"

namespace vuror {

struct LuaTimerInfo {
    LuaTimerInfo(ScriptFunctionRef func, float second) : interval(second), luaFunc(std::move(func)) {}

    int uuid = 0;
    float interval;
    /// Its calls are skipped, but it keeps its rhythm.
    bool stop = false;
    /// It ends after its present wait, without another call.
    bool deleted = false;
    ScriptFunctionRef luaFunc;
    bool loop = false;
    RoutineHandle routine;
};

class LuaTimerManager : public Manager {
public:
    /// The published component, else the first in the scene, else null.
    static Handle<LuaTimerManager> Instance();

    /// These give the timer's id, or 0 with an error line. `beforeInvoke` makes the first call inside this one.
    static int CreateTimerEvent(std::string_view func, float second, bool loop, bool beforeInvoke);
    static int CreateTimerEventByLuaFunction(ScriptFunctionRef luaFunc, float second, bool loop, bool beforeInvoke);

    static Routine StartTimerBefore(std::shared_ptr<LuaTimerInfo> info);
    static Routine StartTimerEnd(std::shared_ptr<LuaTimerInfo> info);

    static void RemoveTimerEvent(int id);
    static void StopTimerEvent(int id);
    static void ResumeTimerEvent(int id);
    /// Looping timers go on.
    static void StopAll();
    /// Ends every timer now: for when their script state closes.
    static void EndAll();

    /// The routines of the running timers.
    static std::vector<RoutineHandle>& allTimers();
    int timerNum = 0;

protected:
    void OnCreation() override;
    void OnDestruction() override;
};

}  // namespace vuror

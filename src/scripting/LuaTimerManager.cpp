/*
 * Runs script functions after a delay, once or in a loop, each as a coroutine on the one published
 * manager component. All state sits in a single global record, so the static methods work without
 * an instance in hand. Creating a timer lists its record, starts the routine and hands back an id.
 * The id methods merely set flags, which the routine reads when it next wakes. Whatever ends the
 * routine, its observer then takes the timer off the lists.
 */
#include "scripting/LuaTimerManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "scripting/LuaBindingManager.h"

namespace vuror {
namespace {

struct Timers {
    Handle<LuaTimerManager> instance;
    std::vector<std::shared_ptr<LuaTimerInfo>> objects;
    std::vector<RoutineHandle> allTimers;
    int uuid = 0;

    void Recount() const {
        if (instance) instance->timerNum = static_cast<int>(allTimers.size());
    }
    // Finding nothing to erase is harmless, which matters when EndAll has already emptied both
    // lists before a routine reports its end.
    void Forget(const std::shared_ptr<LuaTimerInfo>& info) {
        std::erase(objects, info);
        std::erase(allTimers, info->routine);
        Recount();
    }
};

/// Forgets a timer however its routine ends: after its last call, by a script error, or with the component.
class TimerWatcher final : public RoutineObserver {
public:
    explicit TimerWatcher(std::shared_ptr<LuaTimerInfo> info) : info_(std::move(info)) {}

    // Holding a timer is not done here: the routine goes on stepping, and CallUnlessHeld checks
    // the stop flag instead.
    Verdict BeforeStep() override { return Verdict::Step; }
    void Ended(Outcome) override {
        // A routine can end when the global record no longer exists, so this looks it up without
        // counting on it.
        if (Timers* timers = ExistingGlobal<Timers>()) timers->Forget(info_);
    }

private:
    std::shared_ptr<LuaTimerInfo> info_;
};

// An id that matches no record is ignored, so scripts may stop or remove a timer that has already
// ended.
void SetFlag(int id, bool LuaTimerInfo::*flag, bool value) {
    const auto& objects = Global<Timers>().objects;
    const auto found = std::ranges::find(objects, id, &LuaTimerInfo::uuid);
    if (found != objects.end()) (**found).*flag = value;
}

/// A record that the scripts made or changed may hold no function: it then keeps its rhythm and calls nothing.
void CallUnlessHeld(const LuaTimerInfo& info) {
    if (!info.stop && !info.deleted && info.luaFunc) (*info.luaFunc)();
}

}  // namespace

Handle<LuaTimerManager> LuaTimerManager::Instance() {
    Handle<LuaTimerManager>& instance = Global<Timers>().instance;
    // The reference writes the found component back into the global record, so the scene is
    // searched again only when that handle is empty.
    if (!instance) instance = Scene::FindFirst<LuaTimerManager>();
    return instance;
}

int LuaTimerManager::CreateTimerEvent(std::string_view func, float second, bool loop, bool beforeInvoke) {
    const std::shared_ptr<LuaBindingManager> host = LuaBindingManager::Instance();
    // No host, a host that is not initialised and an unknown name all end as null here and share
    // the error line below.
    const ScriptFunctionRef function = host && host->IsInit() ? host->getLuaState()->FindFunction(func) : nullptr;
    if (function) return CreateTimerEventByLuaFunction(function, second, loop, beforeInvoke);
    Log::Error("Doesn't have {} function.", func);
    return 0;
}

int LuaTimerManager::CreateTimerEventByLuaFunction(ScriptFunctionRef luaFunc, float second, bool loop,
                                                   bool beforeInvoke) {
    if (!luaFunc || !luaFunc->isAlive()) {
        Log::Error("CreateTimerEventByLuaFunction param is {}", luaFunc ? "a function of a closed state" : "nil");
        return 0;
    }
    const Handle<LuaTimerManager> manager = Instance();
    if (!manager || !manager->object().activeInHierarchy()) {
        Log::Error("Create Timer Error ");
        return 0;
    }
    Timers& timers = Global<Timers>();
    const auto info = std::make_shared<LuaTimerInfo>(std::move(luaFunc), second);
    // The counter is raised first, so ids start at 1 and 0 stays free to mean failure.
    info->uuid = ++timers.uuid;
    info->loop = loop;
    // Listed before the routine starts, because with beforeInvoke the script runs inside
    // StartRoutine and may already call StopAll or EndAll, which must find this record.
    timers.objects.push_back(info);
    info->routine = manager->StartRoutine(beforeInvoke ? StartTimerBefore(info) : StartTimerEnd(info),
                                          std::make_shared<TimerWatcher>(info));
    // A script error in the first call can end the routine before this line. The watcher has then
    // already forgotten the timer, and a handle added now would never be erased.
    if (info->routine.isRunning()) timers.allTimers.push_back(info->routine);
    timers.Recount();
    return info->uuid;
}

// With interval 2 and loop set, calls come at 0, 2 and 4 seconds. Without loop there is one call
// at 0, and the record stays listed until the wait is over. The pointer is taken by value so that
// the coroutine frame keeps the record alive.
Routine LuaTimerManager::StartTimerBefore(std::shared_ptr<LuaTimerInfo> info) {
    do {
        CallUnlessHeld(*info);
        co_await Seconds{info->interval};
    } while (info->loop && !info->deleted);
}

// With interval 2 and loop set, calls come at 2, 4 and 6 seconds. The interval is read anew for
// each wait, so a change takes effect from the next one.
Routine LuaTimerManager::StartTimerEnd(std::shared_ptr<LuaTimerInfo> info) {
    do {
        co_await Seconds{info->interval};
        CallUnlessHeld(*info);
    } while (info->loop && !info->deleted);
}

void LuaTimerManager::RemoveTimerEvent(int id) {
    SetFlag(id, &LuaTimerInfo::deleted, true);
}

// The clock runs on while a timer is held. A single call due at 5 seconds, stopped at 2 and
// resumed at 4, still comes at 5; resumed at 6, it has already lapsed.
void LuaTimerManager::StopTimerEvent(int id) {
    SetFlag(id, &LuaTimerInfo::stop, true);
}

void LuaTimerManager::ResumeTimerEvent(int id) {
    SetFlag(id, &LuaTimerInfo::stop, false);
}

void LuaTimerManager::StopAll() {
    for (const std::shared_ptr<LuaTimerInfo>& info : Global<Timers>().objects) {
        if (!info->loop) info->stop = true;
    }
}

void LuaTimerManager::EndAll() {
    Timers& timers = Global<Timers>();
    timers.allTimers.clear();
    // Stopping a routine can lead through its watcher to Forget, which erases from objects. The
    // loop therefore walks a list that has been moved out, and nothing it stands on is changed.
    for (const std::shared_ptr<LuaTimerInfo>& info : std::exchange(timers.objects, {})) {
        // One that is still in its first call has no routine to stop yet.
        info->deleted = true;
        info->routine.Stop();
    }
    timers.Recount();
}

std::vector<RoutineHandle>& LuaTimerManager::allTimers() {
    return Global<Timers>().allTimers;
}

void LuaTimerManager::OnCreation() {
    Global<Timers>().instance = this;
}

void LuaTimerManager::OnDestruction() {
    // A second component that goes away must not end the timers of the published one.
    if (Global<Timers>().instance.get() != this) return;
    EndAll();
    // Ids count from 1 again under the next manager, so an id kept from before may then name a
    // different timer.
    Global<Timers>().uuid = 0;
}

}  // namespace vuror

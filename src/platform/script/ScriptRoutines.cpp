#include "platform/script/ScriptRoutines.h"

#include "platform/base/ValueConversion.h"
#include "platform/scene/Behaviour.h"
#include "platform/script/ScriptState.h"

namespace vuror::platform {
namespace {

/// `step` resumes a script's coroutine and returns what it waits for: a kind and its argument, or nothing at its end.
Routine Drive(ScriptFunctionRef step) {
    while (const ScriptResults wait = (*step)()) {
        const std::string& kind = wait->at(0).text();
        if (kind == "seconds") {
            co_await Seconds{wait->at(1).As<float>()};
        } else if (kind == "endOfFrame") {
            co_await EndOfFrame{};
        } else if (kind == "physicsStep") {
            co_await PhysicsStep{};
        } else if (kind == "routine") {
            co_await std::move(*wait->at(1).As<Routine*>());
        } else if (kind == "handle") {
            co_await wait->at(1).As<RoutineHandle>();
        } else {
            co_await NextFrame{};
        }
    }
}

}  // namespace

void HostScriptRoutines(ScriptState& state, Handle<Behaviour> host) {
    const auto launch = [host](ValueSpan arguments) {
        return ToValue(host->StartRoutine(Drive(arguments[0].As<ScriptFunctionRef>())));
    };
    state.Set("Engine.Routines.launch", state.NewFunction("Routines.Start", launch));
}

}  // namespace vuror::platform

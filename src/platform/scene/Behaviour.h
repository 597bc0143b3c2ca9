#pragma once
// A component that can run routines and timed calls; the base of the game's own components.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace vuror::platform {

class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    /// Runs the routine's first step inside the call. It ends silently when the object is deactivated or the behaviour
    /// destroyed, but not when the behaviour is disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    RoutineHandle StartRoutine(Routine routine, std::shared_ptr<RoutineObserver> observer);
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    /// Timed calls count game time and go on while the object is inactive or the behaviour disabled.
    void CallAfter(float seconds, Callback call, std::string_view name = {});
    /// Each later call comes `interval` after the one before was due, at most once a frame.
    void CallRepeating(float firstDelay, float interval, Callback call, std::string_view name = {});
    bool HasPendingCall(std::string_view name) const;
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

    /// Routines that have started and not yet ended, on every behaviour.
    static size_t runningRoutineCount();

private:
    friend class RunningRoutine;
    friend class Scheduler;
    struct Jobs;

    void EndRoutines() override;
    Jobs& jobs();
    RoutineHandle Launch(std::unique_ptr<RunningRoutine> routine);
    void AddCall(float delay, float interval, Callback call, std::string_view name);

    std::unique_ptr<Jobs> jobs_;
};

}  // namespace vuror::platform

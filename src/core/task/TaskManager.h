// The component on which every task's routine runs. No code adds it: the start scene must hold one, on an object that
// lives as long as the tasks. Without it a task silently never starts.
#pragma once

#include <memory>

#include "platform/base/Event.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class TaskManager : public Behaviour {
public:
    class TaskState;

    /// The runner made last, for as long as it lives.
    static Handle<TaskManager> singleton();
    /// Not started yet.
    static std::shared_ptr<TaskState> CreateTask(Routine routine);

protected:
    void OnCreation() override;
    void OnDestruction() override;
};

/// The state of one routine, shared by the task's handles and, while it runs, the runner. See `Task` for the rules.
class TaskManager::TaskState final : public RoutineObserver, public std::enable_shared_from_this<TaskState> {
public:
    explicit TaskState(platform::Routine routine) : unstarted_(std::move(routine)) {}

    void Start();
    void Stop();
    void Pause() { paused_ = true; }
    void Unpause() { paused_ = false; }

    bool Running() const { return running_; }
    bool Paused() const { return paused_; }
    RoutineHandle Routine() const { return coroutine_; }

    /// The argument tells whether it was stopped rather than ending by itself.
    Event<bool> Finished;

private:
    Verdict BeforeStep() override;
    void Ended(Outcome outcome) override;

    platform::Routine unstarted_;
    RoutineHandle coroutine_;
    bool running_ = false;
    bool paused_ = false;
    bool manualStopped_ = false;
    bool isStarting_ = false;
};

}  // namespace vuror

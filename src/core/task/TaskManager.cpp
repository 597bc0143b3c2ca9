/*
 * Keeps the state of each task and runs its routine on one runner component. `Start` hands the
 * routine to the runner with the state as its observer; `BeforeStep` then decides whether it
 * steps, waits or ends, and `Ended` closes the task. `Stop`, like a pause, only sets flags, which
 * `BeforeStep` reads later.
 */
#include "core/task/TaskManager.h"

#include "platform/base/Global.h"

namespace vuror {
namespace {

Handle<TaskManager> runner;
const ResetWithProcess kReset{runner};

Routine EndAtOnce() {
    co_return;
}

}  // namespace

Handle<TaskManager> TaskManager::singleton() {
    return runner;
}

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(Routine routine) {
    return std::make_shared<TaskState>(std::move(routine));
}

void TaskManager::OnCreation() {
    runner = this;
}

void TaskManager::OnDestruction() {
    // A newer runner may have taken the place already, and destroying the older one must not clear
    // it.
    if (runner.get() == this) runner = nullptr;
}

void TaskManager::TaskState::Start() {
    if (!runner) return;
    if (!coroutine_.isRunning()) {
        // Raised before the hand-over, so that the first `BeforeStep` finds it set. The routine
        // can be moved out only once; a later start runs one that ends at once.
        isStarting_ = true;
        coroutine_ = runner->StartRoutine(unstarted_ ? std::move(unstarted_) : EndAtOnce(), shared_from_this());
    }
    running_ = coroutine_.isRunning();
}

void TaskManager::TaskState::Stop() {
    manualStopped_ = true;
    running_ = false;
}

RoutineObserver::Verdict TaskManager::TaskState::BeforeStep() {
    // This comes first because `running_` is set only after `StartRoutine` returns. The stop is
    // checked before the pause, so a paused task can still be stopped.
    if (std::exchange(isStarting_, false)) return Verdict::HoldForAFrame;
    if (!running_) return Verdict::End;
    return paused_ ? Verdict::HoldForAFrame : Verdict::Step;
}

void TaskManager::TaskState::Ended(Outcome outcome) {
    // The state is closed before the event is raised, so a listener already sees `Running` as
    // false.
    running_ = false;
    coroutine_ = {};
    if (outcome == Outcome::Finished || outcome == Outcome::EndedByObserver) Finished(manualStopped_);
}

}  // namespace vuror

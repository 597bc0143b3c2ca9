/*
 * Passes each call on to the state that all copies of a handle share; an empty handle has none.
 */
#include "core/task/Task.h"

namespace vuror {

// With `autoStart` false the state only holds the routine until `Start` is called.
Task::Task(platform::Routine routine, bool autoStart) : state_(TaskManager::CreateTask(std::move(routine))) {
    if (autoStart) Start();
}

void Task::Start() const {
    if (state_) state_->Start();
}

void Task::Stop() const {
    if (state_) state_->Stop();
}

void Task::Pause() const {
    if (state_) state_->Pause();
}

void Task::Unpause() const {
    if (state_) state_->Unpause();
}

Event<bool>& Task::Finished() const {
    // A reference needs an object behind it, so unlike the other calls this one cannot ignore an
    // empty handle.
    if (!state_) throw MissingObject("the task is missing");
    return state_->Finished;
}

}  // namespace vuror

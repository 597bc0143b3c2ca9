// A handle to a routine on the shared runner. Copies refer to the same task, dropping them all does not stop it, and
// an empty handle ignores every call.
//
// The first step comes in the frame after `Start`. A stop or a pause takes effect when the routine's present wait is
// over; a routine that stops itself finishes its step. A routine outlives whoever started it, so make it a method of a
// `Tracked` class: then it is never resumed once that object is gone.
#pragma once

#include <memory>

#include "core/task/TaskManager.h"

namespace vuror {

class Task {
public:
    Task() = default;
    Task(std::nullptr_t) {}
    explicit Task(platform::Routine routine, bool autoStart = true);

    void Start() const;
    void Stop() const;
    void Pause() const;
    void Unpause() const;

    bool Running() const { return state_ && state_->Running(); }
    bool Paused() const { return state_ && state_->Paused(); }
    /// Another routine may `co_await` this.
    RoutineHandle Routine() const { return state_ ? state_->Routine() : RoutineHandle(); }

    /// Raised once, with true when the task was stopped. It is not raised when the routine fails, or when its owner or
    /// the runner is destroyed; `Running` turns false all the same. An empty handle throws.
    Event<bool>& Finished() const;

    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const Task&) const = default;

private:
    friend class CoroutineManager;

    std::shared_ptr<TaskManager::TaskState> state_;
};

}  // namespace vuror

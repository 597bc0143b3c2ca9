// One owner's tasks, so that it can pause, resume or stop them together. The owner keeps this as a member and calls
// `StopAllCoroutine` when it ends; destroying the list stops nothing. A task that is not listed here is ignored.
#pragma once

#include <vector>

#include "core/task/Task.h"

namespace vuror {

class CoroutineManager {
public:
    Task StartCoroutine(Routine routine, bool autoStart = true);

    /// Stops it and takes it off the list.
    void StopCoroutine(const Task& task);
    void PauseCoroutine(const Task& task);
    void ResumeCoroutine(const Task& task);

    /// Stops them all and empties the list.
    void StopAllCoroutine();
    void PauseAllCoroutine();
    void ResumeAllCoroutine();

    size_t taskCount() const { return taskList_.size(); }
    /// The listed tasks, in the order they were started.
    const std::vector<Task>& taskList() const { return taskList_; }

private:
    bool Lists(const Task& task) const;

    std::vector<Task> taskList_;
};

}  // namespace vuror

#include "core/task/CoroutineManager.h"

#include <algorithm>

namespace vuror {

Task CoroutineManager::StartCoroutine(Routine routine, bool autoStart) {
    // A task that has ended stays listed while anyone holds it. The rest go before the list grows, or a long-lived
    // owner would collect them without end.
    if (taskList_.size() == taskList_.capacity()) {
        std::erase_if(taskList_, [](const Task& task) { return task.state_.use_count() == 1; });
        taskList_.reserve(2 * taskList_.size());
    }
    Task task(std::move(routine), autoStart);
    taskList_.push_back(task);
    return task;
}

void CoroutineManager::StopCoroutine(const Task& task) {
    const auto listed = std::ranges::find(taskList_, task);
    if (listed == taskList_.end()) return;
    task.Stop();
    taskList_.erase(listed);
}

void CoroutineManager::PauseCoroutine(const Task& task) {
    if (Lists(task)) task.Pause();
}

void CoroutineManager::ResumeCoroutine(const Task& task) {
    if (Lists(task)) task.Unpause();
}

void CoroutineManager::StopAllCoroutine() {
    for (const Task& task : std::exchange(taskList_, {})) task.Stop();
}

void CoroutineManager::PauseAllCoroutine() {
    for (const Task& task : taskList_) task.Pause();
}

void CoroutineManager::ResumeAllCoroutine() {
    for (const Task& task : taskList_) task.Unpause();
}

bool CoroutineManager::Lists(const Task& task) const {
    return std::ranges::find(taskList_, task) != taskList_.end();
}

}  // namespace vuror

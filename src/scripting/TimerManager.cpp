/*
 * Keeps a list of shared timer records and, on each run, calls `TimerUpdate` on the targets that
 * are neither stopped nor deleted. Removing, stopping and resuming only set flags on a record;
 * `Run` reads them, and it alone takes records off the list.
 */
#include "scripting/TimerManager.h"

#include <algorithm>

namespace vuror {
namespace {

constexpr float kFirstInterval = 1;
constexpr std::string_view kRunCall = "Run";

}  // namespace

void TimerManager::OnFirstFrame() {
    StartTimer(kFirstInterval);
}

void TimerManager::StartTimer(float value) {
    Interval = value;
    CallRepeating(value, value, {this, &TimerManager::Run}, kRunCall);
    Run();
}

void TimerManager::StopTimer() {
    CancelCalls(kRunCall);
}

void TimerManager::AddTimerEvent(const Info& info) {
    if (info && !IsListed(info)) objects_.push_back(info);
}

void TimerManager::RemoveTimerEvent(const Info& info) {
    if (IsListed(info)) info->deleted = true;
}

void TimerManager::StopTimerEvent(const Info& info) {
    if (IsListed(info)) info->stop = true;
}

void TimerManager::ResumeTimerEvent(const Info& info) {
    if (IsListed(info)) info->stop = false;
}

bool TimerManager::IsListed(const Info& info) const {
    return std::ranges::find(objects_, info) != objects_.end();
}

void TimerManager::Run() {
    // By index: a target may add records, which are reached in this same run.
    for (size_t i = 0; i < objects_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A copy of the shared pointer, because `TimerUpdate` may add records and make the vector
        // reallocate, while `info` is still needed for the tick.
        const Info info = objects_[i];
        auto* target = dynamic_cast<ITimerBehaviour*>(info->target.get());
        if (info->deleted || info->stop || !target) continue;
        target->TimerUpdate();
        ++info->tick;
    }
    // Erasing waits until the loop is over, so a removal made inside `TimerUpdate` shifts no
    // index.
    std::erase_if(objects_, [](const Info& info) { return info->deleted; });
}

}  // namespace vuror

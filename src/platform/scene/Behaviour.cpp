/*
 * Runs the routines and timed calls of one behaviour. Both are kept in a `Jobs` block that is made
 * on first use, so the stop, cancel and query methods check for it and do not create it. A routine
 * is listed before its first step runs inside `Launch`, while a timed call is stored here and
 * entered with its deadline in the global scheduler.
 */
#include "platform/scene/Behaviour.h"

#include "platform/base/Log.h"
#include "platform/scene/Scheduler.h"

namespace vuror::platform {
namespace {

/// Ending a routine changes the list and may start others, so the choice is made first.
template <class Predicate>
void EndMatching(const std::vector<std::unique_ptr<RunningRoutine>>& routines, Predicate matches) {
    // Handles, because ending one routine may also do away with another that was chosen; its
    // handle is then null and is skipped. Routines started meanwhile are not in `chosen` and live
    // on.
    std::vector<Handle<RunningRoutine>> chosen;
    for (const auto& routine : routines) {
        if (matches(*routine)) chosen.emplace_back(*routine);
    }
    for (Handle<RunningRoutine> routine : chosen) {
        if (routine) routine->End(RoutineObserver::Outcome::Abandoned);
    }
}

}  // namespace

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

Behaviour::Jobs& Behaviour::jobs() {
    if (!jobs_) jobs_ = std::make_unique<Jobs>();
    return *jobs_;
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string_view name) {
    return Launch(std::make_unique<RunningRoutine>(*this, std::move(routine), name, nullptr));
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::shared_ptr<RoutineObserver> observer) {
    return Launch(std::make_unique<RunningRoutine>(*this, std::move(routine), "", std::move(observer)));
}

RoutineHandle Behaviour::Launch(std::unique_ptr<RunningRoutine> routine) {
    // The handle and the reference are taken before the move below leaves `routine` null.
    const RoutineHandle handle(routine->rawHandle());
    RunningRoutine& running = *routine;
    // The index of the place it is about to take, so this has to come before the `push_back`: with
    // two routines listed, the new one gets 2.
    running.indexInHost_ = jobs().routines.size();
    jobs().routines.push_back(std::move(routine));

    if (!isExpired() && object().activeInHierarchy()) {
        running.Resume();
    } else {
        // Destruction hooks may well try to start routines, so a dying behaviour refuses them
        // without a warning.
        if (!dying_) Log::Warning("{} cannot start a routine: its object is inactive", Describe());
        running.End(RoutineObserver::Outcome::Abandoned);
    }
    return handle;
}

size_t Behaviour::runningRoutineCount() {
    return RunningRoutine::runningCount();
}

void Behaviour::StopRoutines(std::string_view name) {
    if (jobs_) EndMatching(jobs_->routines, [name](const RunningRoutine& routine) { return routine.name() == name; });
}

void Behaviour::StopAllRoutines() {
    if (jobs_) EndMatching(jobs_->routines, [](const RunningRoutine&) { return true; });
}

// `Component::RunDestruction` calls this after the destruction hook, so routines are still there
// while that hook runs.
void Behaviour::EndRoutines() {
    StopAllRoutines();
}

void Behaviour::CallAfter(float seconds, Callback call, std::string_view name) {
    // The negative interval marks a call that does not repeat.
    AddCall(seconds, -1, std::move(call), name);
}

void Behaviour::CallRepeating(float firstDelay, float interval, Callback call, std::string_view name) {
    // Negative intervals become 0, so that they are not mistaken for the -1 of a single call: an
    // interval of -5 is stored as 0 and still repeats.
    AddCall(firstDelay, interval > 0 ? interval : 0, std::move(call), name);
}

void Behaviour::AddCall(float delay, float interval, Callback call, std::string_view name) {
    // Allocated on its own, so that `added` stays valid when the vector grows.
    TimedCall& added = *jobs().calls.emplace_back(std::make_unique<TimedCall>());
    added.host = this;
    added.name = name;
    added.call = std::move(call);
    added.interval = interval;
    added.deadline = DeadlineAfter(delay);
    Global<Scheduler>().calls.Add(added.deadline, added);
}

bool Behaviour::HasPendingCall(std::string_view name) const {
    return jobs_ && std::ranges::any_of(jobs_->calls, [name](const auto& call) { return call->name == name; });
}

void Behaviour::CancelCalls(std::string_view name) {
    if (jobs_) std::erase_if(jobs_->calls, [name](const auto& call) { return call->name == name; });
}

void Behaviour::CancelAllCalls() {
    if (jobs_) jobs_->calls.clear();
}

}  // namespace vuror::platform

/*
 * Resumes waiting routines and runs timed calls. A wait puts a handle to the routine into one of
 * the global scheduler's queues; once it is due, `Resume` lets `Step` drive the innermost
 * coroutine to its next wait. The host behaviour owns the routines and calls while the queues hold
 * only handles, so ended ones are skipped when their turn comes.
 */
#include "platform/scene/Scheduler.h"

#include "platform/base/Time.h"

namespace vuror::platform {

using Outcome = RoutineObserver::Outcome;

double DeadlineAfter(float seconds) {
    if (!(seconds > 0)) return Time::now();
    // A cooldown counts down in single precision, and its error grows with the square of its length. The wait ends
    // early by that much, so that it never outlasts a cooldown of the same length.
    const double length = seconds;
    const double slack = std::min(1e-5 + 2e-6 * length * length, 0.01);
    // A wait of one second loses 0.000012; the slack reaches its cap of 0.01 at about 71 seconds.
    // Half the length is the floor for tiny waits: 0.00001 would lose everything to the slack and
    // gets 0.000005 instead.
    return Time::now() + std::max(length - slack, length / 2);
}

// ---- The waits ----

void detail::RoutineFrame::Wait(NextFrame) const {
    Global<Scheduler>().nextFrame.emplace_back(running);
}

void detail::RoutineFrame::Wait(Seconds wait) const {
    if (!(wait.duration > 0)) return Wait(NextFrame{});
    Global<Scheduler>().timed.Add(DeadlineAfter(wait.duration), running);
}

void detail::RoutineFrame::Wait(EndOfFrame) const {
    Global<Scheduler>().endOfFrame.emplace_back(running);
}

void detail::RoutineFrame::Wait(PhysicsStep) const {
    Global<Scheduler>().physicsStep.emplace_back(running);
}

void detail::RoutineFrame::Wait(RoutineHandle other) const {
    // The other routine is polled: `Resume` checks it once a frame and queues again while it runs,
    // so awaiting one that has already ended still costs a frame.
    running->awaitedRoutine_ = other;
    Wait(NextFrame{});
}

void detail::RoutineFrame::Wait(std::shared_ptr<const Request> request) const {
    running->awaitedRequest_ = std::move(request);
    Wait(NextFrame{});
}

// Entering an awaited routine only notes where to go on; `Step` does the resuming, so that a loop over
// routines that never wait does not grow the stack.
void detail::RoutineFrame::Enter(RoutineFrame& child) {
    child.parent = this;
    child.running = running;
    running->innermost_ = &child;
}

void RoutineHandle::Stop() const {
    if (auto* running = static_cast<RunningRoutine*>(raw_.Resolve())) running->End(Outcome::Abandoned);
}

// ---- RunningRoutine ----

RunningRoutine::RunningRoutine(Behaviour& host, Routine routine, std::string_view name,
                               std::shared_ptr<RoutineObserver> observer)
    : host_(host),
      routine_(std::move(routine)),
      innermost_(routine_.frame_),
      name_(name),
      observer_(std::move(observer)) {
    if (innermost_) innermost_->running = this;
    ++runningCount_;
}

bool RunningRoutine::IsStillWaiting() const {
    return awaitedRoutine_.isRunning() || (awaitedRequest_ && !awaitedRequest_->isDone());
}

bool RunningRoutine::HasLostAnOwner() const {
    for (const detail::RoutineFrame* frame = innermost_; frame; frame = frame->parent) {
        if (frame->owner.isSet() && !frame->owner.Resolve()) return true;
    }
    return false;
}

void RunningRoutine::Resume() {
    using Verdict = RoutineObserver::Verdict;
    if (IsStillWaiting()) {
        Global<Scheduler>().nextFrame.emplace_back(this);
        return;
    }
    awaitedRequest_.reset();
    switch (observer_ ? observer_->BeforeStep() : Verdict::Step) {
        case Verdict::End: return End(Outcome::EndedByObserver);
        case Verdict::HoldForAFrame: Global<Scheduler>().nextFrame.emplace_back(this); return;
        case Verdict::Step: break;
    }

    // While the flag is set, `End` only expires the routine, since releasing it would destroy the
    // coroutine that is executing. The shares are dropped before the flag falls, in case that ends
    // the routine too.
    isInStep_ = true;
    Step();
    shares_.clear();
    isInStep_ = false;
    // `Release` destroys this object, so no member may be touched after it.
    if (isExpired()) Release();
}

void RunningRoutine::Step() {
    while (detail::RoutineFrame* frame = innermost_) {
        if (HasLostAnOwner()) return End(Outcome::Abandoned);
        Tracked* owner = frame->owner.Resolve();
        if (auto share = owner ? owner->Share() : nullptr) shares_.push_back(std::move(share));

        frame->coroutine.resume();
        // A changed innermost frame means that a child was entered, and the loop runs it next. The
        // same frame, not yet done, is suspended in a wait.
        if (innermost_ != frame) continue;
        if (!frame->coroutine.done()) return;

        // A child's failure is not logged here while its parent can still go on. Once the routine
        // has been ended the parent never runs again, so the failure is logged now.
        if (frame->failure && (!frame->parent || isExpired())) {
            owner = frame->owner.Resolve();
            RunGuarded("routine", owner ? owner : &host_, [frame] { std::rethrow_exception(frame->failure); });
            return End(Outcome::Failed);
        }
        if (isExpired()) return;
        innermost_ = frame->parent;
    }
    End(Outcome::Finished);
}

void RunningRoutine::End(Outcome outcome) {
    if (isExpired()) return;
    outcome_ = outcome;
    Expire();
    if (!isInStep_) Release();
}

void RunningRoutine::Release() {
    std::vector<std::unique_ptr<RunningRoutine>>& siblings = host_.jobs_->routines;
    // The last routine takes over the freed slot: releasing index 0 of three moves the one at 2 to
    // 0. `self` keeps this object alive until the observer has been told.
    siblings.back()->indexInHost_ = indexInHost_;
    std::swap(siblings[indexInHost_], siblings.back());
    const std::unique_ptr<RunningRoutine> self = std::move(siblings.back());
    siblings.pop_back();
    if (observer_) RunGuarded("end of a routine", &host_, [this] { observer_->Ended(outcome_); });
}

// ---- Scheduler ----

void Scheduler::BeginFrame() {
    calls.TakeDue(Time::now(), dueCalls_);
    dueRoutines_.insert(dueRoutines_.end(), nextFrame.begin(), nextFrame.end());
    // Routines that wait for a frame from here on land in the emptied list and are not due until
    // the next `BeginFrame`.
    nextFrame.clear();
    timed.TakeDue(Time::now(), dueRoutines_);
}

void Scheduler::RunTimedCallsAndFrameWaits() {
    for (Handle<TimedCall> call : dueCalls_) {
        if (call) RunCall(*call);
    }
    dueCalls_.clear();
    ResumeAll(dueRoutines_);
}

void Scheduler::RunCall(TimedCall& timedCall) {
    Behaviour* host = timedCall.host.get();
    if (!host) return;
    // Copied, because the timed call may be destroyed before the callback runs, as a single call
    // is below, or while it runs.
    const Callback call = timedCall.call;
    if (timedCall.interval >= 0) {
        // Counting from the old deadline keeps late frames from adding drift, and the lower bound
        // drops missed calls: with interval 0.1, deadline 5.0 and now 5.35, the next one is due
        // just after 5.35.
        timedCall.deadline = std::max(timedCall.deadline + timedCall.interval, std::nextafter(Time::now(), HUGE_VAL));
        calls.Add(timedCall.deadline, timedCall);
    } else {
        std::erase_if(host->jobs_->calls, [&](const auto& other) { return other.get() == &timedCall; });
    }
    RunGuarded("timed call", host, call);
}

void Scheduler::ResumeAll(Waiters& waiters) {
    // The swap leaves an empty list for routines that wait again during the loop; otherwise they
    // would be appended to the vector being walked.
    resuming_.swap(waiters);
    for (Handle<RunningRoutine> routine : resuming_) {
        if (routine) routine->Resume();
    }
    resuming_.clear();
}

}  // namespace vuror::platform

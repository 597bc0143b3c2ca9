#pragma once
// The waiting routines and timed calls, which the frame loop wakes. One for the process; internal to the scene.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {

/// The game time at which a wait begun now is over.
double DeadlineAfter(float seconds);

/// Entries that fall due in the order of their deadlines, and of their adding among equals.
template <class T>
class DeadlineQueue {
public:
    void Add(double deadline, T entry) {
        heap_.push_back({deadline, ++added_, std::move(entry)});
        std::ranges::push_heap(heap_, IsLater);
    }

    void TakeDue(double now, std::vector<T>& due) {
        while (!heap_.empty() && heap_.front().deadline <= now) {
            std::ranges::pop_heap(heap_, IsLater);
            due.push_back(std::move(heap_.back().entry));
            heap_.pop_back();
        }
        // Entries are handles. Dead ones are swept whenever the queue has doubled, so long waits that were called off
        // do not pile up.
        if (heap_.size() < sweepSize_) return;
        std::erase_if(heap_, [](const Timed& timed) { return !timed.entry; });
        std::ranges::make_heap(heap_, IsLater);
        sweepSize_ = std::max(kLeastSweepSize, heap_.size() * 2);
    }

private:
    static constexpr size_t kLeastSweepSize = 64;
    struct Timed {
        double deadline;
        uint64_t order;
        T entry;
    };
    static bool IsLater(const Timed& a, const Timed& b) {
        return a.deadline != b.deadline ? a.deadline > b.deadline : a.order > b.order;
    }

    std::vector<Timed> heap_;
    uint64_t added_ = 0;
    size_t sweepSize_ = kLeastSweepSize;
};

struct TimedCall : Tracked {
    Handle<Behaviour> host;
    std::string name;
    Callback call;
    /// Negative for a single call.
    float interval = -1;
    double deadline = 0;
};

/// A started routine with the routines it is awaiting. Its behaviour owns it.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Behaviour& host, Routine routine, std::string_view name, std::shared_ptr<RoutineObserver> observer);
    ~RunningRoutine() override { --runningCount_; }

    static size_t runningCount() { return runningCount_; }

    const std::string& name() const { return name_; }
    /// Runs the next step, unless what it waits for is not over or its observer holds it back.
    void Resume();
    void End(RoutineObserver::Outcome outcome);

private:
    friend class Behaviour;
    friend struct detail::RoutineFrame;

    bool IsStillWaiting() const;
    bool HasLostAnOwner() const;
    void Step();
    void Release();

    Behaviour& host_;
    size_t indexInHost_ = 0;
    Routine routine_;
    detail::RoutineFrame* innermost_;
    std::string name_;
    std::shared_ptr<RoutineObserver> observer_;
    std::shared_ptr<const Request> awaitedRequest_;
    RoutineHandle awaitedRoutine_;
    /// The shares of the owners of the frames that run in this step.
    std::vector<std::shared_ptr<void>> shares_;
    RoutineObserver::Outcome outcome_ = RoutineObserver::Outcome::Abandoned;
    bool isInStep_ = false;

    static inline size_t runningCount_ = 0;
};

struct Behaviour::Jobs {
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<std::unique_ptr<TimedCall>> calls;
};

class Scheduler {
public:
    using Waiters = std::vector<Handle<RunningRoutine>>;

    /// Fixes which timed calls and waits this frame ends, before any hook can begin another.
    void BeginFrame();
    void RunTimedCallsAndFrameWaits();
    void RunPhysicsWaits() { ResumeAll(physicsStep); }
    void RunEndOfFrameWaits() { ResumeAll(endOfFrame); }

    Waiters nextFrame;
    Waiters physicsStep;
    Waiters endOfFrame;
    DeadlineQueue<Handle<RunningRoutine>> timed;
    DeadlineQueue<Handle<TimedCall>> calls;

private:
    void ResumeAll(Waiters& waiters);
    void RunCall(TimedCall& call);

    Waiters dueRoutines_;
    Waiters resuming_;
    std::vector<Handle<TimedCall>> dueCalls_;
};

}  // namespace vuror::platform

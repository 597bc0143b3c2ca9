/*
 * Keeps one queue per name and has the frame loop run it. `Add` and `Remove` maintain `entries_`,
 * from which each `Run` picks the entries that are due and calls them in order of due time until a
 * limit is reached. An entry's `lastTick_` decides when it is due, and its `isQueued_` keeps it
 * from being listed twice.
 */
#include "platform/packages/TickedQueue.h"

#include <algorithm>
#include <utility>

#include "platform/base/Failure.h"
#include "platform/base/Global.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Time.h"
#include "platform/scene/FrameLoop.h"

namespace vuror::platform {
namespace {

/// Frame times are rounded; a tick that is due within this is not put off for a whole frame.
constexpr double kRounding = 1e-5;

struct NamedQueues {
    OrderedMap<std::string, std::unique_ptr<TickedQueue>> byName;
};

}  // namespace

TickedQueue& TickedQueue::Named(std::string_view name) {
    std::unique_ptr<TickedQueue>& queue = Global<NamedQueues>().byName[name];
    if (!queue) {
        queue = std::make_unique<TickedQueue>();
        FrameLoop::AddStep(Stage::TickedQueues, {queue.get(), &TickedQueue::Run});
    }
    return *queue;
}

void TickedQueue::Add(TickedEntry& entry) {
    // Adding a queued entry again only restarts its wait.
    entry.lastTick_ = Time::now();
    if (!std::exchange(entry.isQueued_, true)) entries_.emplace_back(entry);
}

void TickedQueue::Remove(TickedEntry& entry) {
    if (std::erase(entries_, Handle(entry)) > 0) entry.isQueued_ = false;
}

size_t TickedQueue::size() const {
    // Handles of destroyed entries stay in the list as null until the next `Run`, so they are not
    // counted.
    return entries_.size() - std::count(entries_.begin(), entries_.end(), nullptr);
}

void TickedQueue::Run() {
    const auto isDue = [](Handle<TickedEntry> entry) {
        return entry && entry->isQueued_ && entry->dueAt() <= Time::now() + kRounding;
    };
    std::erase(entries_, nullptr);
    // The loop below walks this separate list, so a tick may change `entries_` meanwhile.
    due_.clear();
    std::ranges::copy_if(entries_, std::back_inserter(due_), isDue);
    const auto isEarlier = [](Handle<TickedEntry> a, Handle<TickedEntry> b) { return a->dueAt() < b->dueAt(); };
    // Sorting allocates, and is seldom needed.
    if (!std::ranges::is_sorted(due_, isEarlier)) std::stable_sort(due_.begin(), due_.end(), isEarlier);

    const double start = Time::realNow();
    int ticks = 0;
    for (Handle<TickedEntry> entry : due_) {
        if (ticks >= maxTicksPerFrame || Time::realNow() - start > maxSecondsPerFrame) break;
        // An earlier tick of this frame may have destroyed, removed or restarted this entry.
        if (!isDue(entry)) continue;
        ++ticks;
        // Counting from now means lateness is not made up: with a length of 0.5, a tick due at
        // 10.0 but run at 10.2 is next due at 10.7.
        entry->lastTick_ = Time::now();
        // A copy, since the tick may destroy its own entry.
        const Callback tick = entry->tick_;
        RunGuarded("tick", tick.owner().Resolve(), tick);
    }
}

}  // namespace vuror::platform

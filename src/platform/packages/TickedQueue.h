#pragma once
// Calls things every so many game seconds, but only so many of them in one frame; the rest wait for the next, the
// longest overdue first. Queues have names, last for the process, and run after the frame's routines.

#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Handle.h"

namespace vuror::platform {

/// One recurring call. Its maker owns it; destroying it takes it off its queue.
class TickedEntry : public Tracked {
public:
    TickedEntry(float tickLength, Callback tick) : tickLength(tickLength), tick_(std::move(tick)) {}

    /// A change applies to the tick that is being waited for.
    float tickLength;

private:
    friend class TickedQueue;

    double dueAt() const { return lastTick_ + tickLength; }

    Callback tick_;
    double lastTick_ = 0;
    bool isQueued_ = false;
};

class TickedQueue : public Tracked {
public:
    /// Made on first request.
    static TickedQueue& Named(std::string_view name);

    /// Its first tick comes one tick length from now. A tick may add and remove any entry.
    void Add(TickedEntry& entry);
    void Remove(TickedEntry& entry);
    size_t size() const;

    int maxTicksPerFrame = INT_MAX;
    /// Real seconds.
    float maxSecondsPerFrame = INFINITY;

private:
    void Run();

    std::vector<Handle<TickedEntry>> entries_;
    std::vector<Handle<TickedEntry>> due_;
};

}  // namespace vuror::platform

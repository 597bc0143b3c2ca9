#pragma once
// The worker thread, which starts downloads. A manager on the global object: the thread runs from its first frame to
// its destruction, which cancels a running transfer. Events that are still queued then go to the next manager's thread.

#include <memory>
#include <thread>

#include "core/facade/Manager.h"
#include "core/facade/NotiData.h"
#include "core/util/ThreadEvent.h"

namespace vuror {

class ThreadManager final : public Manager {
public:
    using Receiver = Delegate<void(const NotiData&)>;

    /// "UpdateDownload" takes the address, the local path and perhaps the most bytes to accept; it gives
    /// "UpdateProgress" notices (percent, KB/s) and one "UpdateDownload" (local path, "success" or "error"). Notices
    /// arrive on the main thread, and all go to the receiver given last.
    void AddEvent(const ThreadEvent& event, Receiver receiver);

private:
    class Worker;

    void OnFirstFrame() override;
    void OnDestruction() override;

    std::jthread thread;
    Receiver func;
};

}  // namespace vuror

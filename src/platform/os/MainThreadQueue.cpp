/*
 * Hands actions over in two steps of the frame. `Post` appends to a locked list; the Input step
 * moves that list to `due`, and a later step runs it.
 */
#include "platform/os/MainThreadQueue.h"

#include <mutex>
#include <vector>

#include "platform/base/Failure.h"
#include "platform/base/Global.h"
#include "platform/scene/FrameLoop.h"

namespace vuror::platform {
namespace {

using Actions = std::vector<std::function<void()>>;

// Not a Global, which only the main thread may bring to life.
std::mutex postedLock;
Actions posted;
Actions due;
const ResetWithProcess kReset{posted, due};

void TakePosted() {
    const std::lock_guard lock(postedLock);
    due = std::exchange(posted, {});
}

void RunDue() {
    // The list is detached and no lock is held, so an action may itself call `Post`; the new one
    // waits for the next `TakePosted`.
    for (const auto& action : std::exchange(due, {})) RunGuarded("main-thread action", nullptr, action);
}

const PermanentStep kTakePosted{Stage::Input, TakePosted};
const PermanentStep kRunDue{Stage::MainThreadQueue, RunDue};

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    const std::lock_guard lock(postedLock);
    posted.push_back(std::move(action));
}

}  // namespace vuror::platform

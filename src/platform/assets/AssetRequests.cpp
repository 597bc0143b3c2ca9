/*
 * Puts off work to fixed points of the frame: queued jobs run in the Input stage, and a requested
 * release of unreferenced assets runs in AfterFrame. Both wait in one global PendingWork, which
 * registers its steps when it is constructed.
 */
#include "platform/assets/AssetRequests.h"

#include <algorithm>
#include <deque>

#include "platform/assets/Bundle.h"
#include "platform/base/Failure.h"
#include "platform/scene/FrameLoop.h"

namespace vuror::platform {
namespace {

class PendingWork : public Tracked {
public:
    PendingWork() {
        FrameLoop::AddStep(Stage::Input, {this, &PendingWork::ServeLoads});
        FrameLoop::AddStep(Stage::AfterFrame, {this, &PendingWork::ServeRelease});
    }

    std::deque<std::function<void()>> loads;
    std::shared_ptr<LoadRequest> release;

private:
    void ServeLoads() {
        // The count is fixed before any job runs, so a job added by another waits for a later
        // frame. Ten waiting jobs run as eight, then two.
        for (size_t left = std::min<size_t>(loads.size(), LoadQueue::kJobsPerFrame); left > 0; --left) {
            const std::function<void()> job = std::move(loads.front());
            loads.pop_front();
            RunGuarded("asynchronous load", nullptr, job);
        }
    }

    void ServeRelease() {
        // Cleared first, so a release asked for during this one gets a new request.
        const std::shared_ptr<LoadRequest> request = std::exchange(release, nullptr);
        if (!request) return;
        Global<AssetStore>().ReleaseUnreferenced();
        request->Finish();
    }
};

}  // namespace

void BundleRequest::Complete() {
    if (isDone()) return;
    bundle = Bundle::Open(path_);
    Finish();
    // The listener is taken out before the call, so it hears once, and a nested Complete returns
    // at the top.
    if (const Listener listener = std::exchange(listener_, nullptr)) listener(bundle);
}

void LoadQueue::Add(std::function<void()> job) {
    Global<PendingWork>().loads.push_back(std::move(job));
}

std::shared_ptr<LoadRequest> ReleaseUnreferencedAssets() {
    std::shared_ptr<LoadRequest>& release = Global<PendingWork>().release;
    // Callers that ask before the release is served share one request.
    if (!release) release = std::make_shared<LoadRequest>();
    return release;
}

}  // namespace vuror::platform

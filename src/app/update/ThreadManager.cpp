/*
 * Events are turned into plain texts, queued under a lock and taken one by one by a worker thread,
 * which starts transfers and posts their results back to the main thread. The queue is global and
 * so outlives any one manager. The worker holds a handle to its manager but resolves it only
 * inside posted closures. Those carry their own copies, so they may run after the worker is gone.
 */
#include "app/update/ThreadManager.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "app/update/ZelvoWebClient.h"
#include "core/facade/NotiConst.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/os/MainThreadQueue.h"

namespace vuror {
namespace {

constexpr int kTimeoutSeconds = 10;

/// An event as plain texts, since values may hold handles that belong to the main thread.
struct Job {
    std::string key;
    std::vector<std::string> parameters;
    // Held from queueing until the job has been handled, or until the manager is destroyed.
    std::unique_ptr<PendingWork> pending;
};

struct JobQueue {
    std::mutex m_lockObj;
    // The `_any` variant is the one whose `wait` accepts a stop token.
    std::condition_variable_any added;
    std::deque<Job> events;
};

}  // namespace

/// Lives on the worker thread.
class ThreadManager::Worker {
public:
    Worker(Handle<ThreadManager> manager, JobQueue& queue) : manager_(manager), queue_(queue) {}

    void Run(const std::stop_token& stop) {
        while (std::optional<Job> job = Take(stop)) {
            if (job->key == NotiConst::UPDATE_DOWNLOAD) StartTransfer(job->parameters);
            if (job->key == NotiConst::UPDATE_EXTRACT) Notify(NotiData(NotiConst::UPDATE_DOWNLOAD));
        }
    }

private:
    std::optional<Job> Take(const std::stop_token& stop) {
        std::unique_lock lock(queue_.m_lockObj);
        queue_.added.wait(lock, stop, [this] { return !queue_.events.empty(); });
        // Checked before the queue is touched, so a stop leaves waiting events where they are.
        if (stop.stop_requested()) return std::nullopt;
        Job job = std::move(queue_.events.front());
        queue_.events.pop_front();
        return job;
    }

    void StartTransfer(std::vector<std::string> parameters) {
        // Missing parameters become empty texts, so the indexes below are valid; extra ones are
        // dropped.
        parameters.resize(3);
        const std::string& currDownFile = parameters[1];
        DownloadOrder order = ZelvoWebClient(kTimeoutSeconds).GetWebRequest(parameters[0]);
        order.file = currDownFile;
        order.maxBytes = ParseInt64(parameters[2]);
        order.onProgress = [this, start = std::chrono::steady_clock::now()](DownloadProgress progress) {
            const float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
            // The average since the order was built, not the current rate: 2,048,000 bytes after 4
            // seconds give 2000 KB / 4 = 500. Zero elapsed time gives 0 instead of a division by
            // zero.
            const float speed = seconds > 0 ? static_cast<float>(progress.bytesReceived) / 1024 / seconds : 0;
            Notify(NotiData(NotiConst::UPDATE_PROGRESS, {static_cast<float>(progress.percent), speed}));
        };
        // The file name is captured by copy, because `parameters` ends with this function while
        // the transfer runs on.
        order.onFinished = [this, currDownFile](const std::optional<std::string>& error) {
            Report(currDownFile, error);
        };

        try {
            // One at a time: a transfer that is still running is cancelled, and reports so.
            transfer_.reset();
            transfer_.emplace(std::move(order));
        } catch (const std::exception& error) {
            // A transfer that cannot even be created still gives its one closing notice.
            Report(currDownFile, error.what());
        }
    }

    // On the main thread too, so that a transfer cancelled by the manager's own end logs nothing.
    void Report(const std::string& file, const std::optional<std::string>& error) const {
        if (error) {
            MainThreadQueue::Post([manager = manager_, file, error] {
                if (!manager) return;
                Log::Error("Download Error : {}", EscapedForLog(file));
                Log::Error(*error);
            });
        }
        Notify(NotiData(NotiConst::UPDATE_DOWNLOAD, {file, error ? "error" : "success"}));
    }

    void Notify(NotiData notice) const {
        MainThreadQueue::Post([manager = manager_, notice = std::move(notice)] {
            if (manager) manager->func(notice);
        });
    }

    /// Resolved on the main thread only.
    Handle<ThreadManager> manager_;
    JobQueue& queue_;
    // Declared last and so destroyed first: a transfer cancelled at that point can still report
    // through `manager_`.
    std::optional<FileDownload> transfer_;
};

void ThreadManager::AddEvent(const ThreadEvent& event, Receiver receiver) {
    func = std::move(receiver);
    Job job{event.Key};
    for (const Value& parameter : event.evParams) job.parameters.push_back(parameter.ToText());
    // An event added before the first frame finds no thread yet; it waits in the queue without a
    // `PendingWork`.
    if (thread.joinable()) job.pending = std::make_unique<PendingWork>();

    JobQueue& queue = Global<JobQueue>();
    const std::scoped_lock lock(queue.m_lockObj);
    queue.events.push_back(std::move(job));
    queue.added.notify_one();
}

void ThreadManager::OnFirstFrame() {
    thread = std::jthread([self = Handle<ThreadManager>(this), queue = &Global<JobQueue>()](
                              const std::stop_token& stop) { Worker(self, *queue).Run(stop); });
}

void ThreadManager::OnDestruction() {
    // Assigning an empty thread requests a stop and joins. It must come first, since the loop
    // below walks the queue without the lock.
    thread = {};
    for (Job& waiting : Global<JobQueue>().events) waiting.pending.reset();
}

}  // namespace vuror

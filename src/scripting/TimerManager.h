#pragma once
// The manager that updates a list of targets at a fixed interval of game time: once a second from its first frame.

#include <memory>
#include <string>
#include <vector>

#include "core/facade/Manager.h"

namespace vuror {

class ITimerBehaviour {
public:
    virtual ~ITimerBehaviour() = default;
    virtual void TimerUpdate() = 0;
};

struct TimerInfo {
    TimerInfo(std::string className, Handle<Object> target) : target(target), className(std::move(className)) {}

    int64_t tick = 0;
    bool stop = false;
    /// It leaves the list at the end of the next run.
    bool deleted = false;
    /// Skipped unless it is an `ITimerBehaviour`.
    Handle<Object> target;
    std::string className;
};

class TimerManager : public Manager {
public:
    using Info = std::shared_ptr<TimerInfo>;

    /// Runs the list at once, and then every `value` seconds.
    void StartTimer(float value);
    void StopTimer();

    void AddTimerEvent(const Info& info);
    // These three ignore a record that is not listed.
    void RemoveTimerEvent(const Info& info);
    void StopTimerEvent(const Info& info);
    void ResumeTimerEvent(const Info& info);

    /// Writing it does not change a repetition that has begun.
    float Interval = 0;

protected:
    void OnFirstFrame() override;

private:
    bool IsListed(const Info& info) const;
    void Run();

    std::vector<Info> objects_;
};

}  // namespace vuror

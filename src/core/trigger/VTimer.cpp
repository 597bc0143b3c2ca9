#include "core/trigger/VTimer.h"

#include "core/trigger/TriggerManager.h"
#include "platform/base/Time.h"

namespace vuror {
namespace {

float GameTime() {
    return static_cast<float>(Time::now());
}

}  // namespace

void VTimer::StartTimer(float time) {
    startTime_ = time;
    isStartTimer_ = true;
    // The task, not the flag, tells whether the clock runs: a restart or a failing action ends it behind our back.
    if (!ticks_.Running()) ticks_ = tasks_.StartCoroutine(TickEverySecond());
}

void VTimer::StartTimer() {
    StartTimer(GameTime());
}

void VTimer::StopTimer() {
    tasks_.StopAllCoroutine();
    isStartTimer_ = false;
    curTime_ = 0;
}

void VTimer::Poll() {
    if (Time::scale() == 0 || !isStartTimer_) return;
    curTime_ = GameTime();
    if (curTime_ - lastPolledTick_ < time_interval) return;
    lastPolledTick_ = curTime_;
    TriggerManager::SendTimerEvent(curTime_);
}

Routine VTimer::TickEverySecond() {
    while (true) {
        curTime_ = GameTime();
        TriggerManager::SendTimerEvent(curTime_);
        co_await Seconds{time_interval};
    }
}

}  // namespace vuror

// The battle clock. While it runs it hands the game time to the timer triggers once a second of game time, beginning
// in the frame after `StartTimer`. The battle starts and stops it.
#pragma once

#include "core/Singleton.h"
#include "core/task/CoroutineManager.h"

namespace vuror {

class VTimer : public UnownedSingleton<VTimer> {
public:
    static constexpr float time_interval = 1;

    /// Starts the ticks unless they are running. They do not depend on `time`.
    void StartTimer(float time);
    void StartTimer();
    /// Leaves the triggers registered.
    void StopTimer();

    float startTime() const { return startTime_; }
    void SetStartTime(float time) { startTime_ = time; }
    /// The game time of the last tick: 0 before the first and after a stop.
    float CurTime() const { return curTime_; }

    /// For an owner that would rather drive a started clock every frame: it ticks when a second has passed.
    void Poll();

private:
    Routine TickEverySecond();

    CoroutineManager tasks_;
    Task ticks_;
    bool isStartTimer_ = false;
    float startTime_ = 0;
    float lastPolledTick_ = 0;
    float curTime_ = 0;
};

}  // namespace vuror

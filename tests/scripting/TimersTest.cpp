/*
 * Drives the timers with simulated time and checks when they call, when they end and what they
 * hold. Lua timers are started by function name or function value; Clock.Tick counts their calls,
 * and timerNum tells how many are still running. The last test covers TimerManager, which counts
 * ticks in shared records instead of calling Lua.
 */
#include "platform/script/ScriptState.h"
#include "scripting/LuaTimerManager.h"
#include "scripting/TimerManager.h"
#include "scripting/support/ScriptingTest.h"

namespace vuror {
namespace {

class TimersTest : public ScriptingTest {
protected:
    static constexpr bool kLoop = true, kOnce = false, kCallFirst = true, kWaitFirst = false;

    TimersTest() { StartLua("calls = 0; Clock = {Tick = function() calls = calls + 1 end}; T = SF.LuaTimerManager"); }

    static int Start(float seconds, bool loop, bool callFirst) {
        return LuaTimerManager::CreateTimerEvent("Clock.Tick", seconds, loop, callFirst);
    }
    int64_t calls() { return Eval("calls").integer(); }
    static int running() { return LuaTimerManager::Instance()->timerNum; }
};

class Ticker : public Behaviour, public ITimerBehaviour {
public:
    // Empty because the ticks are counted in TimerInfo; what matters is that the type implements
    // ITimerBehaviour.
    void TimerUpdate() override {}
};

TEST_F(TimersTest, ACallFirstTimerCallsAtOnceAndEndsAfterItsWait) {
    EXPECT_EQ(Start(2, kOnce, kCallFirst), 1);
    EXPECT_EQ(calls(), 1);
    // The call came at the start, so the 2 seconds merely keep the timer alive: it still runs at
    // 1.9 and is gone at 2.1 without a second call.
    Advance(1.9f);
    EXPECT_EQ(running(), 1);
    Advance(0.2f);
    EXPECT_EQ(running(), 0);
    EXPECT_EQ(calls(), 1);
}

TEST_F(TimersTest, AStoppedTimerKeepsItsRhythmAndARemovedOneEndsAfterItsWait) {
    const int id = Start(1, kLoop, kWaitFirst);
    LuaTimerManager::StopTimerEvent(id);
    // The beats at 1, 2 and 3 seconds pass unheard and are not made up. After the resume at 3.7,
    // the next beat is at 4.0, so 4.3 shows one call.
    Advance(3.7f);
    LuaTimerManager::ResumeTimerEvent(id);
    EXPECT_EQ(calls(), 0);
    Advance(0.6f);
    EXPECT_EQ(calls(), 1);

    LuaTimerManager::RemoveTimerEvent(id);
    // A removed timer still counts as running until its current wait is over, and then ends
    // without calling.
    EXPECT_EQ(running(), 1);
    Advance(1);
    EXPECT_EQ(running(), 0);
    EXPECT_EQ(calls(), 1);
}

TEST_F(TimersTest, StopAllSparesLoopingTimersWhichFollowTheTimeScale) {
    Start(1, kOnce, kWaitFirst);
    Start(1, kLoop, kWaitFirst);
    LuaTimerManager::StopAll();
    Time::SetScale(2);
    // At scale 2, 1.2 seconds count as 2.4, which gives the looping timer two calls. At scale 0
    // its time stands still.
    Advance(1.2f);
    Time::SetScale(0);
    Advance(2);
    EXPECT_EQ(calls(), 2);
}

TEST_F(TimersTest, EndedAndFailedTimersReleaseTheirFunctions) {
    const size_t before = lua->state()->heldHandles();
    Do(R"(local function after(body) T.CreateTimerEventByLuaFunction(body, 0.1, false, false) end
          for i = 1, 50 do after(function() after(function() calls = calls + i end) end) end
          T.CreateTimerEventByLuaFunction(function() error('late boom') end, 0.1, true, false)
          T.CreateTimerEventByLuaFunction(function() error('early boom') end, 0.1, true, true))");
    // The 50 outer timers and the late failure are listed; the early one failed in its first call
    // and is not.
    EXPECT_EQ(Eval("#T.allTimers"), Value(51));
    Advance(1);
    // Each outer function starts an inner one that adds its i, and 1 + 2 + ... + 50 is 1275.
    EXPECT_EQ(calls(), 1275);
    // Both failing timers loop at 0.1 seconds, yet each reports once, so an error ends even a
    // looping timer.
    EXPECT_EQ(TakeError("boom"), 2);
    EXPECT_EQ(running(), 0);
    EXPECT_EQ(lua->state()->heldHandles(), before);
}

TEST_F(TimersTest, FailuresGiveZeroAndIdsRestartWithANewManager) {
    EXPECT_EQ(LuaTimerManager::CreateTimerEvent("Clock.Tock", 1, kOnce, kCallFirst), 0);
    EXPECT_EQ(TakeError("Doesn't have Clock.Tock function."), 1);
    EXPECT_EQ(Eval("T.CreateTimerEventByLuaFunction(nil, 1, false, true)"), Value(0));
    EXPECT_EQ(TakeError("CreateTimerEventByLuaFunction param is "), 1);

    Start(1, kLoop, kWaitFirst);
    DestroyImmediate(LuaTimerManager::Instance());
    EXPECT_EQ(Start(1, kOnce, kCallFirst), 0);
    EXPECT_EQ(TakeError("Create Timer Error "), 1);
    Advance(2);
    // Destroying the manager also ended the looping timer, and the refused call-first timer never
    // made its first call.
    EXPECT_EQ(calls(), 0);

    globalObject->AddComponent<LuaTimerManager>();
    EXPECT_EQ(Start(1, kOnce, kCallFirst), 1);
}

TEST_F(TimersTest, TimerManagerUpdatesItsTargetsOnceASecond) {
    const Handle<TimerManager> manager = Make<TimerManager>();
    const auto ticking = std::make_shared<TimerInfo>("Ticker", Make<Ticker>());
    const auto deaf = std::make_shared<TimerInfo>("Behaviour", Make<Behaviour>());
    for (const auto& info : {ticking, ticking, deaf}) manager->AddTimerEvent(info);
    Advance(1.5f);
    EXPECT_EQ(ticking->tick, 2);
    EXPECT_EQ(deaf->tick, 0);

    manager->StopTimerEvent(ticking);
    Advance(1);
    manager->ResumeTimerEvent(ticking);
    Advance(1);
    manager->RemoveTimerEvent(ticking);
    Advance(1);
    // From 2 the count rises by one, in the resumed second; the stopped and the removed second add
    // nothing.
    EXPECT_EQ(ticking->tick, 3);
    // The copies in the braced list ended with the loop, so a count of 1 means that the manager
    // has released the record too.
    EXPECT_EQ(ticking.use_count(), 1);
}

}  // namespace
}  // namespace vuror

/*
 * Checks how scripts take part in the frame loop: looper listeners, routines, and the waits that
 * resume them. The fixture attaches a looper to the state, and scripts append words to one global
 * string, `trail`. Each test then runs frames or advances time and compares the trail, so order
 * and count are checked together.
 */
#include "ScriptFixture.h"
#include "platform/script/ScriptLooper.h"
#include "platform/script/ScriptRoutines.h"

namespace vuror {
namespace {

class ScriptFrameTest : public ScriptFixture {
protected:
    ScriptFrameTest() {
        host->Attach(scripts);
        HostScriptRoutines(scripts, host);
        Do("R, Looper, trail = Engine.Routines, Engine.Looper, ''; function Note(text) trail = trail .. text end");
    }

    // Clears the trail, so the next check sees just the notes made since this one.
    std::string TakeTrail() {
        std::string trail = Eval("trail").text();
        Do("trail = ''");
        return trail;
    }

    Handle<ScriptLooper> host = Make<ScriptLooper>();
};

Routine Pause(float seconds) {
    co_await Seconds{seconds};
}

TEST_F(ScriptFrameTest, EventsAndWaitsComeInTheOrderOfTheFrame) {
    // The listeners are added in the reverse of the order in which they run, so the result can't
    // come from the order of registration.
    Do(R"(Looper.LateFrame:Add(function() Note('late ') end)
          Looper.Frame:Add(function(seconds) delta = seconds; Note('frame ') end)
          Looper.PhysicsStep:Add(function() Note('step ') end)
          R.Start(function(name) Note(name); R.WaitEndOfFrame(); Note('end') end, 'started ')
          R.Start(function() R.WaitFrame(); Note('next ') end)
          R.Start(function() R.WaitPhysicsStep(); Note('stepped ') end))");
    RunFrames();
    EXPECT_EQ(TakeTrail(), "started step stepped frame next late end");
    EXPECT_NEAR(Eval("delta").number(), kFrame, 1e-6);
}

TEST_F(ScriptFrameTest, AListenerMayFailOrLeaveWithoutHarmingTheOthers) {
    // `local function` lets the body see its own name, which Remove needs. The first frame removes
    // `once`, raises the error and still reaches the second listener; the second frame adds the
    // other 'x'.
    Do(R"(local function once() Looper.Frame:Remove(once); error('boom') end
          Looper.Frame:Add(once)
          Looper.Frame:Add(function() Note('x') end))");
    RunFrames(2);
    EXPECT_EQ(TakeTrail(), "xx");
    EXPECT_EQ(TakeError("boom"), 1);
}

TEST_F(ScriptFrameTest, ARoutineAwaitsOtherRoutinesAndRequests) {
    // The compiled routine counts its second from the await, not from here: the script part ends
    // at about 1.0, so at 1.9 'compiled' is still absent, and it comes by 2.9.
    scripts.Set("compiled", ToValue(Pause(1)));
    Do(R"(request = {isDone = false}
          routine = R.Start(function()
              R.Await(R.Start(function() R.Wait(1) end)); Note('script ')
              R.Await(compiled); Note('compiled ')
              R.Await(request); Note('request')
          end))");
    Advance(0.9f);
    EXPECT_EQ(TakeTrail(), "");
    Advance(1);
    EXPECT_EQ(TakeTrail(), "script ");
    Advance(1);
    EXPECT_EQ(TakeTrail(), "compiled ");
    // Sets the flag to true only if the routine is still waiting, so an early end would leave the
    // request open and the trail empty.
    Do("request.isDone = not routine.isDone");
    RunFrames();
    ExpectAll({"trail == 'request'", "routine.isDone"});
}

TEST_F(ScriptFrameTest, RoutinesEndWhenStoppedOrFailingAndWithTheirState) {
    // Stop arrives while 'a' still waits for its first frame, so it leaves no note, while 'b'
    // leaves one in each of the two frames.
    Do(R"(function Tick(name) while true do R.WaitFrame(); Note(name) end end
          R.Start(Tick, 'a'):Stop()
          R.Start(Tick, 'b')
          failing = R.Start(function() R.WaitFrame(); error('boom') end))");
    RunFrames(2);
    ExpectAll({"trail == 'bb'", "failing.isDone"});
    EXPECT_EQ(TakeError("boom"), 1);

    const auto routine = Eval("R.Start(Tick, 'c')").As<RoutineHandle>();
    scripts.Close();
    // A frame after Close shows that the looper copes with a routine whose state is gone.
    RunFrames();
    EXPECT_FALSE(routine.isRunning());
}

}  // namespace
}  // namespace vuror

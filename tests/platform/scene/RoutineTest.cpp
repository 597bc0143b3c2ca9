/*
 * Checks how long a routine's waits last, what ends a routine, and how awaited routines, requests
 * and repeating calls behave. Most tests start a coroutine on the fixture's host, run some frames
 * and compare the frame numbers it pushed into the shared list. A frame lasts about 1/30 s of game
 * time at scale 1, from which the expected numbers follow.
 */
#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

using testing::ElementsAre;

// Waits the given number of times and records the frame in which each wait ended. The list is
// reached through a pointer, so it must outlive the routine; with times at 0 the routine finishes
// without waiting.
template <class Wait>
Routine Repeat(Wait wait, int times, std::vector<int>* frames) {
    for (int i = 0; i < times; ++i) {
        co_await wait;
        frames->push_back(Time::frame());
    }
}

class RoutineTest : public PlatformTest {
protected:
    Handle<Behaviour> host = Make<Behaviour>("Host");
    std::vector<int> frames;
};

TEST_F(RoutineTest, TimedWaitCarriesNothingOverAndNeverCatchesUp) {
    // A wait of 0.05 s takes two frames and drops the overshoot; carried over, the three would end
    // at 2, 3 and 5. Waits shorter than a frame still take one each: catching up would end those
    // of 0.02 s at 1, 2 and 2.
    const std::pair<float, std::vector<int>> cases[] = {
        {0, {1, 2, 3}}, {0.02f, {1, 2, 3}}, {0.033f, {1, 2, 3}}, {0.05f, {2, 4, 6}}, {0.1f, {3, 6, 9}}};
    for (const auto& [seconds, expected] : cases) {
        const int start = Time::frame();
        host->StartRoutine(Repeat(Seconds{seconds}, 3, &frames));
        RunFrames(10);
        for (int& frame : frames) frame -= start;
        EXPECT_EQ(std::exchange(frames, {}), expected) << seconds;
    }
}

TEST_F(RoutineTest, TimedWaitNeverOutlastsACooldownOfTheSameLength) {
    for (float scale : {1.0f, 1.5f, 3.0f}) {
        Time::SetScale(scale);
        for (float length = 0.05f; length < 12; length += length < 2 ? 0.05f : 1) {
            const RoutineHandle wait = host->StartRoutine(Repeat(Seconds{length}, 1, &frames));
            // Counts down the way a per-frame cooldown does, by repeated float subtraction, so
            // rounding may end it a frame early or late. The wait must be over by the same frame
            // at each length and scale.
            for (float cooldown = length; cooldown > 0; cooldown -= Time::delta()) RunFrames();
            ASSERT_FALSE(wait.isRunning()) << length << " at " << scale;
        }
    }
}

TEST_F(RoutineTest, OnlyFrameWaitsGoOnInAPause) {
    Time::SetScale(0);
    // Even a tiny wait needs game time to pass, and at scale 0 none does.
    const RoutineHandle timed = host->StartRoutine(Repeat(Seconds{0.00001f}, 1, &frames));
    const RoutineHandle physics = host->StartRoutine(Repeat(PhysicsStep{}, 1, &frames));
    host->StartRoutine(Repeat(EndOfFrame{}, 2, &frames));
    RunFrames(5);
    EXPECT_THAT(frames, ElementsAre(1, 2));
    EXPECT_TRUE(timed.isRunning() && physics.isRunning());
}

TEST_F(RoutineTest, WaitBegunEarlyInAFrameEndsInALaterOne) {
    // The input stage comes before routines are resumed, so frame 1 still has that step ahead when
    // the wait begins; it must end in frame 2 nonetheless.
    FrameLoop::AddStep(Stage::Input, [this] {
        if (Time::frame() == 1) host->StartRoutine(Repeat(NextFrame{}, 1, &frames));
    });
    RunFrames(3);
    EXPECT_THAT(frames, ElementsAre(2));
}

TEST_F(RoutineTest, AwaitsRoutinesHandlesAndRequests) {
    struct FourthFrame : Request {
        bool isDone() const override { return Time::frame() >= 4; }
    };
    const RoutineHandle other = host->StartRoutine(Repeat(Seconds{0.2f}, 1, &frames));
    host->StartRoutine([](RoutineHandle awaited, std::vector<int>* seen) -> Routine {
        // Awaiting a routine that finishes without waiting must cost neither a frame nor stack
        // depth; 100,000 nested resumptions would be likely to overflow the stack.
        for (int i = 0; i < 100'000; ++i) co_await Repeat(NextFrame{}, 0, seen);
        co_await Repeat(NextFrame{}, 1, seen);
        seen->push_back(-Time::frame());
        co_await std::make_shared<FourthFrame>();
        seen->push_back(-Time::frame());
        co_await awaited;
        seen->push_back(-Time::frame());
    }(other, &frames));
    RunFrames(10);
    // Negative entries are the outer routine's. It goes on in frame 1 together with the inner
    // routine, in frame 4 when the request is done, and in frame 7, one after the other routine
    // ended in 6.
    EXPECT_THAT(frames, ElementsAre(1, -1, -4, 6, -7));
}

TEST_F(RoutineTest, EndsWithDeactivationButNotWithDisabling) {
    const RoutineHandle routine = host->StartRoutine(Repeat(NextFrame{}, 9, &frames));
    // The delayed call still comes in frame 3, after the object was deactivated, whereas the
    // routine stops after frame 1.
    host->CallAfter(0.1f, [this] { frames.push_back(-Time::frame()); });
    host->SetEnabled(false);
    RunFrames();
    host->object().SetActive(false);
    RunFrames(4);
    EXPECT_THAT(frames, ElementsAre(1, -3));
    EXPECT_FALSE(routine.isRunning());
}

TEST_F(RoutineTest, RoutineThatStopsItselfFinishesItsStep) {
    host->StartRoutine(
        [](Handle<Behaviour> self, std::vector<int>* seen) -> Routine {
            // Lives in the coroutine's frame and owns heap memory, so reading it after the stop
            // needs that frame to be kept until the step ends. The await that follows is never
            // resumed.
            const std::vector<int> local{7};
            self->StopRoutines("named");
            seen->push_back(local[0]);
            co_await Repeat(NextFrame{}, 1, seen);
        }(host, &frames),
        "named");
    RunFrames(2);
    EXPECT_THAT(frames, ElementsAre(7));
}

// Share() lets whoever runs the routine hold its object during a step. The object has to be owned
// by a shared_ptr already, since shared_from_this() throws otherwise.
struct Worker : Tracked, std::enable_shared_from_this<Worker> {
    std::shared_ptr<void> Share() override { return shared_from_this(); }
    Routine Work(std::shared_ptr<Worker>* owner, std::vector<int>* seen) {
        co_await NextFrame{};
        // Drops the test's own reference in the middle of a step; the increment below needs the
        // object to live until the step ends. Afterwards nothing holds it, so the second half does
        // not run.
        owner->reset();
        seen->push_back(++steps);
        co_await NextFrame{};
        seen->push_back(++steps);
    }
    int steps = 0;
};

TEST_F(RoutineTest, MethodKeepsItsObjectThroughAStepAndIsNotResumedWithoutIt) {
    auto worker = std::make_shared<Worker>();
    const RoutineHandle routine = host->StartRoutine(worker->Work(&worker, &frames));
    RunFrames(3);
    EXPECT_THAT(frames, ElementsAre(1));
    EXPECT_FALSE(routine.isRunning());
}

TEST_F(RoutineTest, FailureInAnAwaitedRoutineEndsTheWholeAndIsLoggedOnce) {
    const RoutineHandle routine = host->StartRoutine([](std::vector<int>* seen) -> Routine {
        // The exception passes from the inner routine through this await, so the outer one ends
        // here too and its push is never reached.
        co_await []() -> Routine {
            co_await NextFrame{};
            throw std::runtime_error("boom");
        }();
        seen->push_back(1);
    }(&frames));
    RunFrames(2);
    EXPECT_EQ(TakeError("routine of Behaviour \"Host\" failed: boom"), 1);
    EXPECT_FALSE(routine.isRunning());
    EXPECT_THAT(frames, testing::IsEmpty());
}

TEST_F(RoutineTest, RepeatingCallKeepsItsRhythmUntilItCancelsItself) {
    host->CallRepeating(
        0.1f, 0.05f,
        [this] {
            frames.push_back(Time::frame());
            if (frames.size() == 4) host->CancelCalls("beat");
        },
        "beat");
    Advance(1);
    // Calls are due at 0.1, 0.15, 0.2 and 0.25 s and come in the first frame that reaches each.
    // The overshoot is not added on, unlike with timed waits, which would give 3, 5, 7 and 9.
    EXPECT_THAT(frames, ElementsAre(3, 5, 6, 8));
    EXPECT_FALSE(host->HasPendingCall("beat"));

    // Without an interval it comes once a frame.
    int calls = 0;
    host->CallRepeating(0, 0, [&] { ++calls; });
    RunFrames(3);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace vuror::platform

/*
 * Checks how routines run as tasks: when they step, pause, stop and report their end. Each test
 * hands a routine that counts its steps to a CoroutineManager, moves time on with RunFrames or
 * Advance, and compares the count. Start also records each Finished report in finishes, where true
 * means that the task was stopped by hand. Tasks step through the TaskManager singleton, and
 * without it nothing runs.
 */
#include "core/support/CoreTest.h"
#include "core/task/CoroutineManager.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts before it waits, so the first step happens at once when the routine is first resumed. The
// counter is held by pointer and must outlive the routine.
Routine Count(int* steps, float pause, int times = 1000) {
    for (int i = 0; i < times; ++i) {
        ++*steps;
        co_await Seconds{pause};
    }
}

Routine Fail() {
    co_await NextFrame{};
    throw std::runtime_error("broken step");
}

struct Worker : Tracked {
    Routine Work(int* steps) { co_await Count(steps, 0); }

    Routine StopItself(int* steps) {
        // 100 characters are too many for a string's inner buffer, so the text lives on the heap.
        // Reading its size after the stop would go wrong if stopping freed the running routine at
        // once.
        const std::string local(100, 'x');
        tasks.StopAllCoroutine();
        *steps = static_cast<int>(local.size());
        // The stop takes effect here: the routine is not resumed, so the -1 is never written.
        co_await NextFrame{};
        *steps = -1;
    }

    CoroutineManager tasks;
};

class TaskTest : public CoreTest {
protected:
    Task Start(Routine routine) {
        Task task = tasks.StartCoroutine(std::move(routine));
        task.Finished().Add([this](bool manual) { finishes.push_back(manual); });
        return task;
    }

    CoroutineManager tasks;
    std::vector<bool> finishes;
    int steps = 0;
};

TEST_F(TaskTest, TheFirstStepComesNextFrameAndTheEndIsReportedOnce) {
    const Task task = Start(Count(&steps, 0, 2));
    EXPECT_TRUE(task.Running());
    EXPECT_EQ(steps, 0);
    RunFrames();
    EXPECT_EQ(steps, 1);
    RunFrames(5);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(task.Running());
    EXPECT_THAT(finishes, ElementsAre(false));
}

TEST_F(TaskTest, ATaskStartedByAHandlerDoesNotStepInThatFrame) {
    // The Task object goes away as soon as the handler returns, but the routine keeps running
    // without it.
    MessageFacade::AddListener(1, [this](const MobaMessage&) { Task dropped(Count(&steps, 0)); });
    GameMessageManager::SendMsg(1);
    RunFrames();
    EXPECT_EQ(steps, 0);
    RunFrames(3);
    EXPECT_EQ(steps, 3);
}

TEST_F(TaskTest, AStopIsReportedWhenTheWaitIsOver) {
    // Stopped before its first step, so the task reports its end on the next frame without having
    // counted.
    tasks.StopCoroutine(Start(Count(&steps, 1)));
    EXPECT_THAT(finishes, IsEmpty());
    RunFrames();
    EXPECT_EQ(steps, 0);
    EXPECT_THAT(finishes, ElementsAre(true));

    const Task waiting = Start(Count(&steps, 1));
    Advance(0.5f);
    waiting.Stop();
    EXPECT_FALSE(waiting.Running());
    Advance(0.3f);
    // At 0.8 of the 1 second wait the stop is not yet reported, although Running is already false.
    EXPECT_EQ(finishes.size(), 1u);
    Advance(1);
    EXPECT_EQ(steps, 1);
    EXPECT_THAT(finishes, ElementsAre(true, true));
}

TEST_F(TaskTest, APauseLetsTheWaitRunOutAndThenHolds) {
    const Task task = Start(Count(&steps, 2));
    Advance(0.5f);
    tasks.PauseAllCoroutine();
    // The 2 second wait ends during the pause, so after resuming the next step comes at once and
    // not after a fresh wait.
    Advance(3);
    EXPECT_EQ(steps, 1);
    tasks.ResumeCoroutine(task);
    RunFrames();
    EXPECT_EQ(steps, 2);
}

TEST_F(TaskTest, AListIgnoresTasksThatAreNotItsOwn) {
    // Made directly, not through the manager, so it runs but is not in the manager's list; pausing
    // or stopping it there does nothing.
    const Task foreign(Count(&steps, 0));
    tasks.PauseCoroutine(foreign);
    tasks.StopCoroutine(foreign);
    tasks.StopCoroutine(nullptr);
    RunFrames(2);
    EXPECT_EQ(steps, 2);
}

TEST_F(TaskTest, ATaskMadeIdleWaitsForStartAndStartingTwiceDoesNotDoubleIt) {
    const Task task = tasks.StartCoroutine(Count(&steps, 0), false);
    RunFrames(2);
    task.Start();
    task.Start();
    RunFrames(2);
    // Two frames give two steps; a second Start that took effect would give four.
    EXPECT_EQ(steps, 2);
}

TEST_F(TaskTest, AFailureOrTheRunnersEndStopsRunningWithoutFinishing) {
    const Task failing = Start(Fail());
    const Task sleeping = Start(Count(&steps, 100));
    RunFrames(2);
    EXPECT_EQ(TakeError("broken step"), 1);
    EXPECT_FALSE(failing.Running());

    DestroyImmediate(TaskManager::singleton());
    EXPECT_FALSE(sleeping.Running());
    // With the runner gone, a new task does not start either, so the single step counted below is
    // the sleeping task's first.
    EXPECT_FALSE(Start(Count(&steps, 0)).Running());
    RunFrames(2);
    EXPECT_EQ(steps, 1);
    EXPECT_THAT(finishes, IsEmpty());
}

TEST_F(TaskTest, AnOldRunnersEndLeavesTheNewOne) {
    const Handle<TaskManager> old = TaskManager::singleton();
    const Handle<TaskManager> fresh = Make<TaskManager>();
    // The old runner must not clear the singleton as it ends, because the newer one already holds
    // it.
    DestroyImmediate(old);
    EXPECT_EQ(TaskManager::singleton(), fresh);
}

TEST_F(TaskTest, ARoutineIsNotResumedOnceItsOwnerIsGone) {
    auto worker = std::make_unique<Worker>();
    const Task task = worker->tasks.StartCoroutine(worker->Work(&steps));
    RunFrames(2);
    // The routine uses the worker through this, so resuming it after this line would touch a
    // destroyed object.
    worker.reset();
    RunFrames(2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(task.Running());
}

TEST_F(TaskTest, ARoutineThatStopsItselfFinishesItsStep) {
    Worker worker;
    worker.tasks.StartCoroutine(worker.StopItself(&steps));
    RunFrames(3);
    EXPECT_EQ(steps, 100);
}

TEST_F(TaskTest, EndedTasksDoNotPileUpButAHeldOneStaysListed) {
    // An empty routine whose task is still held by a handle. It must stay in the list, or the
    // later PauseAllCoroutine would miss it.
    const Task held = tasks.StartCoroutine(Routine());
    for (int i = 0; i < 300; ++i) {
        tasks.StartCoroutine(Count(&steps, 0, 1));
        RunFrames();
    }
    // 300 tasks have ended by now; the limit leaves room for a few that are not yet cleared away.
    EXPECT_LT(tasks.taskCount(), 20u);
    tasks.PauseAllCoroutine();
    EXPECT_TRUE(held.Paused());
}

}  // namespace
}  // namespace vuror

/*
 * Checks when triggers fire, in what order, and when they leave the manager. Most tests feed clock
 * readings straight into `SendTimerEvent`, which keeps them independent of frames; the last two
 * run the real clock, whose task sends those events as frames pass. Actions append names to a
 * shared list, so one comparison covers both the order and the number of calls.
 */
#include "core/support/CoreTest.h"
#include "core/task/TaskManager.h"
#include "core/trigger/TriggerManager.h"
#include "core/trigger/VTimer.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public CoreTest {
protected:
    // The action holds a pointer to the fixture and its own copy of the name, so it may outlive
    // the caller's text but not the test.
    TriggerAction Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    // A duration of -1 means no end, and the null condition lets the action run whenever the
    // trigger is due.
    static TriggerRef Every(float interval, TriggerAction action, float start = 0) {
        return TriggerManager::CreatePeriodTimerTrigger(start, interval, -1, nullptr, std::move(action));
    }

    std::vector<std::string> calls;
};

TEST_F(TriggerTest, APeriodicTriggerFiresWhenFirstDueAndThenInTheFirstSecondOfEachInterval) {
    std::vector<float> fired;
    float now = 0;
    Every(
        5, [&] { fired.push_back(now); }, 5);
    // 8 is the first reading past the start at 5, so it fires although it is late. After that the
    // reading's remainder within the interval must be at most 1: 10, 11 and 20.5 leave 0, 1 and
    // 0.5 and fire, while 9, 12 and 16.5 leave 4, 2 and 1.5 and do not.
    for (float tick : {4.9f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 16.5f, 20.5f}) TriggerManager::SendTimerEvent(now = tick);
    EXPECT_THAT(fired, ElementsAre(8, 10, 11, 20.5f));
}

TEST_F(TriggerTest, APeriodicTriggerEndsAfterItsDuration) {
    // Interval 0 fires on each tick from 10 to 12, both ends included, which makes three calls.
    const TriggerRef trigger = TriggerManager::CreatePeriodTimerTrigger(10, 0, 2, nullptr, Note("tick"));
    for (float tick = 9; tick < 15; ++tick) TriggerManager::SendTimerEvent(tick);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(TriggerManager::HasTrigger(trigger->trigger_id));
}

TEST_F(TriggerTest, AnElapsedTriggerEndsWhenDueEvenIfAConditionFails) {
    const TriggerRef refused = TriggerManager::CreateElapsedTimerTrigger(
        3, [] { return false; }, Note("refused"));
    // Conditions are not cut short: this one is asked although the first has already said no. The
    // trigger then ends without running its action.
    TriggerManager::TriggerAddCondition(refused, [this] {
        calls.push_back("still asked");
        return true;
    });
    const TriggerAction action = Note("neighbour");
    // The trigger already has this action, and adding it again must not make it run twice.
    TriggerManager::TriggerAddAction(TriggerManager::CreateElapsedTimerTrigger(3, nullptr, action), action);

    for (float tick : {2.0f, 3.0f, 4.0f}) TriggerManager::SendTimerEvent(tick);
    EXPECT_THAT(calls, ElementsAre("still asked", "neighbour"));
    EXPECT_FALSE(TriggerManager::HasTrigger(refused->trigger_id));
}

TEST_F(TriggerTest, ActionsMayDestroyAndAddTriggersInMidPass) {
    TriggerRef self, victim;
    // The 50-character name is meant to live on the heap inside the action. Destroying the trigger
    // from its own action must keep that action alive until it returns, or the `substr` below
    // would read freed memory.
    self = Every(0, [&, name = std::string(50, 's')] {
        // The exchange clears the test's own reference too, so it cannot be what keeps the trigger
        // alive.
        TriggerManager::DestroyTrigger(std::exchange(self, nullptr));
        TriggerManager::DestroyTrigger(victim);
        Every(0, Note("added"));
        calls.push_back(name.substr(0, 1));
    });
    Every(0, Note("neighbour"));
    victim = Every(0, Note("victim"));

    TriggerManager::SendTimerEvent(1);
    TriggerManager::SendTimerEvent(2);
    // The first pass gives "s", "neighbour" and "added": a trigger added during a pass still runs
    // at its end, and the victim, destroyed before its turn, does not. The second pass gives the
    // last two.
    EXPECT_THAT(calls, ElementsAre("s", "neighbour", "added", "neighbour", "added"));
}

TEST_F(TriggerTest, TriggersAreDestroyedByKindAndDroppedWithTheirOwner) {
    EXPECT_EQ(TriggerManager::CreateTrigger(TriggerType::BattleRefreshTriger), nullptr);
    const TriggerRef game = TriggerManager::CreateTrigger(TriggerType::GameTrigger);
    for (int i = 0; i < 3; ++i) Every(0, Note("destroyed"));
    TriggerManager::DestroyTriggers(TriggerType::TimerTrigger);
    const Handle<SceneObject> owner = SceneObject::Create("Spawner");
    // Not due before 100, so the tick at 1 removes it because its owner is gone and not because it
    // fired.
    const TriggerRef owned = Every(1, {owner.get(), [this] { calls.push_back("owned"); }}, 100);
    DestroyImmediate(owner);

    TriggerManager::SendTimerEvent(1);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(TriggerManager::HasTrigger(owned->trigger_id));
    EXPECT_TRUE(TriggerManager::HasTrigger(game->trigger_id));
}

TEST_F(TriggerTest, TheClockTicksEverySecondOfGameTime) {
    Advance(20);
    // A delay counts from the clock's own time, which is 0 while it is stopped. "early" is thus
    // due at 10, and the first tick, near 20, is already past that.
    TriggerManager::CreateElapsedTimerTrigger(10, nullptr, Note("early"));
    Every(0, Note("tick"));
    VTimer& timer = VTimer::Instance();
    timer.StartTimer();
    // Starting a running clock changes nothing; a second task would make "tick" appear twice.
    timer.StartTimer();
    RunFrames();
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("early", "tick"));

    // The clock now stands near 20, so this is due near 21.5 and fires on the second of the next
    // two ticks. The five real seconds at scale 0 add none.
    TriggerManager::CreateElapsedTimerTrigger(1.5f, nullptr, Note("late"));
    Advance(2.1f);
    Time::SetScale(0);
    Advance(5);
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("tick", "tick", "late"));

    Time::SetScale(1);
    timer.StopTimer();
    Advance(3);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(timer.CurTime(), 0);
}

TEST_F(TriggerTest, TheClockStartsAgainAfterItsTaskHasDied) {
    const TriggerRef failing = Every(0, [] { throw std::runtime_error("broken action"); });
    VTimer::Instance().StartTimer();
    Advance(3);
    // One error in three seconds: the exception ended the clock's task at its first tick.
    EXPECT_EQ(TakeError("broken action"), 1);
    TriggerManager::DestroyTrigger(failing);

    Every(0, Note("tick"));
    VTimer::Instance().StartTimer();
    RunFrames();
    // Takes the running clock task down with its runner. `StartTimer` must notice that and start a
    // new task on the replacement instead of believing that the clock still runs.
    DestroyImmediate(TaskManager::singleton());
    Make<TaskManager>();
    VTimer::Instance().StartTimer();
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("tick", "tick"));
}

}  // namespace
}  // namespace vuror

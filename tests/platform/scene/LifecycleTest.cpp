/*
 * Pins down when hooks, delayed calls and routines run within a frame, and what happens when
 * objects are made, disabled or destroyed along the way. Probes write their hooks into one shared
 * journal, which the tests compare with an expected text after running frames. Taking the journal
 * also empties it, so notes from the setup must be taken before the part under test. A probe's
 * action runs inside the hook that actionHook names, right after that hook's own note. The last
 * two tests leave the journal aside and check how game time is counted.
 */
#include "Probe.h"

namespace vuror::platform {
namespace {

using LifecycleTest = PlatformTest;

TEST_F(LifecycleTest, FrameRunsItsStepsInOrder) {
    const Handle<Probe> late = Make<Probe>("b");
    const Handle<Probe> early = Make<Probe>("a");
    // A lower order comes first in the physics, frame and late hooks. The first-frame hooks ignore
    // it: b was made first and notes "first" before a.
    early->order = -1;
    // The steps are added in another order than they run in, so their place in the journal comes
    // from the stage alone.
    for (auto [stage, name] : {std::pair{Stage::Drawing, "draw"},
                               {Stage::MainThreadQueue, "queue"},
                               {Stage::TickedQueues, "tick"},
                               {Stage::Input, "input"}}) {
        FrameLoop::AddStep(stage, [early, text = name] { early->Note(text); });
    }
    early->CallAfter(0, [early] { early->Note("call"); });
    // The handle is passed as a parameter because parameters are copied into the coroutine's
    // frame; a capture would live in the temporary lambda and be gone at the first resumption.
    early->StartRoutine([](Handle<Probe> probe) -> Routine {
        co_await NextFrame{};
        probe->Note("routine");
        co_await EndOfFrame{};
        probe->Note("end");
    }(early));
    // Takes effect at the end of the frame, so b still gets its hooks throughout the coming one.
    Destroy(late);
    Probe::TakeJournal();

    RunFrames();
    // The queue step falls between the frame hooks of order -1 and order 0, while calls, routines
    // and ticks follow both.
    EXPECT_EQ(Probe::TakeJournal(),
              "a:input b:first a:first a:physics b:physics a:frame a:queue b:frame a:call a:routine a:tick a:late "
              "b:late a:draw a:end b:disable b:destroy");
}

TEST_F(LifecycleTest, CreationWaitsForTheFirstActivation) {
    const Handle<SceneObject> parent = SceneObject::Create("p");
    parent->SetActive(false);
    parent->AddComponent<Probe>();
    // Disabled before its first activation: it will get its create hook together with the parent,
    // but no enable hook.
    Make<Probe>("c", parent->transform())->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "");

    parent->SetActive(true);
    // Switching off and on again repeats the enable hook, not the create hook.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Probe::TakeJournal(), "p:create c:create p:enable p:disable p:enable");
}

TEST_F(LifecycleTest, ComponentMadeInAFrameHookStartsBeforeItsLateHook) {
    // With game time stopped no physics step is due, which keeps physics notes out of the journal.
    Time::SetScale(0);
    const Handle<Probe> maker = Make<Probe>("m");
    maker->actionHook = "frame";
    maker->action = [] { Make<Probe>("n"); };
    Probe::TakeJournal();
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "m:first m:frame n:create n:enable n:first m:late n:late");
}

TEST_F(LifecycleTest, WholeTreeIsDisabledThenDestroyedWhileHandlesStillResolve) {
    const Handle<Probe> parent = Make<Probe>("p");
    const Handle<Probe> child = Make<Probe>("c", parent->transform());
    const Handle<Probe> bystander = Make<Probe>("b");
    child->actionHook = "destroy";
    child->action = [=] {
        parent->Note("reachable");
        Destroy(bystander->object());
    };
    Destroy(parent->object());
    // A second request for the same object must not run its hooks twice.
    Destroy(parent->object());
    RunFrames();

    // Disable hooks run through the whole tree, parent first, before the first destroy hook. The
    // bystander, condemned during that destruction, still goes in the same frame.
    EXPECT_THAT(Probe::TakeJournal(),
                testing::EndsWith("b:late p:disable c:disable p:destroy c:destroy p:reachable b:disable b:destroy"));
    EXPECT_FALSE(parent || child || bystander);
    EXPECT_EQ(Scene::objectCount(), 0);
}

TEST_F(LifecycleTest, AnythingMayBeDestroyedFromInsideAnyHookRoutineOrEvent) {
    const std::string places[] = {"create", "enable",  "first",   "physics", "frame", "late",
                                  "call",   "routine", "disable", "destroy", "event"};
    for (const std::string& place : places) {
        for (int victimIndex = 0; victimIndex < 3; ++victimIndex) {
            SCOPED_TRACE(place + " " + std::to_string(victimIndex));
            const Handle<SceneObject> parent = SceneObject::Create("p");
            // Kept inactive until the action is in place; otherwise the create and enable hooks
            // would have passed already.
            parent->SetActive(false);
            const Handle<Probe> probe = Make<Probe>("c", parent->transform());
            const Handle<Probe> neighbour = probe->object().AddComponent<Probe>();
            const Handle<Object> victims[] = {probe, probe->object(), parent};
            const Handle<Object> victim = victims[victimIndex];
            probe->actionHook = place;
            // A raw pointer is captured because the handle stops resolving once the victim is
            // gone; the note after it relies on the probe's memory lasting until the hook returns.
            probe->action = [victim, self = probe.get()] {
                DestroyImmediate(victim);
                self->Note("still in memory");
            };

            parent->SetActive(true);
            Event<const std::string&> event;
            // The create, enable or first hook may be the place of destruction, and the first two
            // have already run here.
            if (probe) {
                event.Add({probe.get(), &Probe::Note});
                // The same handler is added twice, so at place "event" the first call destroys the
                // probe while the second is still to come.
                event.Add({probe.get(), &Probe::Note});
                probe->CallAfter(0, [probe] { probe->Note("call"); });
                probe->StartRoutine([](Handle<Probe> self) -> Routine {
                    while (true) {
                        co_await NextFrame{};
                        self->Note("routine");
                    }
                }(probe));
            }
            RunFrames(2);
            event("event");
            // Brings about the disable and destroy hooks for the rounds in which the probe has
            // lived this long.
            if (probe) DestroyImmediate(probe->object());
            RunFrames();

            EXPECT_FALSE(victim);
            const std::string journal = Probe::TakeJournal();
            EXPECT_THAT(journal, testing::HasSubstr("still in memory"));
            DestroyImmediate(parent);
            const std::vector<std::string> notes = Split(journal + " " + Probe::TakeJournal(), " ");
            // Both probes on the object are noted as "c", so this compares totals: a component
            // destroyed before its create hook must not get a destroy hook either.
            EXPECT_EQ(std::ranges::count(notes, "c:destroy"), std::ranges::count(notes, "c:create"));
            EXPECT_FALSE(neighbour);
        }
    }
    EXPECT_EQ(Scene::objectCount(), 0);
}

TEST_F(LifecycleTest, FailingHookIsLoggedWithItsOwnerAndTheFrameGoesOn) {
    const Handle<Probe> failing = Make<Probe>("f");
    Make<Probe>("n");
    failing->actionHook = "frame";
    // Using an empty handle throws. The note is written before the action, so "f:frame" is in the
    // journal although the hook fails.
    failing->action = [] { Handle<SceneObject>()->SetActive(true); };
    RunFrames();
    EXPECT_EQ(TakeError("per-frame hook of Probe \"f\" failed: the SceneObject is missing"), 1);
    EXPECT_THAT(Probe::TakeJournal(), testing::HasSubstr("f:frame n:frame f:late"));
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
    const Handle<SceneObject> object = SceneObject::Create("o");
    Destroy(object, 0.5f);
    Time::SetScale(0);
    // A full second passes at scale 0 and takes nothing off the delay.
    Advance(1);
    Time::SetScale(2);
    // With frames of about 1/30 s counted double, seven make 0.47 s and the eighth passes 0.5 s.
    RunFrames(7);
    EXPECT_TRUE(object);
    RunFrames();
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, FrameTimeIsSnappedCappedAndScaledButRealTimeIsNot) {
    // Measured time against counted time before scaling: 0.035 snaps to the standard frame, 0.05
    // is taken as it is and 2.0 is capped at 0.25. At scale 2 the last gives a delta of 0.5.
    const std::pair<double, float> cases[] = {{0.035, kFrame}, {0.05, 0.05f}, {2.0, 0.25f}};
    Time::SetScale(2);
    for (const auto& [measured, counted] : cases) {
        clock->Advance(measured);
        RunFrames();
        EXPECT_FLOAT_EQ(Time::delta(), counted * 2);
        EXPECT_FLOAT_EQ(Time::realDelta(), static_cast<float>(measured));
    }
}

}  // namespace
}  // namespace vuror::platform

/*
 * Checks the life of skill actions from play through stop and destroy to the release of the
 * object. `TracedAction` writes its hooks and callbacks into the fixture's `trace`, so one list
 * shows the order between a parent and its children, and its `steps` show whether its routine is
 * running. Actions live on after a test drops its pointer, so the fixture ends them all in its
 * destructor. A stopped action still exists as a live one until it is destroyed.
 */
#include "skill/SkillTest.h"
#include "skill/action/ActionCreation.h"
#include "skill/action/CompositeAction.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TracedAction : public CompositeAction {
public:
    std::vector<std::string>* trace = nullptr;
    std::string name;
    bool endsInPlay = false;
    int steps = 0;

protected:
    void OnPlay() override {
        // Started before the possible `Destroy`, so a test can check that ending inside `OnPlay`
        // also ends a routine that has just begun.
        StartRoutine(Count());
        if (endsInPlay) Destroy();
    }
    void OnStop() override {
        // Noted before the base call, because that call stops the children. The other way round,
        // "a stop" would come before "p stop".
        trace->push_back(name + " stop");
        CompositeAction::OnStop();
    }
    void OnDestroy() override {
        trace->push_back(name + " destroy");
        CompositeAction::OnDestroy();
    }

private:
    Routine Count() {
        // The count goes up when the routine resumes, so `steps` stays 0 if the action ends before
        // the next frame.
        for (;; ++steps) co_await NextFrame{};
    }
};

class ActionTest : public BattleTest {
protected:
    std::shared_ptr<TracedAction> Play(std::string name, bool endsInPlay = false) {
        // The setup runs before `OnPlay`, which reads `endsInPlay`. The callbacks copy `name`,
        // since they outlive this call.
        return PlayNew<TracedAction>(nullptr, [&](TracedAction& action) {
            action.trace = &trace;
            action.name = name;
            action.endsInPlay = endsInPlay;
            action.OnActionStopCallback.Add([this, name](BaseAction&) { trace.push_back(name + " stopped"); });
            action.OnActionEndCallback.Add([this, name](BaseAction&) { trace.push_back(name + " ended"); });
        });
    }
    // Runs while `trace` still exists, since members are destroyed after this body and the hooks
    // still write to it.
    ~ActionTest() override { LiveActions::DestroyAll(); }

    std::vector<std::string> trace;
};

TEST_F(ActionTest, ACompositeStopsItsChildrenThenDestroysThemAndEndsOnce) {
    const auto parent = Play("p");
    const auto spared = Play("b");
    // With this flag set, the child is stopped along with its parent but not destroyed.
    spared->IsAutoDestroy = true;
    parent->AddAction(Play("a"));
    parent->AddAction(spared);

    parent->Destroy();
    parent->Destroy();

    // All stopping is done, in the order the children were added, before any destroying begins.
    // The parent reports its end after its child, and the second `Destroy` adds nothing.
    EXPECT_THAT(trace, ElementsAre("p stop", "a stop", "a stopped", "b stop", "b stopped", "p stopped", "p destroy",
                                   "a destroy", "a ended", "p ended"));
    EXPECT_TRUE(spared->IsStopped());
    EXPECT_FALSE(spared->IsDestroyed());
}

TEST_F(ActionTest, ACompositeEndsWithItsLastChildAndTakesNoneAfterwards) {
    const auto parent = Play("p");
    const auto first = Play("a");
    const auto last = Play("b");
    const auto removed = Play("c");
    // `last` is passed twice but kept once, so three children are held, and two remain after the
    // removal.
    for (const auto& child : {first, last, last, removed}) parent->AddAction(child);
    parent->RemoveAction(removed);
    ASSERT_EQ(parent->children().size(), 2);

    first->Destroy();
    EXPECT_TRUE(parent->IsPlaying());
    last->Destroy();
    EXPECT_TRUE(parent->IsDestroyed());

    // An ended composite takes no child. `removed` goes on playing, so neither its removal nor
    // this refused call stops it.
    parent->AddAction(removed);
    EXPECT_THAT(parent->children(), IsEmpty());
    EXPECT_TRUE(removed->IsPlaying());
}

TEST_F(ActionTest, OneThatEndsWhileBeginningStaysEndedUntilItIsPlayedAgain) {
    const auto action = Play("a", /*endsInPlay=*/true);
    RunFrames(3);
    EXPECT_TRUE(action->IsDestroyed());
    EXPECT_FALSE(action->IsPlaying());
    EXPECT_EQ(action->steps, 0);

    action->endsInPlay = false;
    action->Play();
    RunFrames(3);
    EXPECT_TRUE(action->IsPlaying());
    EXPECT_GT(action->steps, 0);
}

TEST_F(ActionTest, ADroppedActionRunsOnAndIsFreedOnlyAfterTheFrameOfItsEnd) {
    // The handle does not own the action, and the only pointer the test had is gone after this
    // line.
    const Handle<TracedAction> action = Play("a").get();
    RunFrames(3);
    ASSERT_TRUE(action);
    EXPECT_GT(action->steps, 0);

    action->Destroy();
    // Still there right after its end, so code further up the call stack can finish using it. It
    // is released in the following frame.
    EXPECT_TRUE(action);
    RunFrames(1);
    EXPECT_FALSE(action);
}

TEST_F(ActionTest, NodesAreNamedMadeOnceAndDestroyedWithTheirAction) {
    const auto parent = Play("p");
    const auto child = Play("c");
    EXPECT_EQ(parent->actionId, 1001);
    // Neither action has a node yet. Attaching concerns nodes only and does not make `child` one
    // of the parent's children.
    parent->AttachSubAction(child);
    EXPECT_THAT(parent->children(), IsEmpty());

    parent->CreateNode(NodeType::EffectNode);
    // Has no effect, since the node exists already and keeps its first name. Without a given name
    // the type name is used, as in "Action_TracedAction_1001".
    parent->CreateNode(NodeType::SkillNode, "second");
    child->CreateNode(NodeType::EffectNode, "spark");
    parent->transform()->SetPosition({1, 2, 3});
    // The child's node moves to the parent's position. It is later destroyed with the parent's
    // node, although the child was never added with `AddAction`.
    parent->AttachSubAction(child);
    EXPECT_EQ(parent->gameObject()->name(), "Action_TracedAction_1001");
    EXPECT_EQ(child->gameObject()->name(), "Effect_spark_1002");
    EXPECT_THAT(child->transform()->position(), IsAt(1, 2, 3));

    parent->Destroy();
    RunFrames(1);
    EXPECT_FALSE(parent->gameObject());
    EXPECT_FALSE(child->gameObject());
}

TEST_F(ActionTest, AStopHookStillSeesItsActionPlayingAndMayEndIt) {
    class EndsWhenStopped : public BaseAction {
    public:
        std::vector<bool> playingInHook;

    protected:
        void OnStop() override {
            playingInHook.push_back(IsPlaying());
            // Ends the action from within its own stop. The hook must not run a second time
            // because of it, which the single entry in `playingInHook` shows.
            Destroy();
            BaseAction::OnStop();
        }
    };
    int ends = 0;
    const auto action = PlayNew<EndsWhenStopped>(
        nullptr, [&](EndsWhenStopped& made) { made.OnActionEndCallback.Add([&](BaseAction&) { ++ends; }); });

    action->Stop();
    EXPECT_THAT(action->playingInHook, ElementsAre(true));
    EXPECT_TRUE(action->IsDestroyed());
    EXPECT_FALSE(action->IsPlaying());
    EXPECT_EQ(ends, 1);
}

TEST_F(ActionTest, TheTeardownEndsEveryActionAndMakesNone) {
    std::shared_ptr<TracedAction> late;
    // Tries to make a new action in the middle of the teardown. `Play` then returns null, so the
    // teardown cannot go on forever.
    Play("a")->OnActionEndCallback.Add([&](BaseAction&) { late = Play("late"); });
    // Stopped but not destroyed, so it still has to be ended by the teardown.
    Play("b")->Stop();

    LiveActions::DestroyAll();

    EXPECT_EQ(LiveActions::count(), 0);
    EXPECT_FALSE(late);
    // The refusal lasts only as long as the teardown.
    EXPECT_TRUE(Play("next battle"));
}

}  // namespace
}  // namespace vuror

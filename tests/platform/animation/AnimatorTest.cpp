/*
 * Plays a small controller on a figure of three nested objects and checks states, poses and events
 * after a counted number of frames. A test sets parameters or calls Play, lets RunFrames advance
 * the time, then reads the animator's status and the hand's world position, which shows what the
 * curves did to the arm. The expected numbers follow from 30 frames a second. The last two tests
 * read the sample's controller and malformed ones.
 */
#include "platform/animation/Animator.h"

#include "AnimationTest.h"
#include "platform/os/Files.h"

namespace vuror::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// "idle" leaves the arm at rest, "run" holds it at x 10, and "swing" carries its y from 0 to 6 in two seconds.
constexpr std::string_view kController = R"({
    "layer": "Body",
    "parameters": {"IsMove": false, "IsDead": false, "Cast": 0},
    "clips": [
        {"name": "run", "length": 0.5, "events": [{"time": 0.25, "method": "Hear", "text": "left"},
                                                  {"time": 0, "method": "Hear", "text": "right"}],
         "curves": [{"path": "Arm", "property": "localPosition.x", "keys": [{"time": 0, "value": 10}]}]},
        {"name": "swing", "events": [{"time": 1, "method": "Hear", "text": "blow"}],
         "curves": [{"path": "Arm", "property": "localPosition.y",
                     "keys": [{"time": 0, "value": 0, "outSlope": 3}, {"time": 2, "value": 6, "inSlope": 3}]}]},
        {"name": "dead", "events": [{"time": 0.9, "method": "Hear", "text": "vanish"}],
         "curves": [{"property": "localPosition.y", "keys": [{"time": 0, "value": -1}, {"time": 1, "value": -1}]}]}],
    "states": [{"name": "idle", "tag": "calm", "loop": true}, {"name": "run", "loop": true},
               {"name": "attack", "clip": "swing"}, {"name": "cast", "clip": "swing", "speed": 2}, {"name": "dead"}],
    "transitions": [
        {"to": "dead", "when": ["IsDead"]},
        {"except": ["dead"], "to": "cast", "when": ["Cast > 1", "!IsMove"]},
        {"from": ["idle"], "to": "run", "when": ["IsMove"], "fade": 1},
        {"from": ["run"], "to": "idle", "when": ["!IsMove"], "fade": 1},
        {"from": ["attack"], "to": "idle", "exitTime": 0.9}]})";

constexpr int kIsMove = NameHash("IsMove");
constexpr int kIsDead = NameHash("IsDead");
constexpr int kCast = NameHash("Cast");

// At rest the hand is at (0, 1, 1): the arm's y of 1 and its own z of 1. The curves move the arm,
// so its x and y show directly in the hand's position.
struct Puppet {
    Puppet() {
        arm->transform().SetLocalPosition({0, 1, 0});
        hand->transform().SetLocalPosition({0, 0, 1});
        animator->SetController(AnimatorController::Read("puppet", ParseJson(kController)));
    }
    Vec3 handPosition() const { return hand->transform().position(); }
    bool IsIn(std::string_view state) const { return animator->status().HasName(state); }

    // The order matters, as each object is made under the one before it. All of them exist before
    // the constructor's body runs.
    Handle<SceneObject> root = SceneObject::Create("Puppet");
    Handle<SceneObject> arm = SceneObject::Create("Arm", root->transform());
    Handle<SceneObject> hand = SceneObject::Create("Hand", arm->transform());
    Handle<Animator> animator = root->AddComponent<Animator>();
    Handle<EventRecorder> recorder = root->AddComponent<EventRecorder>();
};

// AnimationTest comes first among the bases, so the types are registered before Puppet adds its
// components.
class AnimatorTest : public AnimationTest, protected Puppet {};

TEST_F(AnimatorTest, TransitionEntersItsTargetAtOnceAndFadesThePose) {
    EXPECT_TRUE(animator->status().HasTag("calm"));
    EXPECT_TRUE(IsIn("Body.idle"));
    animator->SetBool(kIsMove, true);
    // Half a second into a fade of one second: x is halfway from 0 to 10, while the status already
    // names the new state.
    RunFrames(15);
    EXPECT_TRUE(IsIn("run"));
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_THAT(handPosition(), IsAt(5, 1, 1));

    RunFrames(30);
    EXPECT_FALSE(animator->isInTransition());
    // 45 frames are 1.5 seconds, three turns of the clip's 0.5. The time counts on from the entry
    // and does not wrap.
    EXPECT_NEAR(animator->status().normalizedTime, 3, 1e-3);
    EXPECT_THAT(handPosition(), IsAt(10, 1, 1));
}

TEST_F(AnimatorTest, InterruptedFadeGoesOnFromThePoseItHadReached) {
    animator->SetBool(kIsMove, true);
    RunFrames(15);
    animator->SetBool(kIsMove, false);
    RunFrames(1);
    // The fade back starts from x 5, not from 10. After one of its 30 frames x is about 4.8.
    EXPECT_NEAR(handPosition().x, 5, 0.3);
    RunFrames(31);
    EXPECT_THAT(handPosition(), IsAt(0, 1, 1));
}

TEST_F(AnimatorTest, FirstTransitionThatHoldsWinsAndNoneRestartsItsOwnTarget) {
    animator->SetInteger(kCast, 1);
    RunFrames(1);
    EXPECT_TRUE(IsIn("idle"));
    animator->SetInteger(kCast, 2);
    RunFrames(15);
    EXPECT_TRUE(IsIn("cast"));
    // Half a second at speed 2 is half of the two-second clip. "Cast > 1" still holds in each
    // frame, so entering "cast" again would have set the time back.
    EXPECT_NEAR(animator->status().normalizedTime, 0.5, 1e-3);
    animator->SetBool(kIsDead, true);
    RunFrames(5);
    EXPECT_TRUE(IsIn("dead"));

    // From "idle" both "dead" and "cast" hold; the one listed first is taken.
    Puppet twin;
    twin.animator->SetInteger(kCast, 2);
    twin.animator->SetBool(kIsDead, true);
    RunFrames(1);
    EXPECT_TRUE(twin.IsIn("dead"));
}

TEST_F(AnimatorTest, PulseOfOneFrameIsSeenInAFadeAndWhileFrozen) {
    animator->SetBool(kIsMove, true);
    RunFrames(2);
    animator->SetSpeed(0);
    animator->SetBool(kIsDead, true);
    // The parameter is up for a single frame, during a fade and at speed 0. The transition must be
    // taken in that frame, since the next one no longer shows it.
    RunFrames(1);
    animator->SetBool(kIsDead, false);
    RunFrames(3);
    EXPECT_TRUE(IsIn("dead"));
    EXPECT_EQ(animator->status().normalizedTime, 0);
}

TEST_F(AnimatorTest, PlayRestartsTheCurrentStateOnlyWhenGivenATime) {
    animator->Play("attack");
    animator->SetSpeed(2);
    RunFrames(15);
    animator->Play("attack");
    animator->Play("unknown");
    // 15 frames at speed 2 are one second of the swing, so y is 3. Neither a second Play of the
    // same state without a time nor an unknown name changes that.
    EXPECT_THAT(handPosition(), IsAt(0, 3, 1));
    EXPECT_EQ(animator->currentClip()->name(), "swing");

    animator->Play(Animator::kCurrentState, 0.25f);
    EXPECT_THAT(handPosition(), IsAt(0, 1.5f, 1));
    // From a quarter, 0.5 seconds, the exit at 0.9 is 1.3 seconds away. At 1/15 second a frame
    // that takes 19.5 frames, so 19 stay in "attack" and two more leave it.
    RunFrames(19);
    EXPECT_TRUE(IsIn("attack"));
    RunFrames(2);
    EXPECT_TRUE(IsIn("idle"));
}

TEST_F(AnimatorTest, EventsComeOncePerTurnAndMayDestroyTheObject) {
    animator->Play("attack");
    RunFrames(50);
    animator->SetBool(kIsMove, true);
    animator->Play("run");
    // 29 frames stop just short of the third turn, so each of the two turns gives "right" at 0 and
    // "left" at 0.25, although the clip lists them the other way round.
    RunFrames(29);
    EXPECT_THAT(recorder->heard, ElementsAre("blow", "right", "left", "right", "left"));
    animator->Play("dead");
    RunFrames(40);
    // "vanish" comes at 0.9 seconds, frame 27, and destroys the object from within its own
    // animator's event.
    EXPECT_FALSE(root);
}

TEST_F(AnimatorTest, PosesAreTheSameWhetherOrNotAnyoneLooked) {
    Puppet watched;
    const auto onBoth = [&](int frames, auto change) {
        change(*animator);
        change(*watched.animator);
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            // Reading the position is the point: one puppet's pose is asked for after every frame,
            // the other's not until the comparisons.
            watched.handPosition();
        }
    };
    onBoth(20, [](Animator& a) { a.Play("attack"); });
    onBoth(3, [](Animator& a) { a.transform().Find("Arm")->SetLocalScale({2, 2, 2}); });
    onBoth(7, [](Animator& a) { a.Play("idle"), a.SetBool(kIsMove, true); });
    EXPECT_EQ(handPosition(), watched.handPosition());
    onBoth(0, [](Animator& a) { a.Play("attack", 0.5f); });
    EXPECT_EQ(handPosition(), watched.handPosition());
    // The scale set by hand lasts, as no curve touches it, and doubles the hand's z. Play at half
    // of the clip gives y 3 without a frame run.
    EXPECT_THAT(handPosition(), IsAt(0, 3, 2));
}

TEST_F(AnimatorTest, OwnObjectMovesOnlyWithRootMotionAndOnlyAlongAnimatedAxes) {
    Puppet anchored;
    anchored.animator->SetRootMotion(false);
    for (Handle<Animator> each : {animator, anchored.animator}) {
        each->transform().SetPosition({4, 0, 0});
        each->Play("dead");
    }
    RunFrames(2);
    // The clip has a curve for y alone, so x keeps the 4 it was given.
    EXPECT_THAT(root->transform().position(), IsAt(4, -1, 0));
    EXPECT_THAT(anchored.root->transform().position(), IsAt(4, 0, 0));
}

TEST_F(AnimatorTest, DeactivationResetsTheMachineButDisablingOnlyHoldsIt) {
    animator->SetBool(kIsDead, true);
    RunFrames(3);
    animator->SetEnabled(false);
    RunFrames(5);
    animator->SetEnabled(true);
    RunFrames(3);
    // Three frames before the pause and three after it make 0.2 of a one-second clip. The five
    // while disabled do not count.
    EXPECT_NEAR(animator->status().normalizedTime, 0.2, 1e-3);

    root->SetActive(false);
    root->SetActive(true);
    RunFrames(3);
    EXPECT_TRUE(IsIn("idle"));
    EXPECT_FALSE(animator->GetBool(kIsDead));
    EXPECT_NEAR(animator->status().normalizedTime, 0.1, 1e-3);
}

TEST_F(AnimatorTest, OutlivesItsBonesClipsAndController) {
    animator->Play("attack");
    RunFrames(2);
    DestroyImmediate(animator->currentClip());
    RunFrames(2);
    // With its clip gone the arm goes back to rest.
    EXPECT_THAT(handPosition(), IsAt(0, 1, 1));
    DestroyImmediate(arm);
    RunFrames(2);
    DestroyImmediate(animator->controller());
    animator->Play("run");
    RunFrames(2);
    // Without a controller Play does nothing, and the status names no state.
    EXPECT_EQ(animator->status().nameHash, 0);
}

TEST_F(AnimatorTest, SampleFiguresAnswerEachRequestFromTheRightStates) {
    struct Case {
        std::string_view from;
        std::vector<std::string_view> raised;
        std::string_view to;
    };
    const Case cases[] = {
        {"breath", {"IsMove"}, "run"},
        {"attack2", {"IsMove", "StopAction"}, "run"},
        {"attack2", {"StopAction"}, "attack2"},
        {"attack2", {"IsHitUp"}, "attack2"},
        {"run", {"IsMove", "IsHitUp"}, "hit"},
        {"attack1", {"Conjure"}, "conjure1"},
        {"conjure1", {}, "breath"},
        {"conjure1", {"Conjure", "IsHitStun"}, "stun"},
        {"stun", {"IsHitStun", "IsDeath"}, "death"},
        {"death", {"IsMove", "StopAction", "IsHitStun", "Conjure"}, "death"},
        {"breath", {"IsAppear"}, "appear"},
    };
    const std::string text = ReadWholeFile(sourceDir() / "sample/art/figure.controller");
    const AssetRef<AnimatorController> controller = AnimatorController::Read("figure", ParseJson(text));
    EXPECT_EQ(controller->clips().at(7)->name(), "death");
    for (const auto& [from, raised, to] : cases) {
        // Setting the controller again clears the parameters that the case before raised. A
        // leftover IsMove would lead "attack2" to "run".
        animator->SetController(controller);
        animator->Play(from);
        for (std::string_view parameter : raised) animator->SetInteger(NameHash(parameter), 1);
        RunFrames(3);
        EXPECT_TRUE(IsIn(to)) << from << " to " << to;
    }
}

TEST_F(AnimatorTest, MalformedControllersSayWhatIsWrong) {
    const auto withTransition = [](std::string_view members) {
        // The doubled braces are fmt's way to write single ones. What is passed in becomes the
        // body of the one transition.
        return fmt::format(R"({{"parameters": {{"N": 0}}, "states": [{{"name": "a"}}], "transitions": [{{{}}}]}})",
                           members);
    };
    const std::pair<std::string, std::string> cases[] = {
        {R"({"states": []})", "no state"},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})", "comes twice"},
        {R"({"states": [{"name": "a", "clip": "b"}]})", "no clip \"b\""},
        {R"({"states": [{"name": "a", "lop": true}]})", "\"lop\""},
        {R"({"clips": [{"name": "a", "curves": [{"property": "localScale.w", "keys": []}]}]})", "localScale.w"},
        {withTransition(R"("to": "b")"), "no state \"b\""},
        {withTransition(R"("to": "a", "when": ["!M"])"), "no parameter \"M\""},
        {withTransition(R"("to": "a", "when": ["N = 1"])"), "bad condition"},
        {withTransition(R"("to": "a", "fade": -1)"), "\"fade\""},
    };
    for (const auto& broken : cases) {
        // Any exception type will do, but its text must name the offending part.
        EXPECT_THAT([&] { AnimatorController::Read("broken", ParseJson(broken.first)); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(broken.second)));
    }
}

}  // namespace
}  // namespace vuror::platform

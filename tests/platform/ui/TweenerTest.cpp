/*
 * Steps a position tween frame by frame and compares its value with hand-worked numbers for
 * styles, easings, direction changes, finish callbacks and restarts. The fixture's tween covers 30
 * units in 30 frames, so a frame count can be read directly as a distance. Most expectations
 * depend on the exact number of frames run before them, so adding or removing a frame shifts every
 * later value in that case.
 */
#include "platform/ui/tween/Tweens.h"

#include "support/PlatformTest.h"

namespace vuror::platform {
namespace {

/// A tween of x from 0 to 30 in a second: one unit a frame.
class TweenerTest : public PlatformTest {
protected:
    TweenerTest() { tween->to = {30, 0, 0}; }
    float x() const { return tween->value().x; }

    Handle<PositionTween> tween = Make<PositionTween>();
};

TEST_F(TweenerTest, EachStyleRunsItsCourseAfterTheDelay) {
    using Style = Tweener::Style;
    struct Case {
        Style style;
        float after40, after70;
    };
    tween->delay = 0.5f;
    // Counted after the delay of 15 frames: at 40, Loop is at 40 - 30 = 10 and PingPong has turned
    // back to 20. At 70, Loop is at 10 in its third run and PingPong is on its way up again, also
    // at 10.
    for (const Case& c : {Case{Style::Once, 30, 30}, {Style::Loop, 10, 10}, {Style::PingPong, 20, 10}}) {
        tween->style = c.style;
        tween->Replay(true);
        RunFrames(15);
        EXPECT_NEAR(x(), 0, 0.01f);
        RunFrames(40);
        EXPECT_NEAR(x(), c.after40, 0.01f);
        RunFrames(30);
        EXPECT_NEAR(x(), c.after70, 0.01f);
        // A tween that runs once switches itself off at its end; the repeating styles stay on.
        EXPECT_EQ(tween->enabled(), c.style != Style::Once);
    }
}

TEST_F(TweenerTest, EasingsKeepTheirEndsAndCurvesMayOvershoot) {
    using Easing = Tweener::Easing;
    // The values at a quarter are 30 times the eased factor: EaseIn squares it, 0.0625 * 30 =
    // 1.875, and EaseOut mirrors that, (1 - 0.5625) * 30 = 13.125.
    for (const auto& [easing, quarter] : {std::pair{Easing::EaseIn, 1.875f},
                                          {Easing::EaseOut, 13.125f},
                                          {Easing::EaseInOut, 3.75f},
                                          {Easing::BounceOut, 14.18f},
                                          {Easing::BounceIn, 0.82f}}) {
        tween->method = easing;
        for (const auto& [factor, expected] : {std::pair{0.0f, 0.0f}, {0.25f, quarter}, {1.0f, 30.0f}}) {
            tween->Sample(factor, false);
            EXPECT_NEAR(x(), expected, 0.01f) << static_cast<int>(easing);
        }
    }
    tween->animationCurve = Curve::Linear(0, 0, 1, 1.2f);
    tween->Sample(1, false);
    // The method is still BounceIn, which gives 1 at the end, so the 1.2 comes from the curve and
    // carries x past `to`.
    EXPECT_NEAR(x(), 36, 0.01f);
}

TEST_F(TweenerTest, PlayTurnsRoundWhereItIsAndOnlyGameTimeTweensPause) {
    RunFrames(10);
    tween->Toggle();
    Time::SetScale(0);
    RunFrames(4);
    // Four frames back from 10. The tween runs on at a time scale of 0 until ignoreTimeScale is
    // cleared.
    EXPECT_NEAR(x(), 6, 0.01f);
    EXPECT_EQ(tween->amountPerDelta(), -1);
    tween->ignoreTimeScale = false;
    RunFrames(4);
    EXPECT_NEAR(x(), 6, 0.01f);
    tween->Begin();
    // The tween is running backwards, so its beginning is the far end.
    EXPECT_EQ(x(), 30);
}

TEST_F(TweenerTest, FinishCallbacksMayReplayReplaceAndDestroy) {
    std::string calls;
    const Callback always = [&] { calls += Tweener::current() == Handle<Tweener>(tween) ? "a" : "?"; };
    tween->AddOnFinished(always);
    tween->AddOnFinished(always);
    // The first finish, at frame 30, sends the tween back, and the second comes at frame 60. The
    // shared callback was added twice but runs once for each finish, hence "aa". Were the one-shot
    // kept, a third finish would follow at frame 90.
    tween->AddOnFinished([&] { tween->Replay(false); }, CallbackList::Repeat::OneShot);
    RunFrames(29);
    EXPECT_EQ(calls, "");
    RunFrames(1 + 30 + 30);
    EXPECT_EQ(calls, "aa");
    EXPECT_EQ(x(), 0);

    tween->SetOnFinished([&] {
        // The running callback replaces the list it was called from and then restarts the tween.
        // That second run ends at frame 60 and destroys the tween's object from inside its own
        // callback.
        tween->SetOnFinished([&] { DestroyImmediate(tween->object()); });
        tween->Replay(true);
    });
    tween->PlayForward();
    RunFrames(59);
    EXPECT_TRUE(tween);
    RunFrames();
    EXPECT_FALSE(tween);
}

TEST_F(TweenerTest, BeginStartsFromTheCurrentValue) {
    SceneObject& object = tween->object();
    RunFrames(10);
    // Begin reuses the tween already on the object and starts from its present x = 10, so half of
    // the 60 units to 70 gives 40.
    EXPECT_EQ(PositionTween::Begin(object, 1, {70, 0, 0}), tween);
    RunFrames(15);
    EXPECT_NEAR(x(), 40, 0.01f);

    // With no duration, the target is set and the tween is off before Begin returns.
    EXPECT_FALSE(ScaleTween::Begin(object, 0, {2, 2, 2})->enabled());
    EXPECT_THAT(object.transform().localScale(), IsAt(2, 2, 2));

    object.transform().SetLocalEulerAngles({0, 0, 350});
    RotationTween::Begin(object, 1, FromEuler({0, 0, 30}));
    RunFrames(15);
    // From 350 to 30 the short way is 40 degrees through 0, so halfway is 10. The long way round
    // would give 190.
    EXPECT_NEAR(object.transform().localEulerAngles().z, 10, 0.01f);
}

}  // namespace
}  // namespace vuror::platform

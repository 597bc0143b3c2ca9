/*
 * Checks the grey screen that PostEffectX starts and ends on the battle camera. While it is on,
 * the camera draws into a texture of half the screen's size, an object named "Gray Camera" exists,
 * and the material's kAmount follows a fade. Finishing fades it out first, and only then gives up
 * the target texture and disables the Gray component, which gr still refers to.
 */
#include "camera/fog/Gray.h"

#include "ScreenEffectTest.h"
#include "camera/fog/PostEffectX.h"
#include "platform/os/Screen.h"
#include "platform/scene/Scene.h"

namespace vuror {
namespace {

class GrayTest : public ScreenEffectTest {
protected:
    GrayTest() { ShowField(); }

    Color Centre() { return At(Draw(), {kWidth / 2, kHeight / 2, 0}); }
    float Amount() const { return PostEffectX::gr->pMat->GetFloat(Gray::kAmount); }
    // Counted by name, because a replaced grey must take its camera object with it; one left
    // behind would make the count 2.
    static int GreyCameras() {
        int count = 0;
        for (const Handle<SceneObject>& object : Scene::Objects()) count += object->name() == "Gray Camera";
        return count;
    }
};

TEST_F(GrayTest, TheBattleTurnsGreyAndGameOverBringsTheColourBackInASecond) {
    ASSERT_THAT(Centre(), IsColourful());
    PostEffectX::DoGray();
    Advance(1);
    EXPECT_THAT(Centre(), testing::Not(IsColourful()));
    EXPECT_EQ(PostEffectX::gr->rt->width(), kWidth / 2);

    PostEffectX::FinishGray();
    Advance(1);
    EXPECT_THAT(Centre(), LooksLike({1, 0, 0, 1}));
    EXPECT_FALSE(battleCamera->targetTexture);
    EXPECT_FALSE(PostEffectX::gr->enabled());
}

TEST_F(GrayTest, HeadUpPointsStayInPlaceWhileTheCameraDrawsAtHalfSize) {
    const Vec3 before = battleCamera->WorldToScreen({0, 2, 0});
    EXPECT_EQ(Gray::HeadUpScreenScale(), 1);
    PostEffectX::DoGray();
    RunFrames(1);
    EXPECT_EQ(Gray::HeadUpScreenScale(), 2);
    // The camera projects to its own, halved pixels, so a point at x = 400 comes out at 200 and
    // the scale of 2 brings it back. Both values must be read in the same state of the grey.
    const Vec3 after = battleCamera->WorldToScreen({0, 2, 0}) * Gray::HeadUpScreenScale();
    EXPECT_NEAR(after.x, before.x, 1);
    EXPECT_NEAR(after.y, before.y, 1);
    PostEffectX::gr->SetEnabled(false);
    EXPECT_EQ(Gray::HeadUpScreenScale(), 1) << "a disabled grey screen scales nothing";
    PostEffectX::gr->SetEnabled(true);
    EXPECT_EQ(Gray::HeadUpScreenScale(), 2);
    PostEffectX::FinishGray();
    Advance(1.1f);
    EXPECT_EQ(Gray::HeadUpScreenScale(), 1);
}

TEST_F(GrayTest, TheGreyFadesInToNineTenthsAndOutFromOne) {
    PostEffectX::DoGray();
    struct Step {
        float seconds;
        float amount;
    };
    // The strength rises by 1 a second and is capped: 0.5 after half a second, 0.9 after 0.9 s,
    // and still 0.9 a second later.
    for (const Step& step : {Step{0.5f, 0.5f}, Step{0.4f, 0.9f}, Step{1, 0.9f}}) {
        Advance(step.seconds);
        EXPECT_NEAR(Amount(), step.amount, 1e-4f);
    }
    PostEffectX::FinishGray();
    RunFrames(1);
    // The fade-out starts from 1 and not from the 0.9 reached before, so its first frame is
    // stronger than the grey it follows.
    EXPECT_NEAR(Amount(), 1 - kFrame, 1e-4f);
    Advance(0.5f);
    EXPECT_NEAR(Amount(), 0.5f - kFrame, 1e-3f);
}

TEST_F(GrayTest, NoFadeTimeGivesTheFinalStrengthAtOnce) {
    PostEffectX::DoGray();
    PostEffectX::gr->DoGrayOnEffect(0);
    RunFrames(1);
    EXPECT_EQ(Amount(), 0.9f);
    // With no fade time the first frame already exceeds it, so the strength drops to 0 and the
    // clean-up happens in that same frame.
    PostEffectX::gr->Finish(0);
    RunFrames(1);
    EXPECT_EQ(Amount(), 0);
    EXPECT_FALSE(PostEffectX::gr->enabled());
    EXPECT_FALSE(battleCamera->targetTexture);
}

TEST_F(GrayTest, TheFadeOutEndsOnceItsTimeHasPassedNotWhenItIsReached) {
    PostEffectX::DoGray();
    Advance(1);
    // After one frame the elapsed time equals the fade time: the strength is 0, but the end needs
    // a time greater than it, which comes with the second frame.
    PostEffectX::gr->Finish(kFrame);
    RunFrames(1);
    EXPECT_EQ(Amount(), 0);
    EXPECT_TRUE(PostEffectX::gr->enabled()) << "the fade-out has run exactly its time";
    RunFrames(1);
    EXPECT_FALSE(PostEffectX::gr->enabled());
    EXPECT_FALSE(battleCamera->targetTexture);
}

TEST_F(GrayTest, ANewGreyReplacesTheKeptOneAndItsCamera) {
    PostEffectX::DoGrayBat();
    RunFrames(1);
    const Handle<Gray> first = PostEffectX::gr;
    const std::string switchedOff = PostEffectX::DoGrayBat1();
    RunFrames(1);
    // The handle to the first Gray turns empty once that component is destroyed, so this shows it
    // was replaced and not reused.
    EXPECT_FALSE(first);
    EXPECT_EQ(GreyCameras(), 1);
    EXPECT_EQ(battleCamera->depth, 5);
    // The kept grey camera is switched off with the others before it goes.
    EXPECT_EQ(switchedOff, " foreach:Gray Camera.dx ");

    PostEffectX::FinishGray();
    // A little over the one-second fade, since the end comes only after its time has passed.
    Advance(1.1f);
    EXPECT_THAT(Centre(), LooksLike({1, 0, 0, 1}));
    EXPECT_EQ(battleCamera->targetTexture, nullptr);
}

TEST_F(GrayTest, DoGrayBat1SwitchesOffEveryOtherCamera) {
    const Handle<Camera> other = Make<Camera>("Other");
    // The returned text names each camera that was switched off; the battle camera stays on and is
    // not in it.
    const std::string switchedOff = PostEffectX::DoGrayBat1();
    EXPECT_FALSE(other->enabled());
    EXPECT_TRUE(battleCamera->enabled());
    EXPECT_EQ(switchedOff, " foreach:Other.dx ");
}

TEST_F(GrayTest, AGreyThatCannotBeBuiltStaysOff) {
    // This object has no Camera to render from, so both calls leave doGray false and no grey
    // camera appears in the frames after.
    const Handle<Gray> gray = Make<Gray>("NoCamera");
    RunFrames(1);
    gray->DoGrayOnEffect(1);
    EXPECT_FALSE(gray->doGray);
    gray->Finish(1);
    EXPECT_FALSE(gray->doGray);
    RunFrames(2);
    EXPECT_EQ(GreyCameras(), 0);
}

TEST_F(GrayTest, FinishingWithoutAGreyDoesNothing) {
    PostEffectX::FinishGray();
    RunFrames(1);
    EXPECT_THAT(Centre(), IsColourful());
}

class GrayScreenSizeTest : public BattleTest, protected BattlePresenter {};

TEST_F(GrayScreenSizeTest, TheTextureIsHalfTheScreenInWholePixels) {
    // Odd sizes show the rounding: 1921 / 2 and 1081 / 2 are cut to 960 and 540.
    Screen::SetResolution(1921, 1081, false);
    const Handle<Gray> gray = Make<Camera>("Battle")->object().AddComponent<Gray>();
    gray->DoGrayOnEffect(1);
    RunFrames(1);
    EXPECT_EQ(gray->rt->width(), 960);
    EXPECT_EQ(gray->rt->height(), 540);
}

}  // namespace
}  // namespace vuror

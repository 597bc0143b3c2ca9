#include "camera/CameraMove.h"

#include <cmath>

#include "battle/MapPoints.h"
#include "battle/support/BattleTest.h"
#include "platform/render/Camera.h"

namespace vuror {
namespace {

// A camera at the origin looking along +z, at the default screen of 1280 x 720 and a field of view of 60: at depth
// 10 a viewport step of 0.1 in x is this many world units.
constexpr float kDepth = 10;
const float kHalfHeight = std::tan(30 * kDegToRad) * kDepth;
const float kViewportXStep = 0.1f * 2 * kHalfHeight * 1280 / 720;

class CameraMoveTest : public BattleTest {
protected:
    CameraMoveTest() {
        camera = Make<Camera>("Camera");
        root = SceneObject::Create("Root")->transform();
        move.Init(root, camera);
        move.SetClipDistance(kDepth);
        move.SetBoundaryValue(100, -100, 100, -100, false);
    }

    // The camera does not move with the root, so that every step converts through the same view.
    Handle<Camera> camera;
    Handle<Transform> root;
    CameraMove move;
};

TEST_F(CameraMoveTest, DragFollowsTheFingerAndSmoothsTheSlideOverThreeSteps) {
    move.Operate_Home({0.5f, 0.5f, 0});
    EXPECT_THAT(root->position(), IsAt(0, 0, 0));
    EXPECT_THAT(move.mmoveDirection, IsAt(0, 0, 0));

    // The finger moves left by 0.1 at each step: the ground follows, x doubled by the finger-move scale.
    move.Operate_Home({0.4f, 0.5f, 0});
    EXPECT_THAT(root->position(), IsAt(2 * kViewportXStep, 0, 0));
    EXPECT_THAT(move.mmoveDirection, IsAt(kViewportXStep, 0, 0));

    move.Operate_Home({0.3f, 0.5f, 0});
    EXPECT_THAT(root->position(), IsAt(4 * kViewportXStep, 0, 0));
    EXPECT_THAT(move.mmoveDirection, IsAt(2 * kViewportXStep * 0.5f, 0, 0));

    move.Operate_Home({0.2f, 0.5f, 0});
    EXPECT_THAT(move.mmoveDirection, IsAt(3 * kViewportXStep * 0.33f, 0, 0));

    // After Stop the next step only records its point, and the slide vector stays.
    move.Stop();
    move.Operate_Home({0.9f, 0.1f, 0});
    EXPECT_THAT(root->position(), IsAt(6 * kViewportXStep, 0, 0));
    EXPECT_THAT(move.mmoveDirection, IsAt(3 * kViewportXStep * 0.33f, 0, 0));
}

TEST_F(CameraMoveTest, OnlyXTakesTheFingerScaleAndTheVerticalLayoutPansInY) {
    move.Operate_Battle({0.5f, 0.5f, 0});
    move.Operate_Battle({0.4f, 0.4f, 0});
    // The conversion plane faces the camera: a step in viewport y is a step in world y, which the ground drag drops.
    EXPECT_THAT(root->position(), IsAt(2 * kViewportXStep, 0, 0));

    root->SetPosition(kZero);
    move.Stop();
    move.SetBoundaryValue(100, -100, 100, -100, true);
    MapPoints::Instance()->_CameraControlInfo.fingerJJCMoveScale = 3;
    move.Operate_Home({0.5f, 0.5f, 0});
    move.Operate_Home({0.4f, 0.4f, 0});
    EXPECT_THAT(root->position(), IsAt(kViewportXStep, 3 * 0.1f * 2 * kHalfHeight, 0));
}

TEST_F(CameraMoveTest, NormalDragTakesViewportYForDepthAndScalesByFifty) {
    move.SetBoundaryValue(1000, -1000, 1000, -1000, false);
    move.Operate_Normal({0.5f, 0.5f, 0});
    move.Operate_Normal({0.5f, 0.4f, 0});
    // The centre of the view moves only in depth: 0.1 nearer, times 50.
    EXPECT_THAT(root->position(), IsAt(0, 0, 0.1f * 50, 1e-2f));
}

TEST_F(CameraMoveTest, TheViewportCornerOfTheNormalDragCountsAsNoPoint) {
    move.SetBoundaryValue(1000, -1000, 1000, -1000, false);
    move.Operate_Normal({0, 0, 0});
    move.Operate_Normal({0.5f, 0.5f, 0});
    EXPECT_THAT(root->position(), IsAt(0, 0, 0));
}

TEST_F(CameraMoveTest, CoastingDecaysByTheFrameTimeButNeverReverses) {
    struct Case {
        float timeScale;
        float kept;
    };
    // At 30 frames a second: 1/60 s keeps 93 %, 1/30 s 86 %; 0.25 s or 0.5 s would reverse or grow the slide
    // unclamped, and stops it instead.
    for (const Case& c : {Case{0.5f, 0.93f}, Case{1, 0.86f}, Case{7.5f, 0}, Case{15, 0}}) {
        SCOPED_TRACE(c.timeScale);
        Time::SetScale(c.timeScale);
        RunFrames(1);
        root->SetPosition(kZero);
        move.mmoveDirection = {1, 0.5f, 1};
        move.CheckSlide();
        EXPECT_THAT(move.mmoveDirection, IsAt(c.kept, 0.5f * c.kept, c.kept));
        // The ground layout drops y from the step.
        EXPECT_THAT(root->position(), IsAt(c.kept, 0, c.kept));
    }
}

TEST_F(CameraMoveTest, CoastingStepsDoNotDependOnTheFrameTime) {
    Time::SetScale(0);
    RunFrames(1);
    move.mmoveDirection = {1, 0, 0};
    EXPECT_TRUE(move.CheckSlide());
    EXPECT_TRUE(move.CheckSlide());
    EXPECT_THAT(root->position(), IsAt(2, 0, 0));
}

TEST_F(CameraMoveTest, CoastingEndsBelowAHundredthInXAndZWhateverY) {
    move.mmoveDirection = {0.009f, 5, -0.009f};
    move.SetBoundaryValue(100, -100, 100, -100, true);
    EXPECT_FALSE(move.CheckSlide());
    EXPECT_THAT(root->position(), IsAt(0, 0, 0));
}

TEST_F(CameraMoveTest, CoastingStopsAtTheWidenedLimit) {
    move.SetBoundaryValue(14, 6, 23, -16, false);
    root->SetPosition({22, 0, 10});
    move.mmoveDirection = {10, 0, 0};
    EXPECT_FALSE(move.CheckSlide());
    EXPECT_THAT(root->localPosition(), IsAt(28, 0, 10, 1e-4f));
}

TEST_F(CameraMoveTest, TheClampWidensTheLimitsByTheSpringRange) {
    struct Case {
        Vec3 from;
        bool vertical;
        Vec3 to;
        bool clamped;
    };
    // Limits x -16..23 and z (or y) 6..14, spring range 5.
    const Case cases[] = {
        {{30, 0, 10}, false, {28, 0, 10}, true},  {{-25, 0, 10}, false, {-21, 0, 10}, true},
        {{0, 0, 20}, false, {0, 0, 19}, true},    {{0, 0, 0}, false, {0, 0, 1}, true},
        {{30, 0, 30}, false, {28, 0, 19}, true},  {{0, 20, 10}, true, {0, 19, 10}, true},
        {{0, 50, 10}, false, {0, 50, 10}, false}, {{27.9f, 0, 18.9f}, false, {27.9f, 0, 18.9f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.from));
        move.SetBoundaryValue(14, 6, 23, -16, c.vertical);
        root->SetLocalPosition(c.from);
        EXPECT_EQ(move.CheckMoveRange(), c.clamped);
        EXPECT_THAT(root->localPosition(), IsAt(c.to.x, c.to.y, c.to.z, 1e-4f));
    }
}

TEST_F(CameraMoveTest, WithoutACameraNothingMovesAndWithoutARootTheClampReportsTrue) {
    CameraMove blind;
    blind.Init(root, nullptr);
    blind.SetBoundaryValue(100, -100, 100, -100, false);
    blind.mmoveDirection = {1, 0, 0};
    blind.Operate_Home({0.5f, 0.5f, 0});
    blind.Operate_Home({0.4f, 0.5f, 0});
    EXPECT_THAT(root->position(), IsAt(0, 0, 0));
    EXPECT_THAT(blind.mmoveDirection, IsAt(0, 0, 0));
    EXPECT_TRUE(CameraMove().CheckMoveRange());
}

}  // namespace
}  // namespace vuror

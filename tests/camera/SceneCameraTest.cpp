/*
 * Drives the two scene camera controllers with injected pointer events and checks taps, drags,
 * limits, springing back and the lock set by a touch on the UI. The base fixture offers the
 * controllers a UI camera through a script function, so a test decides whether a touch meets the
 * UI by placing a collider in front of that camera. The pointer helpers inject an event and then
 * run frames, and the tests read positions and messages afterwards. A derived fixture adds the
 * camera root and the mode camera, so that both controllers can share a scene.
 */
#include "battle/MapPoints.h"
#include "battle/support/BattleTest.h"
#include "camera/CameraRoot.h"
#include "camera/scenes/GeneralCameraDrag.h"
#include "camera/scenes/HomeCameraMgr.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

// The screen is 1280 x 720, so the drag threshold is 50 x 720 / 800 = 45 pixels.
constexpr Vec2 kCentre{640, 360};

class SceneCameraTest : public BattleTest {
protected:
    SceneCameraTest() {
        // The UI camera looks at empty space far from the field, where only the UI's own colliders are.
        uiCamera = Make<Camera>("UiCamera");
        uiCamera->transform().SetPosition({500, 0, 0});
        Util::SetVariable("_G", "ui", uiCamera);
        // The script looks up `ui` when it is called and hands it out for kind 3; any other kind
        // yields nil.
        Do("CameraRoot = {}; function CameraRoot.GetCamera(kind) return kind == 3 and ui or nil end");
        // A centre at 0.5 with a height of 1 rests the box on y = 0. The tap tests project this
        // same centre to find the pixel to press.
        AddBox("Shop", {0, 0.5f, 0}, {2, 1, 2});
    }

    // The size goes to the collider and leaves the transform's scale alone. The position is the
    // centre of the box.
    static Handle<SceneObject> AddBox(std::string name, Vec3 position, Vec3 size) {
        const Handle<BoxCollider> box = Make<BoxCollider>(std::move(name));
        box->transform().SetPosition(position);
        box->SetSize(size);
        return &box->object();
    }

    /// A town camera 10 above and 10 behind the origin, looking at it.
    Handle<HomeCameraMgr> MakeTown(bool vertical = false) {
        const Handle<SceneObject> target = SceneObject::Create("Target");
        const Handle<SceneObject> object = SceneObject::Create("TownCamera");
        object->transform().SetPosition({0, 10, -10});
        object->transform().LookAt(kZero);
        object->AddComponent<Camera>();
        const Handle<HomeCameraMgr> town = object->AddComponent<HomeCameraMgr>();
        // The target, the limits and the flags are filled in before the frame below runs, so the
        // controller's update in that frame works with them.
        town->mtargetPoint = target->transform();
        town->CanMove = true;
        town->isVertical = vertical;
        town->mfMaxX = 23;
        town->mfMinX = -23;
        town->mfMaxZ = 100;
        town->mfMinZ = -100;
        RunFrames(1);
        return town;
    }

    // The press gets a frame of its own, so the controller sees it before any movement.
    void Press(Vec2 at) {
        Input::InjectPointerDown(at);
        RunFrames(1);
    }
    // Moves in equal steps from where the pointer is now, one frame a step: 300 pixels in 5 frames
    // gives 60 a frame. The start is read once, before the loop, because each injected move
    // changes the pointer position.
    void MoveTo(Vec2 to, int frames = 1) {
        const Vec2 from = Input::pointerPosition();
        for (int i = 1; i <= frames; ++i) {
            Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / frames));
            RunFrames(1);
        }
    }
    // Lets go where the pointer already is, so the release itself adds no travel to the gesture.
    void Release() {
        Input::InjectPointerUp(Input::pointerPosition());
        RunFrames(3);
    }
    void Swipe(Vec2 from, Vec2 to, int frames = 1) {
        Press(from);
        MoveTo(to, frames);
        Release();
    }

    Handle<Camera> uiCamera;
};

TEST_F(SceneCameraTest, ATownTouchThatStaysWithinTheThresholdIsATapOnTheObjectUnderIt) {
    struct Case {
        bool vertical;
        float moved;
        int id;
        std::vector<MobaMessage>::size_type taps;
    };
    // The threshold belongs to the tap: 45 pixels still sends the message, 46 sends none. The
    // vertical flag picks which message a tap sends.
    const Case cases[] = {
        {false, 45, UIMessageType::UI_ChapterView_ClickMapItem, 1},
        {true, 45, UIMessageType::UI_SoulMatch_Hero, 1},
        {false, 46, UIMessageType::UI_ChapterView_ClickMapItem, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertical << " " << c.moved);
        const Handle<HomeCameraMgr> town = MakeTown(c.vertical);
        const Vec2 shop(town->mhomeCamera->WorldToScreen({0, 0.5f, 0}));
        // Listening starts before the swipe, and the reference is to a list that grows as messages
        // arrive, so its size is read only afterwards.
        const std::vector<MobaMessage>& taps = Listen(c.id);
        Swipe(shop, shop + Vec2(c.moved, 0));
        ASSERT_EQ(taps.size(), c.taps);
        if (c.taps) EXPECT_EQ(taps[0].Param().text(), "Shop");
        // Each case builds its own town. The frame after the destruction lets it go before the
        // next one is made, so that no earlier town hears the next swipe.
        Destroy(&town->object());
        RunFrames(1);
    }
}

TEST_F(SceneCameraTest, ATouchThatBeginsOnTheUiNeitherTapsNorDrags) {
    const Handle<HomeCameraMgr> town = MakeTown();
    // The near face lies 9.5 in front of the UI camera and reaches 50 to each side, about 79
    // degrees off the axis, so a press in the middle of the screen lands on it.
    AddBox("Button", {500, 0, 10}, {100, 100, 1});
    const std::vector<MobaMessage>& taps = Listen(UIMessageType::UI_ChapterView_ClickMapItem);
    // Without travel this would be a tap, and the 300 pixels of the next swipe are far past the
    // threshold, so both outcomes of a touch are covered.
    Swipe(kCentre, kCentre);
    Swipe(kCentre, kCentre + Vec2(300, 0), 5);
    EXPECT_TRUE(taps.empty());
    EXPECT_THAT(town->transform().position(), IsAt(0, 10, -10));
}

TEST_F(SceneCameraTest, ASecondFingerThatComesDownOnTheUiLocksAsWell) {
    const Handle<HomeCameraMgr> town = MakeTown();
    AddBox("Button", {500, 0, 10}, {2, 2, 1});
    // The first finger lies off the UI's small button in the middle of the screen, the second on it.
    Input::InjectPointerDown({10, 10}, 0);
    // Both fingers go down before a frame runs, so the controller meets them together and has to
    // test the second one too.
    Input::InjectPointerDown(kCentre, 1);
    RunFrames(1);
    EXPECT_TRUE(town->isLock());
    EXPECT_EQ(town->mcurOperatePhase, eOperatePhase::None);
}

TEST_F(SceneCameraTest, ATownDragStopsAtTheSpringRangeAndSpringsBackInsideTheLimit) {
    const Handle<HomeCameraMgr> town = MakeTown();
    // Starting at 20, inside the limit of 23, leaves the drag 8 units before it meets the end of
    // the spring range at 28.
    town->transform().SetPosition({20, 10, -10});
    Press(kCentre);
    MoveTo(kCentre - Vec2(600, 0), 20);
    // The ground follows the finger, so the camera moves right, and no further than 23 + 5.
    EXPECT_THAT(town->transform().localPosition().x, testing::FloatEq(28));
    Release();
    RunFrames(60);
    // The spring ends within a tenth of the limit and on its inner side, so the check allows 22.9
    // to 23 rather than one exact value.
    EXPECT_THAT(town->transform().localPosition().x, testing::AllOf(testing::Ge(22.9f), testing::Le(23.0f)));
}

TEST_F(SceneCameraTest, ATownDragCoastsAfterRelease) {
    const Handle<HomeCameraMgr> town = MakeTown();
    Press(kCentre);
    MoveTo(kCentre + Vec2(200, 0), 8);
    // Read while the finger is still down, so whatever movement follows the release is coasting.
    // Dragging right carries the camera left, hence the negative x.
    const float released = town->transform().position().x;
    EXPECT_LT(released, -1);
    Input::InjectPointerUp(Input::pointerPosition());
    RunFrames(10);
    EXPECT_LT(town->transform().position().x, released - 0.1f);
}

TEST_F(SceneCameraTest, TheTownTakesTheSceneLimitsOnceTheMapIsSetUp) {
    const Handle<HomeCameraMgr> town = MakeTown();
    // The controller keeps the limits it was given as long as the map is not set up, even though
    // the scene's points exist already.
    EXPECT_EQ(town->mfMinX, -23);
    MapPoints::Instance()->_CameraControlInfo.xMax = 12;
    MapPoints::Instance()->_CameraControlInfo.yJJCMax = 7;
    MapManager::Instance().SingletonCreate();
    RunFrames(1);
    EXPECT_EQ(town->mfMaxX, 12);
    // The limit has to reach the controller's own field and the mover it holds, so both are
    // checked.
    EXPECT_EQ(town->mmove.mfMaxX, 12);
    // A vertical town takes its upper z limit from yJJCMax, here 7, and passes the flag on to its
    // mover in the next frame.
    town->isVertical = true;
    RunFrames(1);
    EXPECT_EQ(town->mfMaxZ, 7);
    EXPECT_TRUE(town->mmove.isVertical);

    // The registry still reports its map once the scene's points are gone: the last limits stay.
    DestroyImmediate(&MapPoints::Instance()->object());
    RunFrames(1);
    EXPECT_TRUE(MapManager::Instance().IsInitMap());
    EXPECT_EQ(town->mfMaxZ, 7);
    EXPECT_EQ(town->mmove.mfMaxZ, 7);
}

TEST_F(SceneCameraTest, WithoutCanMoveTheTownStaysButTheUiStillLocks) {
    const Handle<HomeCameraMgr> town = MakeTown();
    town->CanMove = false;
    // At x = 40 the camera stands outside its limit of 23, so this also shows that the spring does
    // not pull it back while CanMove is off.
    town->transform().SetPosition({40, 10, -10});
    AddBox("Button", {500, 0, 10}, {100, 100, 1});
    Press(kCentre);
    EXPECT_TRUE(town->isLock());
    MoveTo(kCentre + Vec2(300, 0), 5);
    Release();
    RunFrames(30);
    EXPECT_THAT(town->transform().position(), IsAt(40, 10, -10));
    EXPECT_FALSE(town->isLock());
}

TEST_F(SceneCameraTest, TheControllersPublishThemselvesAndOnlyTheirOwnDestructionClearsTheInstance) {
    EXPECT_FALSE(HomeCameraMgr::Instance());
    EXPECT_TRUE(Logged("HomeCameraMgr script is missing"));
    const Handle<HomeCameraMgr> first = MakeTown();
    const Handle<HomeCameraMgr> second = MakeTown();
    // The second controller has replaced the first as the instance by now, so destroying the first
    // must leave the instance as it is.
    DestroyImmediate(&first->object());
    EXPECT_EQ(HomeCameraMgr::Instance(), second);
    DestroyImmediate(&second->object());
    EXPECT_FALSE(HomeCameraMgr::Instance());
}

TEST_F(SceneCameraTest, WithoutTheCameraRootTheModeCameraLogsAndTakesNoUiCamera) {
    const Handle<SceneObject> object = SceneObject::Create("ModeCamera");
    object->AddComponent<Camera>();
    const Handle<GeneralCameraDrag> drag = object->AddComponent<GeneralCameraDrag>();
    EXPECT_EQ(TakeError("The camera root component is missing"), 1);
    EXPECT_FALSE(drag->muiCamera) << "the scripts are not asked";
}

// Adds the mode camera to the base scene, in the same pose as the town camera. It moves only in
// the tests that drag it.
class GeneralDragTest : public SceneCameraTest {
protected:
    GeneralDragTest() {
        // The camera root must exist before the controller is added, which otherwise logs an error
        // and ends up without a UI camera.
        Make<CameraRoot>("CameraRoot");
        const Handle<SceneObject> object = SceneObject::Create("ModeCamera");
        object->transform().SetPosition({0, 10, -10});
        object->transform().LookAt(kZero);
        object->AddComponent<Camera>();
        drag = object->AddComponent<GeneralCameraDrag>();
        // Limits this wide keep the short drags of these tests from ever being clamped.
        drag->mfMaxX = drag->mfMaxZ = 1000;
        drag->mfMinX = drag->mfMinZ = -1000;
        RunFrames(1);
    }

    Handle<GeneralCameraDrag> drag;
};

TEST_F(GeneralDragTest, ATapOnASceneObjectSendsItsNameAndADragMovesWithoutCoasting) {
    const std::vector<MobaMessage>& taps = Listen(UIMessageType::UI_BeheadDemon_Hero);
    const Vec2 shop(drag->mhomeCamera->WorldToScreen({0, 0.5f, 0}));
    Swipe(shop, shop + Vec2(45, 0));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].Param().text(), "Shop");

    Press(kCentre);
    MoveTo(kCentre + Vec2(200, 0), 4);
    // Taken before the release: unlike the town, this camera must stay exactly here once the
    // finger is up.
    const Vec3 released = drag->transform().position();
    EXPECT_GT(Distance(released, Vec3(0, 10, -10)), 1);
    Release();
    RunFrames(10);
    EXPECT_THAT(drag->transform().position(), IsAt(released.x, released.y, released.z));
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(GeneralDragTest, ATapThatTheUiCameraMeetsFartherThanTheTouchTestOnlyLogs) {
    const std::vector<MobaMessage>& taps = Listen(UIMessageType::UI_BeheadDemon_Hero);
    // The near face is 4999.5 away from the UI camera. The middle of the screen also shows the
    // Shop box, so the empty list means that the hit on the UI wins over the scene object.
    AddBox("FarButton", {500, 0, 5000}, {10000, 10000, 1});
    Swipe(kCentre, kCentre);
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(Logged("==> Click UI, do nothing ..."));
}

TEST_F(GeneralDragTest, PlacingEitherSceneCameraPutsItOnCameraPointOne) {
    // The field's points have no camera point: both stay.
    const Handle<HomeCameraMgr> town = MakeTown();
    town->InitCamera();
    drag->InitCamera();
    EXPECT_THAT(town->transform().position(), IsAt(0, 10, -10));
    EXPECT_THAT(drag->transform().position(), IsAt(0, 10, -10));

    // The old points have to be gone first, so that the instance read by InitCamera is the one
    // from the template below.
    DestroyImmediate(&MapPoints::Instance()->object());
    // The list names the child "1" by its path, and the position and rotation of that child are
    // what both camera roots must take over.
    Instantiate(TemplateFrom(R"({"children": [{"name": "Points",
        "components": [{"class": "MapPoints", "cameraPointsList": [{"object": "Points/1"}],
                        "_CameraControlInfo": {"xMax": 12, "xMin": -4, "zMax": 30, "zMin": -6, "springSpeed": 3}}],
        "children": [{"name": "1", "position": [3, 12, -8], "rotation": [40, 10, 0]}]}]})"));
    town->InitCamera();
    drag->InitCamera();
    for (const Handle<Transform> root : {town->mhomeCameraRoot, drag->mhomeCameraRoot}) {
        EXPECT_THAT(root->localPosition(), IsAt(3, 12, -8));
        EXPECT_THAT(root->localEulerAngles(), IsAt(40, 10, 0));
    }
    // Only the town takes the scene's limits; the mode camera keeps its own.
    EXPECT_EQ(town->mmove.mfMaxX, 12);
    EXPECT_EQ(town->mmove.mfMinZ, -6);
    EXPECT_EQ(town->springSpeed, 3);
    EXPECT_EQ(drag->mmove.mfMaxX, 1000);
}

TEST_F(GeneralDragTest, TwoFingersNeverMoveTheCamera) {
    Input::InjectPointerDown(kCentre, 0);
    Input::InjectPointerDown(kCentre + Vec2(0, 100), 1);
    RunFrames(1);
    // Only the first finger moves, 60 pixels a frame and 300 in all, which would be a clear drag
    // if it were alone.
    for (int i = 1; i <= 5; ++i) {
        Input::InjectPointerMove(kCentre + Vec2(60.0f * i, 0), 0);
        RunFrames(1);
    }
    EXPECT_THAT(drag->transform().position(), IsAt(0, 10, -10));
    EXPECT_EQ(drag->mcurOperatePhase, eOperatePhase::MultiTouch);
}

}  // namespace
}  // namespace vuror

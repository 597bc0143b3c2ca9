/*
 * Exercises the showcase helpers: turning, dragging and tapping models, the camera tap and focus,
 * the small motion components, and the entrance and victory of a hero. The fixtures build on each
 * other: the first sets up cameras and a model, the second adds a live hero and its effects, the
 * third a camera rig that swings around that hero. Pointer input is injected and then followed by
 * frames. Script callbacks write what they receive into globals, which the tests read back. CamTap
 * and CamFocus are called by hand after each frame.
 */
#include "battle/support/BattleTest.h"
#include "camera/CameraRoot.h"
#include "camera/CameraTypes.h"
#include "camera/showcase/CamTools.h"
#include "camera/showcase/CameraRotate.h"
#include "camera/showcase/HeroShowcase.h"
#include "camera/showcase/MotionHelpers.h"
#include "core/log/ClientLogger.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/ui/tween/Tweens.h"
#include "scripting/Util.h"
#include "unit/Entity.h"
#include "unit/Hero.h"
#include "unit/animation/AnimatorDriver.h"

namespace vuror {
namespace {

class ShowcaseTest : public BattleTest {
protected:
    ShowcaseTest() {
        RegisterCameraTypes(types());
        RegisterShowcaseTypes(types());
        // The UI camera looks at nothing, so no press lands on the UI.
        const Handle<SceneObject> viewRoot = SceneObject::Create("ViewRoot");
        // ModelClick finds this camera by itself, so the name and the parent "ViewRoot" are part
        // of the setup and must not be changed casually.
        uiCamera = Make<Camera>("Camera", viewRoot->transform());
        uiCamera->transform().SetPosition({0, 500, 0});
        uiCamera->transform().SetEulerAngles({-90, 0, 0});
        modelCamera = Make<Camera>("ModelCamera");
        modelCamera->transform().SetPosition({0, 201, -10});
        model = Make<BoxCollider>("Hero")->object();
        model->transform().SetPosition({0, 201, 0});
        // The turning test reads its angle from this child, since ModelRotate turns "Model" and
        // not the object that carries the collider.
        SceneObject::Create("Model", model->transform());
    }
    Vec2 Over(Vec3 world) const { return modelCamera->WorldToScreen(world); }
    // Presses, visits each point in a frame of its own and releases at the last one, so the
    // release adds no travel. The list must hold at least one point, because the last is read
    // without a check.
    void Drag(Vec2 from, std::initializer_list<Vec2> through) {
        Input::InjectPointerDown(from);
        RunFrames();
        for (Vec2 point : through) {
            Input::InjectPointerMove(point);
            RunFrames();
        }
        Input::InjectPointerUp(std::data(through)[through.size() - 1]);
        RunFrames();
    }

    Handle<Camera> uiCamera;
    Handle<Camera> modelCamera;
    Handle<SceneObject> model;
};

TEST_F(ShowcaseTest, DraggingAcrossAModelTurnsItAndReportsTheTravel) {
    const Handle<ModelRotate> rotate = model->AddComponent<ModelRotate>();
    rotate->InitModel(model, modelCamera, Eval("function(travel) Travel = travel end").function());
    const Vec2 start = Over(model->transform().position());
    // The first point repeats the start, which gives a frame without movement. The 100 pixels to
    // the left then turn the model by 40 degrees, or 0.4 a pixel.
    Drag(start, {start, start - Vec2(50, 0), start - Vec2(100, 0)});
    EXPECT_NEAR(model->transform().Find("Model")->localEulerAngles().y, 40, 0.01f);
    EXPECT_EQ(Eval("Travel"), Value(100));

    // Travel adds up the distance in both directions, 50 + 50 = 100, while the turns cancel out
    // and leave the angle at 40.
    Drag(start, {start, start - Vec2(50, 0), start});
    EXPECT_EQ(Eval("Travel"), Value(100)) << "fifty there and fifty back";
    EXPECT_NEAR(model->transform().Find("Model")->localEulerAngles().y, 40, 0.01f);
}

TEST_F(ShowcaseTest, ADraggedModelStaysUnderThePointerOfTheModelCamera) {
    // The main camera sees the scene from elsewhere; the drag must not care.
    const Handle<Camera> main = Make<Camera>("Main");
    main->object().SetTag(std::string(Camera::kMainTag));
    main->transform().SetPosition({30, 260, -40});
    main->transform().LookAt({0, 200, 0});

    // Both masks are made from this one material, yet later only the mask under the pointer may
    // change colour, so the tint must not reach the shared material.
    const auto material = MakeAsset<Material>("mask", Shader::Find(ShaderNames::kUnlit));
    std::vector<Handle<SceneObject>> masks;
    for (const char* name : {"Left", "Right"}) {
        const Handle<MeshRenderer> mask = MeshRenderer::Create(name, Shape::Cube, material);
        mask->object().SetLayer(Layers::Find("Mask"));
        mask->object().AddComponent<BoxCollider>();
        masks.push_back(mask->object());
    }
    // The masks stand 5 behind the model as the model camera sees it, one to each side.
    masks[0]->transform().SetPosition({-3, 203, 5});
    masks[1]->transform().SetPosition({3, 203, 5});
    const Handle<ModelDrag> drag = model->AddComponent<ModelDrag>();
    drag->InitModel(model, modelCamera, Eval("function(model, target) Dropped = target end").function());
    drag->SetMaskList(masks);

    const Vec2 start = Over({0, 201, 0});
    Input::InjectPointerDown(start);
    RunFrames();
    // A single pixel is enough to start the drag. A model that snapped its centre to some other
    // depth or point would miss the tolerance of 0.05.
    Input::InjectPointerMove(start + Vec2(1, 0));
    RunFrames();
    EXPECT_THAT(model->transform().position(), IsAt(0, 201, 0, 0.05f)) << "the model does not jump";

    Input::InjectPointerMove(Over({-3, 203, 5}));
    RunFrames();
    EXPECT_EQ(masks[0]->GetComponent<Renderer>()->material()->color(), Color(1, 0.5f, 0.5f, 0.3f));
    EXPECT_EQ(masks[1]->GetComponent<Renderer>()->material()->color(), Color(1, 1, 1, 0.3f));
    // This point lies at y = 190, below the ground point at 200, so the model's height is clamped
    // while the pointer goes on.
    Input::InjectPointerMove(Over({0, 190, 0}));
    RunFrames();
    EXPECT_EQ(model->transform().position().y, 200) << "never below the ground point";
    Input::InjectPointerUp(Over({0, 190, 0}));
    RunFrames();
    // The pointer had left the mask long before the release, so the target is the last mask
    // crossed and not the one under the pointer at the end.
    EXPECT_EQ(Eval("Dropped.name"), Value("Left"));
    EXPECT_EQ(masks[0]->GetComponent<Renderer>()->material()->color(), Color(1, 1, 1, 0.3f));

    // Clears the earlier result, so the next check can pass only if the callback runs again.
    Do("Dropped = nil");
    Drag(Over(model->transform().position()), {Over({0, 201, 0})});
    EXPECT_EQ(Eval("Dropped.name"), Value("Left")) << "the last target crossed, from the earlier drag";

    // The drag begins at the model's present position, since the earlier drags have moved it. No
    // move is injected before the release, so the new target must come from the release frame
    // itself.
    Input::InjectPointerDown(Over(model->transform().position()));
    RunFrames();
    Input::InjectPointerUp(Over({3, 203, 5}));
    RunFrames();
    EXPECT_EQ(Eval("Dropped.name"), Value("Right")) << "the frame of the release still drags";
}

TEST_F(ShowcaseTest, AQuickTapAfterAFlickDoesNotSlideAgain) {
    const Handle<Transform> rig = SceneObject::Create("Rig")->transform();
    const Handle<Camera> camera = Make<Camera>("TapCamera", rig);
    rig->SetPosition({0, 10, -10});
    rig->SetEulerAngles({45, 0, 0});
    Scene::Find("Ground")->transform().SetPosition({0, -0.5f, 0});
    CamTap& tap = CamTap::Instance();
    // CamTap is no component and is not updated by the scene, so it is stepped by hand, after the
    // frame has taken in the injected input.
    const auto frame = [&] {
        RunFrames();
        tap.MoveTo(rig, camera);
    };
    // The pointer is placed at twice the camera's screen coordinate, and the ray for the signpost
    // below halves it again. The two factors must agree, or the pointer and the ray would name
    // different spots.
    const Vec2 centre = 2.0f * Vec2(camera->WorldToScreen(kZero));
    Input::InjectPointerDown(centre);
    frame();
    for (int i = 1; i <= 3; ++i) {
        Input::InjectPointerMove(centre + Vec2(20.0f * i, 0));
        frame();
    }
    // Neither the drag nor the slide may change the height, so it is kept here and compared
    // exactly once the slide has ended.
    const float height = rig->position().y;
    Input::InjectPointerUp(centre + Vec2(60, 0));
    frame();
    EXPECT_TRUE(tap.sliding);
    const Vec3 released = rig->position();
    // Forty frames are enough for the slide to run out, which the cleared flag confirms.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_LT(rig->position().x, released.x) << "it slides on the way the ground was dragged";
    EXPECT_FALSE(tap.sliding);
    EXPECT_EQ(rig->position().y, height);

    Input::InjectPointerDown(centre);
    frame();
    Input::InjectPointerUp(centre);
    frame();
    EXPECT_FALSE(tap.sliding) << "the previous flick is forgotten at the press";

    // Held off the ground, the pointer tells what it is over.
    ClientLogger::SetLevel(LogLevel::Info);
    Input::InjectPointerDown(centre);
    frame();
    // With the ground inactive, the ray through the pointer no longer meets it and reaches the
    // signpost placed 5 along that ray.
    Scene::Find("Ground")->SetActive(false);
    const Ray under = camera->ScreenRay(Vec3(centre, 0) / 2.0f);
    Make<BoxCollider>("Signpost")->transform().SetPosition(under.origin + under.direction * 5.0f);
    Input::InjectPointerMove(centre);
    frame();
    EXPECT_TRUE(Logged("Signpost"));
    Input::InjectPointerUp(centre);
    frame();
}

TEST_F(ShowcaseTest, TheMotionHelpersSpinAndShrinkTheirObjects) {
    const Handle<AutoRotate> slow = Make<AutoRotate>("Slow");
    const Handle<AutoRotate> fast = Make<AutoRotate>("Fast");
    slow->rotateSpeed = 1;
    fast->rotateSpeed = 3;
    fast->m_rotateObj = &slow->object();  // each turns its own object from its start on
    // Starting and ending are static and act on both objects at once. Ten frames at speeds 1 and 3
    // give 10 and 30 degrees, and the ten frames after the end must add nothing.
    AutoRotate::StartRotate();
    RunFrames(10);
    AutoRotate::EndRotate();
    RunFrames(10);
    EXPECT_NEAR(slow->transform().localEulerAngles().y, 10, 0.01f);
    EXPECT_NEAR(fast->transform().localEulerAngles().y, 30, 0.01f);

    const Handle<AutoScale> scale = Make<AutoScale>("Shrinking");
    // The object is still at full size after 4 seconds and shrunk after 4.2, so the change falls
    // between the two.
    Advance(4);
    EXPECT_EQ(scale->transform().localScale(), kOne);
    Advance(0.2f);
    EXPECT_EQ(scale->transform().localScale(), Vec3(AutoScale::kShrunk));
    // Enabling the component again restores the full size, so a reused object does not come back
    // shrunk.
    scale->SetEnabled(false);
    scale->SetEnabled(true);
    EXPECT_EQ(scale->transform().localScale(), kOne);

    const Handle<CProtate> turning = Make<CProtate>("Turning");
    Advance(1);
    EXPECT_NEAR(turning->transform().localEulerAngles().y, 90, 0.5f);

    // The one keeps the speeds it was made with; the other reads its own every frame.
    const Handle<SelfRotate> self = Make<SelfRotate>("Self");
    turning->transform().SetLocalEulerAngles(kZero);
    // Setting the speed to 0 now has no effect: the object still turns by 90 degrees in the second
    // that follows.
    turning->rotationSpeedY = 0;
    self->yRotate = 45;
    Advance(1);
    EXPECT_NEAR(turning->transform().localEulerAngles().y, 90, 0.5f);
    EXPECT_NEAR(self->transform().localEulerAngles().y, 45, 0.5f);

    const Handle<Camera> main = Make<Camera>("Main");
    main->object().SetTag(std::string(Camera::kMainTag));
    main->transform().SetPosition({10, 5, 10});
    const Handle<BillBoard> board = Make<BillBoard>("Board");
    // The board stands at the origin, so the direction from it to the camera is simply the
    // camera's position, normalized.
    RunFrames(2);
    EXPECT_THAT(board->transform().forward(), IsNear(Normalized(Vec3(10, 5, 10)), 1e-4f));
}

TEST_F(ShowcaseTest, ATapOnALineUpHeroAsksForItsVoiceUnlessItLandsOnTheUi) {
    // Lua counts from 1, so index 3 is the empty record, which has no configid to send.
    Do("ModelTools = {Get_heroData_ByTeamIndex = function(i) return ({{configid = '101'}, {configid = '102'}, {}})[i] "
       "end}");
    const Handle<Camera> homeCamera = Make<Camera>("HomeCameraRoot");
    // Standing where the model camera stands, this camera sees the model at the same pixel, so
    // points computed with Over also fit the camera that ModelClick uses.
    homeCamera->transform().SetPosition(modelCamera->transform().position());
    const Handle<ModelClick> click = model->AddComponent<ModelClick>();
    const std::vector<MobaMessage>& voices = Listen(GameMessageType::PlayHomeVoice);
    RunFrames();
    // The component has found both cameras by itself. The taps below mean nothing without them, so
    // the test stops here if either is wrong.
    ASSERT_EQ(click->m_modelCamera, homeCamera);
    ASSERT_EQ(click->m_uiCamera, uiCamera);
    const Vec2 onModel = Over(model->transform().position());
    const auto tap = [&](Vec2 point) {
        Input::InjectPointerDown(point);
        RunFrames();
        Input::InjectPointerUp(point);
        RunFrames(2);
    };

    // The second argument is the team index that the script looks up: 2 gives the record with id
    // 102.
    click->SetInfo(7, 2);
    tap(onModel);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices.back().Param(), Value("102"));
    tap(Over(model->transform().position() + Vec3(5, 0, 0)));
    EXPECT_EQ(voices.size(), 1u) << "a tap beside the model";

    click->SetInfo(7, 3);
    tap(onModel);
    ASSERT_EQ(voices.size(), 2u) << "a record without an id still asks";
    EXPECT_TRUE(voices.back().Param().isNull());

    // A button in front of the UI camera, under the same point of the screen.
    const Ray ui = uiCamera->ScreenRay(onModel);
    const Handle<BoxCollider> button = Make<BoxCollider>("Button");
    button->transform().SetPosition(ui.origin + ui.direction * 5.0f);
    // Index 1 has a proper id, so a missing message can only come from the button and not from the
    // record.
    click->SetInfo(7, 1);
    tap(onModel);
    EXPECT_EQ(voices.size(), 2u) << "the UI took the tap";

    // Objects of those names without a camera leave none.
    DestroyImmediate(homeCamera);
    DestroyImmediate(uiCamera);
    // Both fields first get a live camera, so that finding them empty afterwards proves that
    // InitModel overwrote them.
    click->m_modelCamera = click->m_uiCamera = modelCamera;
    click->InitModel(model);
    EXPECT_FALSE(click->m_modelCamera);
    EXPECT_FALSE(click->m_uiCamera);
}

// ---- Entrances and the creation camera

class ShowcaseHeroTest : public ShowcaseTest {
protected:
    // The effect templates are registered before a test starts an entrance or a victory, since
    // those make their effects from them. The half second lets the hero settle after it has
    // spawned.
    ShowcaseHeroTest() {
        for (const char* effect : {"nanzhujue_appear", "nvzhujue_appear", "nanzhujue_win", "nvzhujue_win"}) {
            AddTemplate(effect);
        }
        hero = SpawnHero("knight", {0, 0, 0});
        Advance(0.5f);
    }
    Handle<AnimatorDriver> driver() const { return hero->mAnimatorDriver; }
    // An effect becomes a child of the hero, so this count tells whether one was reused or made a
    // second time.
    int ChildrenOfHero() const { return hero->transform().childCount(); }

    UnitHandle hero;
};

TEST_F(ShowcaseHeroTest, AnEntranceShowsItsEffectOnceAndNotOverAnotherAnimation) {
    const Handle<ModelAppear> appear = hero->object().AddComponent<ModelAppear>();
    const int before = ChildrenOfHero();
    // True asks for the nanzhujue effect and false for the nvzhujue one; the other field stays
    // empty.
    appear->PlayActionAndEffect(true);
    RunFrames(3);
    EXPECT_TRUE(driver()->IsInAppear());
    ASSERT_TRUE(appear->effect_nanzhujue_appear);
    EXPECT_EQ(appear->effect_nanzhujue_appear->transform().parent(), hero->transform());
    EXPECT_FALSE(appear->effect_nvzhujue_appear);
    Advance(1.5f);
    EXPECT_FALSE(driver()->IsInAppear()) << "the stop routine ends it";

    appear->PlayActionAndEffect(true);
    RunFrames(3);
    EXPECT_TRUE(driver()->IsInAppear());
    EXPECT_EQ(ChildrenOfHero(), before + 1) << "the effect is reused";
    Advance(1.5f);

    driver()->Victory(true);
    Advance(0.5f);
    // The refusal below is only meaningful while the victory is really playing, so this is
    // asserted first.
    ASSERT_TRUE(driver()->IsInVictory());
    appear->PlayActionAndEffect(false);
    RunFrames(3);
    EXPECT_FALSE(driver()->IsInAppear());
    // The refused entrance does not even make its effect, although this one has not been made
    // before.
    EXPECT_FALSE(appear->effect_nvzhujue_appear);
}

// Puts a camera on a rig at the hero's feet. The touch turns the rig and a tween on it springs it
// back, so these tests read the yaw of the rig, not that of the hero.
class CameraRotateTest : public ShowcaseHeroTest {
protected:
    CameraRotateTest() {
        Make<CameraRoot>("CameraRoot");
        rig = SceneObject::Create("CreationRig")->transform();
        tween = rig->object().AddComponent<RotationTween>();
        tween->duration = 0.3f;
        // The tween starts disabled, so it moves the rig only once a release sets it going. Tests
        // also read its enabled flag to see whether the spring is running.
        tween->SetEnabled(false);
        creationCamera = Make<Camera>("CreationCamera", rig);
        creationCamera->transform().SetLocalPosition({0, 1, -6});
        Do("CameraRoot = {}");
        // The script table is replaced first and then filled, because GetCamera reads the camera
        // from it, here for kind 9.
        Util::SetVariable("CameraRoot", "creation", creationCamera);
        Do("function CameraRoot.GetCamera(kind) if kind == 9 then return CameraRoot.creation end end");
        hero->object().SetName("nanzhujue");
        rotate = hero->object().AddComponent<CameraRotate>();
        RunFrames();
    }
    // The point lies on the axis the rig turns about, so it keeps its place on the screen however
    // far the rig has swung.
    Vec2 OnHero() const { return creationCamera->WorldToScreen({0, 1, 0}); }
    // Read in the range 0 to 360, so a swing of -20 degrees shows as 340.
    float yaw() const { return rig->localEulerAngles().y; }
    void Press(Vec2 point) {
        Input::InjectPointerDown(point);
        RunFrames();
    }
    // Moves relative to the current pointer in equal steps, one a frame: -200 in 4 steps is 50
    // pixels to the left each time. Only x changes.
    void MoveBy(float dx, int steps) {
        Vec2 point = Input::pointerPosition();
        for (int i = 0; i < steps; ++i) {
            point.x += dx / static_cast<float>(steps);
            Input::InjectPointerMove(point);
            RunFrames();
        }
    }
    void Release() {
        Input::InjectPointerUp(Input::pointerPosition());
        RunFrames();
    }
    void Tap() {
        Press(OnHero());
        Release();
    }
    // Runs the entrance and waits for it to end, since touches do not count before that. Tests
    // that swing or tap call this first.
    void Enter() {
        rotate->StartRoutine(rotate->PlayAppear(0));
        Advance(1.5f);
    }

    Handle<Transform> rig;
    Handle<RotationTween> tween;
    Handle<Camera> creationCamera;
    Handle<CameraRotate> rotate;
};

TEST_F(CameraRotateTest, TheRigSwingsOnlyAfterTheEntranceAndSpringsBackToTheSideItWasLeftOn) {
    ASSERT_EQ(rotate->m_rotateObj, &rig->object());
    // The same drag that turns the rig further down must do nothing here, where the entrance has
    // not been played.
    Press(OnHero());
    MoveBy(-200, 4);
    Release();
    EXPECT_EQ(yaw(), 0) << "before the entrance has ended";

    Enter();
    ASSERT_TRUE(rotate->canCheckTouch);
    ASSERT_TRUE(rotate->effect_nanzhujue_appear) << "a model named with \"nan\" gets the male effects";
    // Travel turns the rig by 0.2 degrees a pixel, so 200 pixels ask for 40. The held and resting
    // angles are yaw values, where 340 stands for -20 and 350 for -10.
    struct Case {
        float dx;
        float heldAt;
        float restsAt;
    };
    // 40 degrees asked either way, held at 20; a drag that ends right of its start rests at -10, else at 20.
    for (const Case& c : {Case{-200, 20, 20}, Case{200, 340, 350}}) {
        rig->SetLocalEulerAngles(kZero);
        Press(OnHero());
        EXPECT_EQ(yaw(), 0) << "the first frame of a press turns nothing";
        MoveBy(c.dx, 4);
        EXPECT_NEAR(yaw(), c.heldAt, 0.01f) << c.dx;
        Release();
        // A second is well beyond the tween's 0.3, so the spring has come to rest when the angle
        // is read.
        Advance(1);
        EXPECT_NEAR(yaw(), c.restsAt, 0.01f) << c.dx;
    }
    // A drag that comes back to where it began did not end right of it.
    rig->SetLocalEulerAngles(kZero);
    Press(OnHero());
    // Out and back leaves a net travel of 0, which counts as not right of the start, so the rig
    // rests at 20 and not at 350.
    MoveBy(200, 4);
    MoveBy(-200, 4);
    Release();
    Advance(1);
    EXPECT_NEAR(yaw(), 20, 0.01f);

    // A press stops the spring at once.
    Press(OnHero());
    MoveBy(-200, 4);
    Release();
    // Two frames leave the spring of 0.3 seconds still under way, so the press really interrupts
    // it.
    RunFrames(2);
    Press(OnHero());
    EXPECT_FALSE(tween->enabled());
    const float held = yaw();
    RunFrames(3);
    EXPECT_EQ(yaw(), held);
    Release();
}

TEST_F(CameraRotateTest, TapsAlternateVictoryWithItsEffectAndRest) {
    Enter();
    Tap();
    RunFrames(3);
    EXPECT_TRUE(driver()->IsInVictory());
    ASSERT_TRUE(rotate->effect_nanzhujue_win);
    EXPECT_FALSE(rotate->effect_nvzhujue_win);
    EXPECT_EQ(yaw(), 0) << "a tap turns nothing";

    // This tap falls into the running victory: it neither starts the rest nor leaves the press
    // pending.
    Tap();
    RunFrames(3);
    EXPECT_TRUE(driver()->IsInVictory()) << "a tap during the victory plays nothing";
    EXPECT_FALSE(driver()->IsInRest());
    EXPECT_FALSE(rotate->m_press);

    Advance(1.5f);
    // The flag alternates the two: cleared after the victory, it makes the next tap a rest, and
    // set after the rest, it makes the one after that a victory.
    EXPECT_FALSE(rotate->isWin);
    Tap();
    RunFrames(8);
    EXPECT_TRUE(driver()->IsInRest());
    // Counted after the first victory has made its effect, so an unchanged number later means that
    // the effect was used again.
    const int children = ChildrenOfHero();
    Advance(1.5f);
    EXPECT_TRUE(rotate->isWin);

    Tap();
    RunFrames(8);
    EXPECT_TRUE(driver()->IsInVictory());
    EXPECT_EQ(ChildrenOfHero(), children) << "the win effect is restarted, not made again";
}

TEST_F(CameraRotateTest, AMoveInTheFrameOfTheReleaseStillTurnsAndMakesItNoTap) {
    Enter();
    Press(OnHero());
    // The pointer goes up 50 pixels to the left without a move before it. At 0.2 degrees a pixel,
    // this last bit of travel must still turn the rig by 10.
    Input::InjectPointerUp(OnHero() - Vec2(50, 0));
    RunFrames();
    EXPECT_NEAR(yaw(), 10, 0.01f);
    EXPECT_FALSE(rotate->m_press);
    RunFrames(3);
    EXPECT_FALSE(driver()->IsInVictory()) << "the pointer moved, so the release springs back";
    EXPECT_TRUE(tween->enabled());
}

TEST_F(CameraRotateTest, AModelWithoutNanInItsNameGetsTheFemaleEffects) {
    // The component was added while the hero had its earlier name, so the choice of effects has to
    // follow the name at the time of the entrance.
    hero->object().SetName("heroine");
    Enter();
    EXPECT_TRUE(rotate->effect_nvzhujue_appear);
    EXPECT_FALSE(rotate->effect_nanzhujue_appear);
    Tap();
    RunFrames(3);
    EXPECT_TRUE(rotate->effect_nvzhujue_win);
    EXPECT_FALSE(rotate->effect_nanzhujue_win);
}

// ---- Focus

TEST_F(ShowcaseTest, TheFocusLooksBetweenRoleAndTargetByHowFarApartTheyStandOnScreen) {
    const Handle<Camera> eye = Make<Camera>("FocusCamera");
    const UnitHandle role = SpawnHero("knight", kZero);
    const UnitHandle target = SpawnMonster("wolf", kZero);
    // The distance on the screen decides first: 0.3 of the width looks at the middle and 1.2 at
    // the role. At 0.8 it depends on who faces whom, and a dead target leaves the camera with the
    // role even when near.
    struct Case {
        const char* name;
        float share;  // of the screen's width
        float ahead;  // of the role, which faces +z
        float targetYaw;
        bool alive;
        enum { Middle, Role, Target } towards;
    };
    const Case cases[] = {
        {"near", 0.3f, 3, 90, true, Case::Middle},
        {"far", 1.2f, 3, 90, true, Case::Role},
        {"between, facing away", 0.8f, 3, 90, true, Case::Target},
        {"between, facing the role", 0.8f, 3, 270, true, Case::Middle},
        {"between, behind the role", 0.8f, -3, 90, true, Case::Role},
        {"dead", 0.3f, 3, 90, false, Case::Role},
    };
    for (const Case& c : cases) {
        // Every check moves the camera, so each case puts it back. The scale computed next holds
        // only for this pose.
        eye->transform().SetPosition({0, 10, -10});
        eye->transform().LookAt(kZero);
        // Screen x is linear in world x along a line across the view.
        const float pixelsPerUnit = eye->WorldToScreen({1, 0, c.ahead}).x - eye->WorldToScreen({0, 0, c.ahead}).x;
        const Vec3 there(c.share * static_cast<float>(Screen::width()) / pixelsPerUnit, 0, c.ahead);
        target->transform().SetPosition(there);
        target->transform().SetEulerAngles({0, c.targetYaw, 0});
        target->SetLive(c.alive);

        const Vec3 before = eye->transform().position();
        RunFrames();
        CamFocus::Inst().Check(eye, role->transform(), target->transform(), target.get(), 4);
        const Vec3 moved = eye->transform().position() - before;
        // The camera looks at the origin, so the ground point under its centre is there.
        const Vec3 goal = c.towards == Case::Middle ? there * 0.5f
                          : c.towards == Case::Role ? role->transform().forward() * 2.5f
                                                    : there + target->transform().forward() * 2.5f;
        // Compares directions and not distances, as one check need not bring the camera all the
        // way. A dot product above 0.999 allows about 2.6 degrees of error.
        EXPECT_GT(glm::dot(Normalized(moved), Normalized(Flat(goal))), 0.999f) << c.name;
        EXPECT_EQ(moved.y, 0) << c.name;
    }
}

}  // namespace
}  // namespace vuror

/*
 * Checks the battle camera in running battles: how it follows, freezes, changes hero, marks a
 * goal, answers touches, shakes and keeps to its limits. The fixture builds a camera rig and map
 * points from JSON and installs itself as the battle's presenter, so what the battle asks of its
 * camera is passed on to that rig. Tests act through messages, injected input or direct changes to
 * fields, run frames, and then read the rig's nodes and state. Many let the camera settle for four
 * seconds first, because the way to its resting place would blur the comparison. A second fixture
 * adds walls and an eye point to check that obstacles fade, and a last test needs no battle at
 * all.
 */
#include "battle/BattlePresenter.h"
#include "battle/MapPoints.h"
#include "battle/support/BattleTest.h"
#include "camera/CameraRoot.h"
#include "camera/CameraTransparent.h"
#include "camera/CameraTypes.h"
#include "camera/battle/BattleCameraMgr.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/ui/UiObjects.h"
#include "scripting/Util.h"
#include "unit/Entity.h"
#include "unit/PlayerControlMgr.h"

namespace vuror {
namespace {

using testing::IsEmpty;

/// The battle camera's chain under a parent at the origin, and map points whose camera point 1 stands 10 above and 10
/// behind the own spawn point 1 at the origin.
constexpr std::string_view kRig = R"({"children": [
  {"name": "Rig", "components": [{"class": "BattleCameraMgr", "mcameraRoot": {"object": "Rig/Root"},
    "mzoomNode": {"object": "Rig/Root/Zoom"}, "mshakeNode": {"object": "Rig/Root/Zoom/Shake"},
    "mcamera": {"object": "Rig/Root/Zoom/Shake/Camera"}}],
   "children": [{"name": "Root", "children": [{"name": "Zoom", "children": [{"name": "Shake", "children": [
     {"name": "Camera", "tag": "MainCamera", "components": [{"class": "Camera", "fieldOfView": 60}]}]}]}]}]},
  {"name": "Points", "components": [{"class": "MapPoints", "cameraPointsList": [{"object": "Points/Camera/1"}],
    "lmSpawnPointsList": [{"object": "Points/Own/1"}, {"object": "Points/Own/2"}],
    "blSpawnPointsList": [{"object": "Points/Enemy/1"}]}],
   "children": [
    {"name": "Camera", "children": [{"name": "1", "position": [0, 10, -10], "rotation": [45, 0, 0]}]},
    {"name": "Own", "children": [{"name": "1"}, {"name": "2", "position": [4, 0, 0]}]},
    {"name": "Enemy", "children": [{"name": "1", "position": [0, 0, 35], "rotation": [0, 180, 0]}]}]}
]})";

// The fixture is itself the presenter. It uninstalls itself in its destructor, which runs before
// that of BattleTest, so the game is ended there with no presenter left pointing at a
// half-destroyed object.
class BattleCameraTest : public BattleTest, protected BattlePresenter {
protected:
    BattleCameraTest() {
        RegisterCameraTypes(types());
        RegisterBattleCameraTypes(types());
        Install(this);
        AddTemplate("boss_halo");
        Make<CameraRoot>("CameraRoot");
        uiCamera = Make<Camera>("UiCamera");
        uiCamera->cullingMask = Layers::Mask(UiObjects::kLayerName);
        uiCamera->clearMode = ClearMode::DepthOnly;
        uiCamera->depth = 1;
        // The table has to exist before the camera can be stored in it. Its GetCamera answers kind
        // 3 with the UI camera and anything else with nil.
        Do("CameraRoot = {}");
        Util::SetVariable("CameraRoot", "ui", uiCamera);
        Do("function CameraRoot.GetCamera(kind) if kind == 3 then return CameraRoot.ui end end");
        // The field's own points give way to these.
        DestroyImmediate(Scene::FindFirst<MapPoints>()->object());
        Instantiate(TemplateFrom(kRig));
        // Read after the rig is instantiated, since a new controller makes itself the instance.
        // The fixture keeps this handle even if a test creates another controller.
        camera = BattleCameraMgr::Instance();
        root = camera->mcameraRoot;
        // Own points 1 and 2 lie at x = 0 and x = 4, and the wolf's enemy point at z = 35, so the
        // enemy starts well away from the hero the camera looks at.
        SetScene("", {"camera_pos = 1, hero_1 = '1,2', monster_2 = {{{'wolf', 2, 1}}}"});
    }
    ~BattleCameraTest() override { Install(nullptr); }

    void FollowHero(UnitHandle hero, bool immediately) override { camera->SetRoleObj(hero, immediately); }
    void InitCamera(const std::string& sceneId) override { camera->InitCamera(sceneId); }
    Handle<Transform> BattleCamera() override { return camera->BattleCamera()->transform(); }
    // Connects the battle's touch handling to the camera: a handler added here hears the camera's
    // touch-up events until the same handler is passed again with listening off.
    void SetTouchUpListening(Delegate<void(Vec3)> handler, bool listening) override {
        if (listening) {
            camera->OnTouchUp.Add(handler);
        } else {
            camera->OnTouchUp.Remove(handler);
        }
    }

    static UnitHandle player() { return PlayerControlMgr::Instance().GetPlayer(); }

    Handle<BattleCameraMgr> camera;
    Handle<Transform> root;
    Handle<Camera> uiCamera;
};

// The camera point stands at (0, 10, -10) from the hero at the origin, and the root comes to rest
// 0.3 higher and 2.7 further forward. The field of view ends at 40 in place of the rig's 60, and
// the camera node itself stays at zero because the root carries the movement.
TEST_F(BattleCameraTest, TheRootSettlesAheadOfTheStandingHero) {
    StartBattle();
    ASSERT_TRUE(player());
    Advance(4);
    EXPECT_THAT(root->position(), IsAt(0, 10.3f, -7.3f, 0.01f));
    EXPECT_EQ(camera->BattleCamera()->fieldOfView, 40);
    EXPECT_THAT(camera->BattleCamera()->transform().localPosition(), IsAt(0, 0, 0));
}

TEST_F(BattleCameraTest, AWalkingHeroIsFollowedOnlyOnceItHasLeftTheCircle) {
    StartBattle();
    Advance(4);
    const Vec3 settled = root->position();
    // Setting a position announces nothing, so the start of the walk is sent by hand.
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Move_Start, player()->unique_id);
    RunFrames();
    // The distance counts from where the camera settled, not from the last frame: the hero moves
    // by at most 0.5 at a time, yet the camera stays put up to 1.45 in total and sets off at 1.6.
    for (float x : {0.5f, 1.0f, 1.45f}) {
        player()->transform().SetPosition({x, 0, 0});
        RunFrames();
        EXPECT_THAT(root->position(), IsNear(settled, 1e-4f)) << "at " << x;
    }
    player()->transform().SetPosition({1.6f, 0, 0});
    RunFrames(2);
    EXPECT_GT(root->position().x, settled.x);
}

TEST_F(BattleCameraTest, TheBossSequenceFreezesTheCameraUntilItEnds) {
    StartBattle();
    Advance(4);
    const Vec3 settled = root->position();
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_BossCameraStart);
    RunFrames();
    // The hero jumps by 6 while the camera is frozen. Nothing may move during the sequence, and
    // afterwards the root must catch up to x = 6 with its usual height and distance.
    player()->transform().SetPosition({6, 0, 0});
    Advance(1);
    EXPECT_THAT(root->position(), IsNear(settled, 1e-4f));
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_BossCameraEnd);
    Advance(2);
    EXPECT_THAT(root->position(), IsAt(6, 10.3f, -7.3f, 0.01f));
}

// Before each message the flag is set to the opposite of what is expected, so every message has to
// change it by itself and cannot profit from the one before.
TEST_F(BattleCameraTest, TheStopAndEndMessagesFreezeItAndThePlayAndResumeMessagesFreeIt) {
    StartBattle();
    using Battle = BattleMessageType;
    for (int stop :
         {Battle::Battle_Action_BossCameraStart, Battle::Battle_Control_GameStop, Battle::Battle_Control_GameExit,
          Battle::Battle_Control_GameOver, Battle::Battle_Finish_Level_Start}) {
        camera->stopUpdate = false;
        BattleMessageManager::SendMsg(stop);
        RunFrames();
        EXPECT_TRUE(camera->stopUpdate) << stop;
    }
    for (int resume :
         {Battle::Battle_Action_BossCameraEnd, Battle::Battle_Control_GamePlay, Battle::Battle_Control_GameResume}) {
        camera->stopUpdate = true;
        BattleMessageManager::SendMsg(resume);
        RunFrames();
        EXPECT_FALSE(camera->stopUpdate) << resume;
    }
    camera->stopUpdate = true;
    // A placement without a scene id must free the camera as well, or a freeze from an earlier
    // battle would last into the next.
    camera->InitCamera("");
    EXPECT_FALSE(camera->stopUpdate) << "a new placement";
}

// Move messages carry the id of the unit that moves, and every unit sends them. The camera has to
// compare it with its own hero, or a mate's walk would end the waiting mode.
TEST_F(BattleCameraTest, MovesOfOtherUnitsLeaveTheOffsetModeAlone) {
    StartBattle();
    Advance(4);
    const UnitHandle mate = SpawnHero("knight", {4, 0, 0});
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Move_Start, mate->unique_id);
    RunFrames();
    EXPECT_EQ(camera->mcameraOffset, BattleCameraMgr::eCameraOffset::Wait);
}

TEST_F(BattleCameraTest, TheHaloFollowsThePlayersGoalAndComesBackAfterADeath) {
    StartBattle();
    const UnitHandle wolf = SpawnMonster("wolf", {3, 0, 3});
    const UnitHandle other = SpawnMonster("wolf", {-3, 0, 3});
    // The goal message carries the unit itself, unlike the target message in a later test, which
    // carries the unit's id.
    const auto goal = [this](UnitHandle unit) {
        BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_TheGoal, unit);
        RunFrames();
    };
    goal(wolf);
    ASSERT_TRUE(camera->targetHalo);
    const Handle<SceneObject> halo = camera->targetHalo;
    EXPECT_TRUE(halo->activeSelf());
    EXPECT_EQ(halo->transform().parent(), wolf->transform());
    EXPECT_THAT(halo->transform().localPosition(), IsAt(0, 0.1f, 0));

    // The halo is hidden, not destroyed, when its unit dies. The goal sent next names the same
    // unit, so the camera must not skip a goal merely because it is unchanged.
    wolf->SetLive(false);
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Death, wolf->unique_id);
    RunFrames();
    EXPECT_FALSE(halo->activeSelf());
    // The same unit again, as a unit that is brought back keeps its id.
    goal(wolf);
    EXPECT_TRUE(halo->activeSelf());

    // The halo is a child of the wolf and goes with it. The next goal therefore needs a new one,
    // which is why the checks below read camera->targetHalo and not the local handle.
    DestroyImmediate(wolf->object());
    goal(other);
    ASSERT_TRUE(camera->targetHalo);
    EXPECT_TRUE(camera->targetHalo->activeSelf());
    EXPECT_EQ(camera->targetHalo->transform().parent(), other->transform());
}

// The highest queue index among the living comes first. Index 5 is dead and 1 is lower than 3, so
// the hero with 3 takes over. Without the dead one, a choice that ignores death would pass too.
TEST_F(BattleCameraTest, ThePlayersDeathHandsTheCameraToTheHeroFirstInTheQueue) {
    StartBattle();
    const UnitHandle first = player();
    const UnitHandle low = SpawnHero("knight", {-4, 0, 0}, {.queueIndex = 1});
    const UnitHandle high = SpawnHero("knight", {8, 0, 0}, {.queueIndex = 5});
    high->SetLive(false);
    const UnitHandle middle = SpawnHero("knight", {6, 0, 0}, {.queueIndex = 3});
    RunFrames();
    first->SetLive(false);
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Death, first->unique_id);
    RunFrames(2);
    EXPECT_EQ(player(), middle);
    EXPECT_EQ(camera->mroleObj, middle->transform());
    EXPECT_NE(player(), low);
}

// Two things must hold together: the player is already dead, and the dying mate stood in the
// centre. The three calls to mateDies fail the first condition, then the second, then neither.
TEST_F(BattleCameraTest, AMatesDeathHandsTheCameraOnOnlyWhenItLedTheTeamAfterThePlayerFell) {
    StartBattle();
    const UnitHandle first = player();
    const UnitHandle mate = SpawnHero("knight", {4, 0, 0}, {.queueIndex = 1});
    const UnitHandle next = SpawnHero("knight", {6, 0, 0}, {.queueIndex = 2});
    RunFrames();
    const auto mateDies = [&](HeroCombatType pos) {
        mate->pos = pos;
        EntityMessageManager::SendMsg(EntityMessageType::Entity_Death, mate->unique_id);
        RunFrames();
    };
    mateDies(HeroCombatType::Center);
    EXPECT_EQ(player(), first) << "the player still lives";
    // The player is marked dead without a death message, so the camera is not handed on by that
    // death and the mate's message is what gets tested.
    first->SetLive(false);
    mateDies(HeroCombatType::Combat_LongDistanceFS);
    EXPECT_EQ(player(), first) << "the mate was not in the centre";
    // The mate is only reported dead and still counts as living, yet the next hero wins, with
    // queue index 2 against 1.
    mateDies(HeroCombatType::Center);
    EXPECT_EQ(player(), next);
}

// With a width of 100 the share reads as a number: attack kind 2 gives 18, kinds 1 and 3 give 9.
// The tag comes before the kind, so "Home" with kind 2 gives 0. The order of the cases matters:
// the last one expects 0 only because "Home" left 0 behind; straight after a 9 it would have to be
// 9.
TEST_F(BattleCameraTest, TheKeepAsideOffsetIsAShareOfTheScreenWidthByKindOfAttack) {
    StartBattle();
    const UnitHandle hero = player();
    struct Case {
        std::string tag;
        int atkType;
        float offset;
    };
    // Any other kind keeps the offset it had.
    for (const Case& c : {Case{"Player", 2, 18}, Case{"Player", 1, 9}, Case{"Player", 3, 9}, Case{"Home", 2, 0},
                          Case{"Player", 0, 0}}) {
        SCOPED_TRACE(c.tag + " " + std::to_string(c.atkType));
        camera->mfScreenWidth = 100;
        hero->SetTag(c.tag);
        hero->atk_type = c.atkType;
        camera->RecalcParams(hero);
        EXPECT_FLOAT_EQ(camera->mfHeroBestOffset, c.offset);
    }
}

TEST_F(BattleCameraTest, TheLockCountAndTheFirstRoleFollowTheirOwnRules) {
    StartBattle();
    const UnitHandle mate = SpawnHero("knight", {4, 0, 0});
    // An unlock without a lock takes the count to -1 and leaves the camera unlocked. The debt is
    // not carried over: the next lock takes hold at once, and its unlock ends at 0, not at -1.
    camera->UnLock();
    EXPECT_EQ(camera->mnLockCount, -1);
    EXPECT_FALSE(camera->isLock());
    camera->Lock();
    EXPECT_TRUE(camera->isLock());
    camera->SetRoleObj(mate, false);
    EXPECT_NE(camera->mroleObj, mate->transform()) << "a locked camera keeps its hero";
    camera->UnLock();
    EXPECT_FALSE(camera->isLock());
    EXPECT_EQ(camera->mnLockCount, 0);

    camera->Lock();
    camera->Lock();
    // A locked camera keeps its hero, so the flag is cleared by hand to let the new role through.
    // The count must then be 0 although two locks were never undone.
    camera->mbLock = false;
    camera->SetRoleObj(mate, false);
    EXPECT_EQ(camera->mnLockCount, 0) << "every role after the first resets the count";
}

TEST_F(BattleCameraTest, ADeadTargetDoesNotBreakTheFollow) {
    StartBattle();
    const UnitHandle wolf = SpawnMonster("wolf", {3, 0, 3});
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_SetTarget, wolf->unique_id);
    // An id that matches no unit and a text in place of an id both have to leave the wolf as the
    // target.
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_SetTarget, 9999);
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_SetTarget, "x");
    RunFrames();
    EXPECT_EQ(camera->mtargetUnit, wolf);
    // The target's object goes away while the camera still refers to it. The following second must
    // pass without trouble and end with the focus on the main hero.
    DestroyImmediate(wolf->object());
    Advance(1);
    EXPECT_EQ(camera->mcameraAction, BattleCameraMgr::eCameraAction::FocusMainHero);
}

TEST_F(BattleCameraTest, ACentringPutsTheRootOnTheHeroAtOnceAndHoldsForItsKeepTime) {
    StartBattle();
    Advance(4);
    // Nothing in a battle clears the first-focus flag; with it cleared, each new hero is centred.
    camera->misFirstFocusRole = false;
    const UnitHandle mate = SpawnHero("knight", {10, 0, 0});
    camera->SetRoleObj(mate, true);
    RunFrames(2);
    EXPECT_NEAR(root->position().x, 10, 0.5f);
    EXPECT_TRUE(camera->mtaskKeepCenter.Running());
    // Two frames and 0.8 s are still inside the second for which the hero is held; another 0.4 s
    // brings it to more than 1.2 s, past the end.
    Advance(0.8f);
    EXPECT_TRUE(camera->mtaskKeepCenter.Running()) << "it keeps the hero centred for a second";
    Advance(0.4f);
    EXPECT_FALSE(camera->mtaskKeepCenter.Running());

    camera->SetRoleObj(player(), false);
    RunFrames();
    ASSERT_TRUE(camera->mtaskKeepCenter.Running());
    // The lock also empties the camera's own handle. The copy taken before it is the only way to
    // see that the task was really stopped and not just forgotten.
    const Task centring = camera->mtaskKeepCenter;
    camera->Lock();
    EXPECT_FALSE(centring.Running()) << "a lock stops it";
    EXPECT_FALSE(camera->mtaskKeepCenter);
    camera->UnLock();
}

TEST_F(BattleCameraTest, ATouchThatBeginsOnTheUiStopsTheSlideAndLocksTheDragUntilEveryFingerIsLifted) {
    StartBattle();
    const Handle<BoxCollider> button = Make<BoxCollider>("Button");
    // The button has to be on the UI layer and have a collider in front of the UI camera for a
    // touch to find it. A point 200 pixels to the side misses it.
    button->object().SetLayer(Layers::Find(UiObjects::kLayerName));
    button->transform().SetPosition(uiCamera->transform().position() + uiCamera->transform().forward() * 5.0f);
    const Vec2 onButton = uiCamera->WorldToScreen(button->transform().position());
    const Vec2 beside = onButton + Vec2(200, 0);

    Input::InjectPointerDown(beside);
    RunFrames();
    EXPECT_FALSE(camera->mbTouchLock) << "a touch beside the UI";
    Input::InjectPointerUp(beside);
    RunFrames();

    // Both values are set to what the touch must undo, so the checks below cannot pass by default.
    camera->mmove.mmoveDirection = {1, 0, 0};
    camera->mbIsFirstTouch = false;
    Input::InjectPointerDown(onButton);
    RunFrames();
    EXPECT_TRUE(camera->mbTouchLock);
    EXPECT_TRUE(camera->mbIsFirstTouch);
    EXPECT_EQ(camera->mmove.mmoveDirection, kZero) << "the slide stops at once";
    // The second finger goes down before the first is lifted, so at no moment is the screen free.
    // It rests beside the button, which shows that any finger keeps the lock, not just the one
    // that caused it.
    Input::InjectPointerDown(beside, 1);
    Input::InjectPointerUp(onButton);
    RunFrames(2);
    EXPECT_TRUE(camera->mbTouchLock) << "one finger is still down";
    Input::InjectPointerUp(beside, 1);
    RunFrames();
    EXPECT_TRUE(camera->mbTouchLock) << "the lifted finger is still reported in its last frame";
    RunFrames();
    EXPECT_FALSE(camera->mbTouchLock);
}

// The newer controller replaces the older as the instance. When the older is destroyed later, it
// must see that it is no longer the current one, or it would clear the instance its successor is
// using.
TEST_F(BattleCameraTest, OnlyTheCurrentControllersDestructionClearsTheInstance) {
    const Handle<BattleCameraMgr> second = Make<BattleCameraMgr>("SecondRig");
    EXPECT_EQ(BattleCameraMgr::Instance(), second);
    DestroyImmediate(&camera->object());
    EXPECT_EQ(BattleCameraMgr::Instance(), second);
    DestroyImmediate(&second->object());
    EXPECT_FALSE(BattleCameraMgr::Instance());
}

// ---- Obstacles

class ObstacleTest : public BattleCameraTest {
protected:
    // The eye is an object of its own, apart from the battle camera, so the tests can set its
    // distance to a wall exactly. It starts 20 behind the hero at the origin.
    ObstacleTest() {
        fading = Make<CameraTransparent>("Fading");
        fading->isActive = true;
        fading->cameraPoint = SceneObject::Create("Eye")->transform();
        fading->cameraPoint->SetPosition({0, 1, -20});
    }
    // Each wall gets its own material, so fading one cannot change another. Layer and collider are
    // what the search for obstacles can find it by; the box is 4 wide and high, enough to cover
    // the line to the hero.
    Handle<SceneObject> Obstacle(Vec3 position) {
        const auto material = MakeAsset<Material>("wall", Shader::Find(ShaderNames::kUnlitTransparent));
        material->SetColor("_Color", {0.2f, 0.4f, 0.6f, 1});
        const Handle<MeshRenderer> wall = MeshRenderer::Create("Wall", Shape::Cube, material);
        wall->object().SetLayer(Layers::Find("TransparentObstacle"));
        wall->object().AddComponent<BoxCollider>()->SetSize({4, 4, 0.5f});
        wall->transform().SetPosition(position);
        return wall->object();
    }
    static float AlphaOf(Handle<SceneObject> wall) {
        return wall->GetComponent<Renderer>()->material()->GetColor("_Color").a;
    }

    Handle<CameraTransparent> fading;
};

TEST_F(ObstacleTest, AnObstacleHidingTheHeroIsHalfSeenUntilItIsPassed) {
    StartBattle();
    const Handle<SceneObject> wall = Obstacle({0, 1, -10});
    RunFrames();
    EXPECT_EQ(AlphaOf(wall), 0.5f);
    // Only the alpha may change; the colour of the wall has to survive the fading.
    EXPECT_EQ(wall->GetComponent<Renderer>()->material()->GetColor("_Color").r, 0.2f);
    // The eye moves to z = -5, past the wall at z = -10, which then no longer stands between eye
    // and hero.
    fading->cameraPoint->SetPosition({0, 1, -5});
    RunFrames();
    EXPECT_EQ(AlphaOf(wall), 1);
    EXPECT_FALSE(fading->last_obj);
}

TEST_F(ObstacleTest, OnlyAnObstacleWithinAHundredOfTheEyeIsFaded) {
    StartBattle();
    fading->cameraPoint->SetPosition({0, 1, -200});
    // The limit is inclusive, and it is measured to the wall's position, not to the point the ray
    // hits: the box is 0.5 thick, so the front of the second wall is only 99.76 away, yet it stays
    // opaque.
    for (const auto& [distance, alpha] : {std::pair{100.0f, 0.5f}, {100.01f, 1.0f}}) {
        const Handle<SceneObject> wall = Obstacle({0, 1, -200 + distance});
        RunFrames();
        EXPECT_EQ(AlphaOf(wall), alpha) << distance;
        // The wall is removed, and a frame run without it, so that the next distance starts with
        // nothing faded.
        DestroyImmediate(wall);
        RunFrames();
    }
}

TEST_F(ObstacleTest, TheFadedObstacleIsRestoredWhicheverTheRayMeetsNext) {
    StartBattle();
    fading->cameraPoint->SetPosition({0, 1, -200});
    const auto aside = [](Handle<SceneObject> wall) { wall->transform().SetPosition({50, 1, 0}); };
    const Handle<SceneObject> a = Obstacle({0, 1, -105});
    RunFrames();
    ASSERT_EQ(AlphaOf(a), 0.5f);

    // From the eye at z = -200, the first wall is 95 away and this one 90, so the ray now meets
    // this one first while the other still stands behind it.
    const Handle<SceneObject> b = Obstacle({0, 1, -110});
    RunFrames();
    EXPECT_EQ(AlphaOf(a), 1) << "a nearer obstacle takes the place of the faded one";
    EXPECT_EQ(AlphaOf(b), 0.5f);
    aside(b);
    RunFrames();
    EXPECT_EQ(AlphaOf(b), 1);
    EXPECT_EQ(AlphaOf(a), 0.5f);

    // The next obstacle stands 105 from the eye: too far to fade, and it must not leave the first faded for good.
    const Handle<SceneObject> c = Obstacle({0, 1, -95});
    // With the first wall gone the ray meets the far one in the same frame. There is no frame
    // without a hit, so restoring the old wall must not depend on the ray finding nothing.
    aside(a);
    RunFrames();
    EXPECT_EQ(AlphaOf(a), 1);
    EXPECT_EQ(AlphaOf(c), 1);
    EXPECT_FALSE(fading->last_obj);
}

}  // namespace
}  // namespace vuror

namespace vuror {
namespace {

TEST_F(BattleCameraTest, AGroundTapNearAnEnemySelectsItThroughTheBattleCamera) {
    // The touch control asks the scripts for the control state, so the test supplies a table that
    // answers 0.
    Do("PrefsSettings = {GetControlState = function() return 0 end}");
    StartBattle();
    Advance(4);
    const UnitHandle wolf = SpawnMonster("wolf", {3, 0, 4});
    // Listening begins after the battle has settled and the wolf is there, so the lists hold only
    // what the tap causes.
    const auto& targets = Listen(BattleMessageType::Battle_Action_SetTarget);
    const auto& walks = Listen(EntityMessageType::Entity_Control_Move_Start);
    // The tap lands on the ground 2.5 beside the wolf. That is near enough to select it, and no
    // walk may start as well.
    const Vec2 point = camera->BattleCamera()->WorldToScreen({0.5f, 0, 4});
    Input::InjectPointerDown(point);
    RunFrames();
    Input::InjectPointerUp(point);
    RunFrames(2);
    // The list must have an element before front() is read, so the test stops here if it is empty.
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(targets.front().Param(), Value(wolf->unique_id));
    EXPECT_THAT(walks, IsEmpty());
    EXPECT_FALSE(camera->OnTouchUp.empty()) << "the hero's touch control listens to the camera";
}

}  // namespace
}  // namespace vuror

namespace vuror {
namespace {

// The four keys are 0.25 apart and begin and end at 0. Between them the node swings to -0.25 and
// then back to 0.125, half as far and the other way.
TEST_F(BattleCameraTest, AShakeSwingsTheShakeNodeAlongADampedCurveAndComesToRest) {
    StartBattle();
    BattleCameraMgr::Shake(1, 4, 1, 0.5f);
    const std::vector<CurveKey>& keys = camera->manimationCurveForShake.keys();
    ASSERT_EQ(keys.size(), 4u);
    const std::pair<float, float> expected[] = {{0, 0}, {0.25f, -0.25f}, {0.5f, 0.125f}, {0.75f, 0}};
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_FLOAT_EQ(keys[i].time, expected[i].first);
        EXPECT_FLOAT_EQ(keys[i].value, expected[i].second);
    }
    // Eight frames at 30 a second are about 0.27 s, close to the first peak at 0.25 s, where the
    // shift is easy to see. The second that follows goes past the last key at 0.75 s.
    RunFrames(8);
    EXPECT_NE(camera->mshakeNode->localPosition().z, 0);
    Advance(1);
    EXPECT_THAT(camera->mshakeNode->localPosition(), IsAt(0, 0, 0));

    BattleCameraMgr::Shake(1, 0, 1, 0.5f);
    RunFrames(5);
    EXPECT_THAT(camera->mshakeNode->localPosition(), IsAt(0, 0, 0)) << "no keys, no shake";
}

TEST_F(BattleCameraTest, AFreeCameraSpringsBackJustInsideItsLimits) {
    // The parameters must be in the scene before the battle starts, as the camera takes them up
    // when it is placed.
    Instantiate(TemplateFrom(R"({"name": "Start", "tag": "SpawnPoint", "components": [
        {"class": "CameraParams", "isFree": true, "cameraFov": 30, "rangeX": [5, 2]}]})"));
    StartBattle();
    EXPECT_TRUE(camera->misCameraFree);
    EXPECT_EQ(camera->BattleCamera()->fieldOfView, 30);
    const float maxX = camera->mfMaxX;
    // The camera springs to a point 0.1 inside the limit, so from 3 outside it has 3.1 to go. At 5
    // / 30 = 1/6 per frame, the first step is about 0.517 and leaves x about 2.483 beyond the
    // maximum.
    root->SetLocalPosition({maxX + 3, 10, camera->mfMinZ - 3});
    RunFrames();
    // A sixth of the way each frame at 30 frames a second and a spring speed of 5, on both axes at once.
    EXPECT_NEAR(root->localPosition().x, maxX + 3 - (3.1f / 6), 1e-3f);
    EXPECT_NEAR(root->localPosition().z, camera->mfMinZ - 3 + (3.1f / 6), 1e-3f);
    Advance(5);
    // The spring stops as soon as the camera is inside, so it rests somewhere between the limit
    // and the point 0.1 within it.
    EXPECT_GT(root->localPosition().x, maxX - 0.1f);
    EXPECT_LE(root->localPosition().x, maxX) << "it rests once it is inside";

    root->SetLocalPosition({maxX + 3, 10, 0});
    Input::InjectPointerDown({10, 10});
    RunFrames(3);
    EXPECT_EQ(root->localPosition().x, maxX + 3) << "not while the pointer is held";
    Input::InjectPointerUp({10, 10});
    RunFrames();
}

// The lower bound is applied first and the upper last: 9 stays 9 against 5 and then becomes 2. The
// other order would give 5, and std::clamp is undefined for such a range. On z, -4 is raised to -1
// in the usual way, and the height is not touched.
TEST(SimpleConfinerTest, AnInvertedRangeLetsTheHighestWin) {
    SimpleConfiner confiner;
    confiner.rangeX = {5, 2};
    confiner.rangeZ = {-1, 1};
    const auto object = SceneObject::Create("Eye");
    object->transform().SetPosition({9, 3, -4});
    confiner.ConfineCamera(object->transform());
    EXPECT_EQ(object->transform().position(), Vec3(2, 3, -1));
    DestroyImmediate(object);
}

}  // namespace
}  // namespace vuror

/*
 * Drives the player's touch and joystick control from injected pointers and messages, and reads
 * the outcome from the messages the game sends. World points are turned into screen points through
 * the main camera, so a tap aims at a place on the field. Walk requests are recorded from the
 * start of each test; other messages are recorded from the call to Listen, which therefore has to
 * come before the action under test.
 */
#include "LooksTest.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/InputCamera.h"
#include "unit/PlayerControlMgr.h"

namespace vuror {
namespace {

using testing::IsEmpty;

class ScreenControllerTest : public LooksTest {
protected:
    // The members below are initialised before this body runs, so the camera already exists here.
    // GetControlState reads the global each time it is called, so a test can switch the preference
    // later with a plain assignment.
    ScreenControllerTest() {
        Do("Preference = 0; PrefsSettings = {GetControlState = function() return Preference end}");
        camera->object().SetTag(std::string(Camera::kMainTag));
        camera->transform().SetPosition({0, 15, -18});
        camera->transform().LookAt(kZero);
        battleCamera = camera->transform();
    }
    Vec2 Over(Vec3 world) const { return camera->WorldToScreen(world); }
    // The frame between down and up lets the press be seen on its own before the release. The two
    // frames after it give the resulting orders time to go out.
    void Touch(Vec2 from, Vec2 to) {
        Input::InjectPointerDown(from);
        RunFrames();
        Input::InjectPointerUp(to);
        RunFrames(2);
    }
    void Tap(Vec3 world) { Touch(Over(world), Over(world)); }
    static UnitHandle selected() { return PlayerControlMgr::Instance().selectedTarget(); }

    const UnitHandle hero = SpawnHero("knight", {-5, 0, 0}, {.tag = "Player"});
    const Handle<Camera> camera = Make<Camera>();
    const std::vector<MobaMessage>& walks = Listen(EntityMessageType::Entity_Control_Move_Start);
};

// The wolf stands at x = 5. A tap at 2.5 is 2.5 away and selects it; one at 1.5 is 3.5 away and
// walks, so the limit lies between the two.
TEST_F(ScreenControllerTest, ATapNearAnEnemySelectsItAndOneFurtherOffWalks) {
    const UnitHandle wolf = SpawnMonster("wolf", {5, 0, 0});
    Tap({2.5f, 0, 0});
    EXPECT_EQ(selected(), wolf);
    EXPECT_THAT(walks, IsEmpty());

    const auto& releases = Listen(BattleMessageType::Battle_Action_MoveTarget_Cancel);
    Tap({1.5f, 0, 0});
    ASSERT_FALSE(walks.empty());
    EXPECT_THAT(Scene::Find("mouseclick(Clone)")->transform().position(), IsAt(1.5f, 0.1f, 0, 0.02f));
    // The AI is shut out while the player's order runs and gets control back when the walk is
    // done. By then the hero has come from x = -5 to beyond -1.
    EXPECT_FALSE(hero->CanAIControl());
    ASSERT_TRUE(RunUntil([&] { return !releases.empty(); }));
    EXPECT_GT(hero->position().x, -1);
    EXPECT_TRUE(hero->CanAIControl());
}

// The first tap is 5 from the wolf and on open ground, where it would otherwise walk; here it does
// nothing. The second is 1 away and still selects.
TEST_F(ScreenControllerTest, WithTheJoystickPreferenceATapOnlySelects) {
    Do("Preference = 1");
    const UnitHandle wolf = SpawnMonster("wolf", {5, 0, 0});
    Tap({0, 0, 0});
    Tap({4, 0, 0});
    EXPECT_THAT(walks, IsEmpty());
    EXPECT_EQ(selected(), wolf);
}

// With the ground switched off a touch has no point on the field, so the first tap neither selects
// nor walks. The boss is still found when the touch lands on its body, hence the tap at its
// centre.
TEST_F(ScreenControllerTest, WithoutGroundUnderItATapFindsOnlyABoss) {
    SpawnMonster("wolf", kZero);
    const UnitHandle boss = SpawnMonster("wolf", {8, 0, 0}, {.tag = "Boss"});
    Scene::Find("Ground")->SetActive(false);
    Tap({-8, 0, 0});
    EXPECT_FALSE(selected());
    EXPECT_THAT(walks, IsEmpty());
    Tap(boss->GetCenter());
    EXPECT_EQ(selected(), boss);
}

TEST_F(ScreenControllerTest, ATouchThatBeganOnAWidgetNeverWalks) {
    const auto uiCamera = Make<Camera>();
    uiCamera->object().AddComponent<InputCamera>();
    const auto button = Make<BoxCollider>();
    button->object().SetLayer(Layers::Find("UI"));
    button->transform().SetPosition({0, 0, 20});
    // Pressed on the button, released over the field. The plain tap at the same spot afterwards
    // proves that the place can be walked to, so the first result is due to where the touch began.
    Touch(uiCamera->WorldToScreen({0, 0, 20}), Over({6, 0, 0}));
    EXPECT_THAT(walks, IsEmpty());
    Tap({6, 0, 0});
    EXPECT_FALSE(walks.empty());
}

// Positions are shares of the screen. (0.35, 0.35) is too far right and (0.25, 0.45) too high,
// while (0.25, 0.35) passes: the corner ends between 0.25 and 0.35 across and between 0.35 and
// 0.45 up.
TEST_F(ScreenControllerTest, OnlyTheLowerLeftCornerStartsTheJoystick) {
    const auto& downs = Listen(UIMessageType::UI_JoystickView_TouchDown);
    const Vec2 screen(Screen::width(), Screen::height());
    for (Vec2 share : {Vec2(0.35f, 0.35f), Vec2(0.25f, 0.45f)}) Touch(share * screen, share * screen);
    EXPECT_THAT(downs, IsEmpty());
    Touch(Vec2(0.25f, 0.35f) * screen, kZero);
    EXPECT_EQ(downs.size(), 2u) << "the controller is stepped twice a frame";
}

// The finger never moves, so only the time held counts: nothing after 3 frames, move messages but
// no walk by 10, and a walk by 15.
TEST_F(ScreenControllerTest, AHeldTouchReportsMovesAndThenAimsTheWalk) {
    const auto& moves = Listen(UIMessageType::UI_JoystickView_TouchMove);
    Input::InjectPointerDown(Over({6, 0, 0}));
    RunFrames(3);
    EXPECT_THAT(moves, IsEmpty());
    RunFrames(7);
    EXPECT_FALSE(moves.empty());
    EXPECT_THAT(walks, IsEmpty());
    RunFrames(5);
    EXPECT_FALSE(walks.empty());
}

// A push up the screen means along the camera's view, which is +x at yaw 90. The goal is 10 away
// whether the push is 3 or 1 long. From x = 38 that would be 48, so it is cut to 39. The diagonal
// push splits the 10 into 7.071 on each axis.
TEST_F(ScreenControllerTest, TheJoystickWalksInTheCamerasFrameAndShortOfTheEdge) {
    const auto goalOf = [&](Vec3 from, Vec3 push) {
        hero->transform().SetPosition(from);
        BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_Joystick_TouchMove, push);
        RunFrames(2);
        BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_Joystick_TouchUp);
        RunFrames(2);
        EXPECT_FALSE(hero->isMoving());
        // The newest walk message carries the goal of this push; earlier ones belong to previous
        // calls.
        return walks.at(walks.size() - 1).Param().vector3();
    };
    battleCamera->SetEulerAngles({0, 90, 0});
    EXPECT_THAT(goalOf(kZero, {0, 3, 0}), IsAt(10, 0, 0));
    EXPECT_THAT(goalOf({38, 0, 0}, {0, 3, 0}), IsAt(39, 0, 0));

    // A camera that looks down on the field: a push up the screen walks the whole reach along the ground, and a
    // diagonal one keeps its angle.
    battleCamera->SetEulerAngles({38, 0, 0});
    EXPECT_THAT(goalOf(kZero, {0, 1, 0}), IsAt(0, 0, 10));
    EXPECT_THAT(goalOf(kZero, {-1, 1, 0}), IsAt(-7.071f, 0, 7.071f, 0.01f));
}

TEST_F(ScreenControllerTest, TheTeamFollowsUntilEveryHeroHasStopped) {
    const UnitHandle mate = SpawnHero("knight", {-8, 0, 0});
    const UnitHandle wolf = SpawnMonster("wolf", {30, 0, 0});
    RunFrames(2);
    const auto& follows = Listen(EntityMessageType::Entity_Control_Follow_Start);
    const auto& releases = Listen(EntityMessageType::Entity_Control_Follow_End);
    const auto stop = [&](UnitHandle unit) {
        EntityMessageManager::SendMsg(EntityMessageType::Entity_Move_End, unit->unique_id);
        RunFrames(3);
    };
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_MoveTarget, kZero);
    // The hero's second stop must not count for the mate, nor may the monster's stop count at all.
    // The team is released only once the mate has stopped too.
    for (UnitHandle unit : {hero, hero, wolf}) stop(unit);
    ASSERT_EQ(follows.size(), 1u);
    EXPECT_EQ(follows[0].UnitID(), mate->unique_id);
    EXPECT_THAT(releases, IsEmpty());
    stop(mate);
    EXPECT_EQ(releases.size(), 1u);
}

TEST_F(ScreenControllerTest, AnAutomaticBattleUnsubscribesAndNeverTakesTouches) {
    // Raising the event directly shows that the hero is subscribed; otherwise the silence further
    // down would prove nothing.
    cameraTouchUp(Vec3(Over({6, 0, 0}), 0));
    RunFrames(2);
    EXPECT_EQ(walks.size(), 1u);

    battleInfo().isOnlyAuto = true;
    const auto& ups = Listen(UIMessageType::UI_JoystickView_TouchUp);
    // The flag is set first, and the hero is then taken through stop, init and start again so that
    // it decides anew whether to listen.
    hero->OnStop();
    hero->OnInit();
    hero->OnStart();
    cameraTouchUp(kZero);
    Tap(kZero);
    EXPECT_THAT(ups, IsEmpty());
}

}  // namespace
}  // namespace vuror

/*
 * Checks a battle's life from start through play, pause and cut scene to the ways of leaving it
 * and starting the next. The tests steer by messages sent through Send, whose two frames let a
 * requested state be entered, and judge by what was heard, by unit ids and by recorded script
 * calls. Listeners are registered before the battle begins, because they hear only what arrives
 * after that. Several tests start a second battle to show that nothing of the first is left
 * behind.
 */
#include "battle/FlowTest.h"
#include "core/message/MessageManager.h"
#include "core/message/MobaMessageManager.h"
#include "core/trigger/VTimer.h"
#include "platform/os/KeyValueStore.h"

namespace vuror {
namespace {

using GameManagerTest = FlowTest;

TEST_F(GameManagerTest, FirstBattleAnnouncesItselfInOrderAndWaitsAtTheGate) {
    // With this off the battle is still in state 1 after two seconds, so the test can send the
    // opening messages itself.
    startsPlay = false;
    SetScene("", {"monster_2 = {{{'wolf', 2, 1}, {'wolf', 2, 2}}}"});
    const auto& heard = Trace({30077, 30002, 30016, 30004, 30006, 30007, 30017});
    BeginBattle("", kThreeKnights);
    Advance(2);
    EXPECT_THAT(heard, ElementsAre(30077, 30002, 30016, 30004, 30006, 30007, 30017));
    // Each side counts its own ids in steps of three, the own side from 3 and the enemy from 4.
    // Three heroes therefore get 3, 6 and 9, and the two wolves 4 and 7.
    EXPECT_THAT(IdsOf(Heroes()), ElementsAre(3, 6, 9));
    EXPECT_THAT(IdsOf(Enemies()), ElementsAre(4, 7));
    EXPECT_THAT(ScriptCalls("OpenView"), SizeIs(8));

    const auto state = [this] { return Eval("SF.CGameManager.GetGameState()").text(); };
    Send(UIMessageType::UI_BlackPageStart);
    Send(UIMessageType::UI_BlackPageEnd);
    Send(UIMessageType::UI_BlackPageEnd);
    // The gate looks at the parameter: nothing, the number 1, a word and "1.8" leave the state at
    // 1, and the text "2" moves it on.
    for (const Value& other : {Value(), Value(1), Value("two"), Value("1.8")})
        Send(UIMessageType::UI_Dialog_End, other);
    EXPECT_EQ(state(), "1");
    Send(UIMessageType::UI_Dialog_End, "2");
    EXPECT_EQ(state(), "2");
    Send(Msg::Battle_Control_GamePlay);
    EXPECT_EQ(state(), "3");
    // The end of a black page that comes during play must not set the state back.
    Send(UIMessageType::UI_BlackPageEnd);
    EXPECT_EQ(state(), "3");
}

TEST_F(GameManagerTest, PlayingTimeStandsStillInPausesAndCutScenesAndRestartsWithPlay) {
    StartEmptyBattle();
    const auto& resumes = Listen(Msg::Battle_GameResume);
    Advance(1);
    Send(Msg::Battle_Control_GamePause);
    // A copy is needed, because the static counter goes on changing and is compared with this
    // value after the cut scene.
    const float atPause = GameManager::TotalPlayingSeconds;
    EXPECT_NEAR(atPause, 1, 0.15);
    EXPECT_EQ(Time::scale(), 0);

    Send(Msg::Battle_Control_GameResume);
    Send(Msg::Battle_Control_GameCutSceneStart);
    // This second passes inside the cut scene, where the battle counts as playing but not as
    // running, so the total must still be near the value at the pause.
    Advance(1);
    EXPECT_TRUE(GameManager::isPlaying() && !GameManager::isRun());
    Send(Msg::Battle_Control_GameCutSceneEnd);
    EXPECT_NEAR(GameManager::TotalPlayingSeconds, atPause, 0.15);
    // One resume was requested and one is heard, so the end of the cut scene is not announced as a
    // resume.
    EXPECT_THAT(resumes, SizeIs(1));

    Send(Msg::Battle_Control_GamePlay);
    EXPECT_LT(GameManager::TotalPlayingSeconds, 0.1);
}

TEST_F(GameManagerTest, ExitForgetsTheLineUpAtOnceAndTearsDownInTheThirdFrameAfter) {
    StartBattle();
    // The state is set directly instead of through Send, whose two frames would blur the count:
    // the line-up is gone after frame one, the battle still stands after frame three and is torn
    // down in frame four.
    GameManager::SetGameState(GameState::Game_Exit);
    RunFrames();
    EXPECT_FALSE(battleInfo().selfHeros);
    RunFrames(2);
    EXPECT_FALSE(GameManager::Instance()->IsNotInBattle());
    EXPECT_THAT(ScriptCalls("BackScene"), IsEmpty());
    RunFrames();
    EXPECT_TRUE(GameManager::Instance()->IsNotInBattle());
    EXPECT_THAT(ScriptCalls("BackScene"), SizeIs(1));
}

TEST_F(GameManagerTest, LeavingWhilePausedLetsTimeRunAgainAndNeverAnnouncesTheFight) {
    int fights = 0;
    MessageManager::addMsgLs(typeid(StartFightMsg), [&fights](const GameMessage&) { ++fights; });
    StartEmptyBattle();
    Send(Msg::Battle_Control_GamePause);
    Send(Msg::Battle_Control_GameExit);
    // Three seconds are more than the two after which a battle in play announces its fight, so a
    // count of zero means that leaving cancelled the announcement.
    Advance(3);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(fights, 0);

    StartEmptyBattle();
    Advance(1.9f);
    EXPECT_EQ(fights, 0);
    Advance(0.2f);
    EXPECT_EQ(fights, 1) << "two seconds into play";
}

// One way of leaving a battle, with the script calls it must cause. An empty sceneCall expects
// neither BackScene nor ReloadScene.
struct WayOut {
    /// 0 for the immediate exit.
    int message;
    int closedViews;
    std::string sceneCall;
};

// The bool chooses the moment of leaving: true during the preload, false once the battle has
// started and a hero has died.
class LeavingTest : public FlowTest, public testing::WithParamInterface<std::tuple<WayOut, bool>> {};

TEST_P(LeavingTest, TheNextBattleSpawnsAndReportsOnce) {
    const auto& [way, duringPreload] = GetParam();
    const auto& starts = Listen(Msg::Battle_GameStart);
    // Taken before the battle begins, this is the count that must be reached again after leaving.
    // A higher one would mean that a unit or manager still listens.
    const int unitListeners = MobaMessageManager::CallbackCount(Msg::Battle_Action_SetTarget);
    BeginBattle("", kThreeKnights);
    // After three frames the start has not been announced yet, after sixty it has, which is why
    // starts is expected to hold 0 or 1.
    RunFrames(duringPreload ? 3 : 60);
    if (!duringPreload) {
        // The first battle has a loss on its account when it is left, and the result of the second
        // must not show it.
        Kill(Heroes().back());
        Advance(kDeathSeconds);
    }

    way.message != 0 ? Send(way.message) : Do("SF.CGameManager.GameExit_Immediately()");
    Advance(1);
    EXPECT_EQ(Eval("SF.CGameManager.IsInBattle()"), Value(false));
    EXPECT_THAT(starts, SizeIs(duringPreload ? 0 : 1));
    EXPECT_THAT(Scene::FindAll<Entity>(), IsEmpty());
    EXPECT_EQ(MobaMessageManager::CallbackCount(Msg::Battle_Action_SetTarget), unitListeners);
    EXPECT_THAT(ScriptCalls("CloseView"), SizeIs(way.closedViews));
    // The comparison gives true or false, which serves as the expected size 1 or 0.
    EXPECT_THAT(ScriptCalls("BackScene"), SizeIs(way.sceneCall == "BackScene"));
    EXPECT_THAT(ScriptCalls("ReloadScene"), SizeIs(way.sceneCall == "ReloadScene"));

    const auto& waves = Listen(Msg::Battle_Spawn_OneWaveSpawned);
    StartBattle();
    // Ids run on from battle to battle. Three heroes used up 3, 6 and 9, so the next is 12,
    // whereas a battle left during its preload used none and the next hero is 3.
    EXPECT_THAT(IdsOf(Heroes()), ElementsAre(duringPreload ? 3 : 12));
    Kill(Enemies());
    Advance(5);
    // A listener surviving from the first battle would report the wave or the result a second
    // time.
    EXPECT_THAT(waves, SizeIs(1));
    EXPECT_THAT(ScriptCalls("EndBattle"), ElementsAre("EndBattle(true,3)"));
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTest,
                         testing::Combine(testing::Values(WayOut{Msg::Battle_Control_GameExit, 8, "BackScene"},
                                                          WayOut{Msg::Battle_Control_GameRestart, 0, "ReloadScene"},
                                                          WayOut{0, 0, ""}),
                                          testing::Bool()));

TEST_F(GameManagerTest, StartingTwiceListensOnce) {
    const auto& prepared = Listen(Msg::Battle_Control_GamePrepare);
    BeginBattle();
    RunFrames(2);
    // This starts the battle again while the first start is still under way, without leaving in
    // between.
    StartBattle();
    EXPECT_THAT(prepared, SizeIs(1));
    EXPECT_THAT(ScriptCalls("OpenView(HeroView)"), SizeIs(1));
    EXPECT_THAT(Heroes(), SizeIs(1));
}

TEST_F(GameManagerTest, EachBattleHasATeamOfItsOwn) {
    StartBattle("", "selfHeros = Team('knight', 'knight')");
    // The team is the heroes without their leader: of 3 and 6 it holds 6. The next battle hands
    // out 9, 12 and 15, so a 6 in its team would come from the old one.
    EXPECT_THAT(IdsOf(*map().GetTeam()), ElementsAre(6));
    Send(Msg::Battle_Control_GameRestart);
    StartBattle("", kThreeKnights);
    EXPECT_THAT(IdsOf(*map().GetTeam()), ElementsAre(12, 15));
}

TEST_F(GameManagerTest, WithoutItsObjectNoBattleStartsOrEnds) {
    Destroy(GameManager::Instance()->object());
    RunFrames();
    GameManager::StartGame();
    GameManager::EndGame();
    EXPECT_EQ(TakeError(" ====>> StartGame Error : no Instance !!"), 1);
    EXPECT_EQ(TakeError(" ====>> EndGame Error : no Instance !!"), 1);
    EXPECT_TRUE(GameManager::isGameNone());
}

TEST_F(GameManagerTest, BattleDestroyedInTheMiddleStopsItsClock) {
    StartEmptyBattle();
    Advance(2);
    EXPECT_GT(VTimer::Instance().CurTime(), 0);
    // One routine fewer than this after the destruction shows that the battle's clock has ended
    // instead of running on without its object.
    const size_t running = Behaviour::runningRoutineCount();
    Destroy(GameManager::Instance()->object());
    Advance(3);
    EXPECT_EQ(VTimer::Instance().CurTime(), 0);
    EXPECT_EQ(Behaviour::runningRoutineCount(), running - 1);
}

TEST_F(GameManagerTest, AutoBattleIsStoredForTheRoleAndAnnouncedWithPlay) {
    const auto& announced = Listen(Msg::Battle_Action_AUTO);
    Do("SF.CGameManager.SetGameAuto(true)");
    EXPECT_EQ(KeyValueStore::GetInt("GameAuto7"), 1);
    StartEmptyBattle();
    RunFrames();
    EXPECT_THAT(announced, SizeIs(1));

    // The value stored above is still 1, but without a role the getter answers false.
    Do("Role = nil");
    EXPECT_FALSE(GameManager::m_GameAuto());
}

TEST_F(GameManagerTest, CombatIsAnnouncedOnceForTheOwnSideAndStepBackFreezes) {
    const UnitHandle hero = SpawnHero();
    const UnitHandle wolf = SpawnMonster("wolf", {20, 0, 0});
    const auto& heard = Trace({Msg::Battle_Action_CombatStart, Msg::Battle_Action_CombatEnd});
    const auto tell = [this](int id, UnitHandle unit) {
        EntityMessageManager::SendMsg(id, unit->unique_id);
        RunFrames(2);
    };
    // Neither of these may be announced: the wolf is not of the own side, and the hero ends a
    // combat that it never started.
    tell(EntityMessageType::Entity_CombatStart, wolf);
    tell(EntityMessageType::Entity_CombatEnd, hero);
    EXPECT_THAT(heard, IsEmpty());
    tell(EntityMessageType::Entity_CombatStart, hero);
    tell(EntityMessageType::Entity_CombatStart, hero);
    tell(EntityMessageType::Entity_CombatEnd, hero);
    EXPECT_THAT(heard, ElementsAre(Msg::Battle_Action_CombatStart, Msg::Battle_Action_CombatEnd));

    tell(EntityMessageType::Entity_Combat_StepBackStart, wolf);
    EXPECT_FALSE(wolf->CanMove());
    Advance(1.1f);
    EXPECT_TRUE(wolf->CanMove());
}

}  // namespace
}  // namespace vuror

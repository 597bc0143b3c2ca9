// Each kind of battle, from its description to the result that the scripts are told.

#include "battle/FlowTest.h"
#include "core/time/ServerTime.h"
#include "unit/PlayerControlMgr.h"

namespace vuror {
namespace {

// The outer list holds waves and the inner ones their monsters: two wolves first, then a single
// one.
constexpr std::string_view kTwoWaves = "monster_2 = {{{'wolf', 2, 1}, {'wolf', 2, 2}}, {{'wolf', 2, 1}}}";
// The second field is 1 where ordinary monsters have 2, and the wolf that comes of it is a boss.
constexpr std::string_view kBossRound = "monster_2 = {{{'wolf', 1, 1}}}";
constexpr std::string_view kDuelScene = "spawn_type = {0, 1}, victory_conditions = 2";
constexpr std::string_view kTwoAgainstTwo =
    "selfHeros = Team('knight', 'knight'), enemyHeros = Enemies('knight', 'knight')";

class BattleKindsTest : public FlowTest {
protected:
    // Half a second is the interval of the outcome checks, so the deaths can be acted on before
    // the test goes on.
    void KillAndWait(const UnitList& units) {
        Kill(units);
        Advance(0.5f);
    }

    /// The next result, forgetting it.
    std::string NextResult() {
        // An empty string means that no result came within the limit. Clearing Calls keeps the
        // next reading from finding this one again.
        const std::string result = RunToResult(10);
        Do("Calls = {}");
        return result;
    }
};

TEST_F(BattleKindsTest, MonsterWavesComeOneAfterTheOther) {
    SetScene("", {kTwoWaves});
    const auto& spawned = Listen(Msg::Battle_Spawn_OneWaveSpawned);
    const auto& killed = Listen(Msg::Battle_Action_OneWaveKilled);
    const auto& finish = Trace({30038, 30014, 30063, 30003, 30040});
    StartBattle();
    Advance(4);
    KillAndWait(Enemies());
    Advance(1);
    // With a second wave to come, killing the first must not set off any of the finishing
    // messages.
    EXPECT_THAT(finish, IsEmpty());
    KillAndWait(Enemies());
    Advance(2);

    // Spawned waves are numbered from 0, killed waves from 1.
    EXPECT_THAT(ParamsOf(spawned), ElementsAre(R"({"count":2,"index":0})", R"({"count":1,"index":1})"));
    EXPECT_THAT(ParamsOf(killed), ElementsAre(1, 2));
    EXPECT_THAT(finish, ElementsAre(30038, 30014, 30063, 30003, 30040));
    EXPECT_THAT(ScriptCalls("EndBattle"), ElementsAre("EndBattle(true,3)"));
    EXPECT_TRUE(GameManager::isGameOver());
}

TEST_F(BattleKindsTest, EachLostHeroCostsAStarButOneIsAlwaysLeft) {
    // Three stars less one per lost hero: one lost leaves 2, two leave 1, and three would leave 0
    // but are raised to 1. The team has four knights so that one still stands in the last case.
    for (const auto& [lost, stars] : {std::pair(1, 2), {2, 1}, {3, 1}}) {
        StartBattle("", "selfHeros = Team('knight', 'knight', 'knight', 'knight')");
        const UnitList heroes = Heroes();
        Kill(UnitList(heroes.end() - lost, heroes.end()));
        Kill(Enemies());
        EXPECT_EQ(NextResult(), fmt::format("EndBattle(true,{})", stars));
        Send(Msg::Battle_Control_GameRestart);
    }
}

TEST_F(BattleKindsTest, EmptyWaveAndWaveKilledWhileItComesDoNotStallTheBattle) {
    // The first wave is empty and has to be passed over. The listener kills whatever has come at
    // each Battle_Spawn_One_Finished, so the wave of three is struck down before it is complete.
    SetScene("", {"monster_2 = {{}, {{'wolf', 2, 1}, {'wolf', 2, 2}, {'wolf', 2, 3}}, {{'wolf', 2, 1}}}"});
    MessageFacade::AddListener(Msg::Battle_Spawn_One_Finished, [](const MobaMessage&) { Kill(Enemies()); });
    StartBattle();
    EXPECT_EQ(NextResult(), "EndBattle(true,3)");
    // All three waves count, including the empty one.
    EXPECT_EQ(Eval("SF.CGameManager.GetCurrentWave()"), Value(3));
}

TEST_F(BattleKindsTest, AfterTheFirstCheckTheOutcomeIsCheckedEveryHalfSecond) {
    StartBattle();
    // The kill falls between two checks. Nothing is reported 0.3 seconds later, so a death alone
    // does not end the battle, and the next check has come by 0.6 seconds.
    Advance(3.1f);
    Kill(Enemies());
    Advance(0.3f);
    EXPECT_THAT(ScriptCalls("EndBattle"), IsEmpty());
    Advance(0.3f);
    EXPECT_THAT(ScriptCalls("EndBattle"), ElementsAre("EndBattle(true,3)"));
}

TEST_F(BattleKindsTest, BattleIsLostWithTheOwnSideOrWhenTimeIsUp) {
    StartBattle();
    Kill(Heroes());
    EXPECT_EQ(NextResult(), "EndBattle(false,)");
    Send(Msg::Battle_Control_GameRestart);

    StartBattle();
    Kill(Enemies());
    // Both conditions hold now, all enemies dead and the time used up. The time decides, so the
    // battle is lost.
    ServerTime::SetCombatTime(90);
    EXPECT_EQ(NextResult(), "EndBattle(false,)");
}

TEST_F(BattleKindsTest, TimedWavesComeUnkilledAndStopWithTheBattle) {
    SetScene("spawn_type = {1, 1}, monster_spawn_interval = 4",
             {"monster_2 = {{{'wolf', 2, 1}}, {{'wolf', 2, 2}}, {{'wolf', 2, 3}}}"});
    StartBattle();
    Advance(2);
    EXPECT_THAT(Enemies(), SizeIs(1));
    // Six seconds after the start the second wave is there although the first still lives: the
    // interval of 4 seconds brings it, not a kill.
    Advance(4);
    EXPECT_THAT(Enemies(), SizeIs(2));

    ServerTime::SetCombatTime(90);
    EXPECT_EQ(NextResult(), "EndBattle(false,)");
    // The third wave would be due within these ten seconds, so an unchanged count shows that the
    // end of the battle stops the spawning.
    Advance(10);
    EXPECT_THAT(Enemies(), SizeIs(2));
}

TEST_F(BattleKindsTest, BossEventsFireOnceEachAndALostFightReportsItsHp) {
    AddSkill("rage", "cd = 20, need_target = 0, target_type = 1, start_action_ids = '[]'");
    AddMonster("ogre", "skill_id = 'rage'");
    // The entries hold a kind, a share of the boss's health and a name. Kind 3 sends a dialog and
    // kind 2 casts a skill, while the malformed entry between them is skipped without spoiling the
    // others.
    SetScene("boss_spawn_type = '[{3#0.5#taunt},{broken},{2#0.2#rage}]'", {"monster_2 = {{{'ogre', 1, 1}}}"});
    Do("Boss.bosshp = 800");
    const auto& dialogs = Listen(Msg::Battle_Dialog_Wound);
    StartBattle("isBoss = true, isForcePassWithBossHp = true");
    const UnitHandle boss = Enemies().front();
    EXPECT_EQ(boss->hp(), 800);
    // SetHp takes off the health and Wound reports the hit, which is why the hit is still counted
    // on top of the lowered value.
    const auto wound = [&](float damage) {
        boss->SetHp(boss->hp() - damage);
        boss->Wound(map().GetPlayer(), -damage);
        Advance(1);
    };

    // The last hit counts twice: 650 after a hit of 150 stands for 500, which is not yet below half.
    wound(150);
    EXPECT_THAT(dialogs, IsEmpty());
    // 450 after a hit of 200 stands for 250: below half, so the taunt comes, but not below a
    // fifth, so the skill waits.
    wound(200);
    EXPECT_THAT(ParamsOf(dialogs), ElementsAre("taunt"));
    EXPECT_EQ(boss->GetCDTime("rage"), 0);
    // 300 after a hit of 150 stands for 150, below a fifth of 1000, so the skill is cast and its
    // cooldown runs. The taunt has already fired and is not repeated.
    wound(150);
    EXPECT_THAT(dialogs, SizeIs(1));
    EXPECT_GT(boss->GetCDTime("rage"), 0);
    // A new round's start arms the events again, so even a hit of 1 sets off the taunt.
    Send(Msg::Battle_Action_RoundStartSpawn);
    wound(1);
    EXPECT_THAT(ParamsOf(dialogs), ElementsAre("taunt", "taunt")) << "once more in the next round";

    Kill(Heroes());
    // 800 - 150 - 200 - 150 - 1 leaves 299. With isForcePassWithBossHp the lost fight is reported
    // as passed, with this health in place of the stars.
    EXPECT_EQ(NextResult(), "EndBattle(true,299)");
}

TEST_F(BattleKindsTest, EveryMinionAppearsAroundItsBoss) {
    SetScene("monster_spawn_delay = 0.1", {kBossRound});
    StartBattle();
    const UnitHandle boss = Enemies().front();
    // Six entries, of which the empty one yields nothing, so five minions join the boss and six
    // enemies stand in the end.
    const Value minions =
        Eval("{[0] = {{'wolf', 2, 1}, '', {'wolf', 2, 1}, {'wolf', 2, 1}, {'wolf', 2, 1}, {'wolf', 2, 1}}}");
    Send(Msg::Battle_Spawn_BossSpawnMonster, ToValue(MonsterForBossWave{boss, minions.table()}));
    // The minion already exists but stays inactive until its delay has passed.
    EXPECT_FALSE(Enemies().back()->object().activeSelf());

    Advance(1);
    const UnitList enemies = Enemies();
    ASSERT_THAT(enemies, SizeIs(6));
    for (UnitHandle minion : std::span(enemies).subspan(1)) {
        EXPECT_TRUE(minion->object().activeSelf());
        EXPECT_NEAR(Distance(minion->position(), boss->position()), 5, 1);
    }
}

TEST_F(BattleKindsTest, AnotherPlayersLineUpHoldsTheGateAndPlaysItselfForThisBattleOnly) {
    SetScene(std::string(kDuelScene) + ", hero2_location = '1,2,3'");
    const auto& order = Trace({Msg::Battle_Spawn_Fight_Enemies_Finished, Msg::Battle_GamePrepare});
    StartBattle("isPVP = true, isOnlyAuto = true", "enemyHeros = Enemies('knight', 'knight', 'knight', 'knight')");
    EXPECT_THAT(order, ElementsAre(Msg::Battle_Spawn_Fight_Enemies_Finished, Msg::Battle_GamePrepare));
    // Four knights are described, but hero2_location names three places, so three come.
    ASSERT_THAT(Enemies(), SizeIs(3));
    EXPECT_EQ(Enemies().back()->playerType, PlayerType::Remote);
    EXPECT_TRUE(GameManager::m_GameAuto() && map().GetPlayer()->LockInputState());

    Kill(Enemies());
    EXPECT_EQ(NextResult(), "EndBattle(true,3)");
    Send(Msg::Battle_Control_GameExit);
    // The battle switched the auto mode on for itself, so the exit has to switch it back.
    EXPECT_FALSE(GameManager::m_GameAuto());
}

TEST_F(BattleKindsTest, LeavingBeforeTheEnemyIsReadyKeepsTheAutoSetting) {
    SetScene(kDuelScene);
    // The player's own setting is on here, so an exit that simply switched auto off would be
    // caught.
    GameManager::SetGameAuto(true);
    const auto& started = Listen(Msg::Battle_Spawn_Start);
    BeginBattle("isPVP = true", kTwoAgainstTwo);
    RunUntil([&] { return !started.empty(); });
    Send(Msg::Battle_Control_GameExit);
    EXPECT_TRUE(GameManager::m_GameAuto());
}

TEST_F(BattleKindsTest, LostFightReportsTheEnemysHpAndNotItsTwins) {
    SetScene(kDuelScene);
    // Enemies built with Team share the identities of the own heroes. A lookup by hero alone could
    // report the own side's dead instead.
    StartBattle("isPVP = true, isForcePassWithHpPercent = true", "enemyHeros = Team('knight', 'knight')");
    Enemies().front()->SetHp(500);
    Enemies().back()->SetHp(1000.0f / 3);
    Kill(Heroes());
    // A fraction has the seven digits of a single-precision number.
    EXPECT_EQ(NextResult(), "EndBattle(false,0.5|0.3333333)");
}

TEST_F(BattleKindsTest, PlayersDeathLosesEvenThoughAMateHasTakenOver) {
    SetScene("spawn_type = {0, 1}, victory_conditions = 3");
    StartBattle("isPVP = true", kTwoAgainstTwo);
    Kill(Heroes().front());
    // Control passes to a living knight, yet the loss is tied to the hero who was the player at
    // first.
    PlayerControlMgr::Instance().ChangePlayer(Heroes().back());
    EXPECT_EQ(NextResult(), "EndBattle(false,)");
}

TEST_F(BattleKindsTest, BothSidesFallenAtOnceWinADuelButLoseWhenThePlayerMustLive) {
    // Condition 2 looks at the enemies and counts two lost heroes, leaving one star. Condition 3
    // needs the player alive and so fails.
    for (const auto& [condition, result] : {std::pair(2, "EndBattle(true,1)"), {3, "EndBattle(false,)"}}) {
        SetScene(fmt::format("spawn_type = {{0, 1}}, victory_conditions = {}", condition));
        StartBattle("isPVP = true", kTwoAgainstTwo);
        Kill(Heroes());
        Kill(Enemies());
        EXPECT_EQ(NextResult(), result) << "condition " << condition;
        Send(Msg::Battle_Control_GameRestart);
    }
}

TEST_F(BattleKindsTest, AGuardBattleIsWonAtTheFirstCheckSinceNoHomeIsEverBuilt) {
    SetScene("spawn_type = {2, 1}, victory_conditions = 1", {kTwoWaves});
    StartBattle();
    Advance(2.5f);
    EXPECT_FALSE(GameManager::isGameOver());
    // Not one enemy has been killed, yet the battle is won with full stars.
    EXPECT_EQ(NextResult(), "EndBattle(true,3)");
    EXPECT_FALSE(MapManager::Instance().GetHome(TeamType::BL));
}

TEST_F(BattleKindsTest, RobotIsFoughtAsOneWave) {
    Do("IsRobot = true");
    SetScene("spawn_type = {0, 1}", {kTwoWaves});
    StartBattle("isPVP = true");
    // The scene describes two waves, but only the first one's two wolves come, and killing them
    // wins.
    ASSERT_THAT(Enemies(), SizeIs(2));
    EXPECT_TRUE(Enemies().front()->isMonster());
    Kill(Enemies());
    EXPECT_EQ(NextResult(), "EndBattle(true,3)");
}

TEST_F(BattleKindsTest, RoundsReviveTheFallenAndReloadTheSceneAfterEachGroup) {
    constexpr std::string_view kInfo = "isMultiRound = true, isRecoverRoundEnd = true, roundCount = 2";
    // One entry per round: the first keeps the default single enemy, the second has two waves and
    // the third the boss. With roundCount = 2, the first two rounds form a group.
    SetScene("spawn_type = {2, 2}", {"", kTwoWaves, kBossRound, ""});
    StartBattle(kInfo, kThreeKnights);
    EXPECT_THAT(Enemies(), IsEmpty());
    Send(Msg::Battle_Action_RoundStart);
    Advance(1.3f);
    // The enemy arrives between 1.3 and 2 seconds after the round's start message.
    EXPECT_THAT(Enemies(), IsEmpty());
    Advance(0.7f);
    ASSERT_THAT(Enemies(), SizeIs(1));
    KillAndWait(Enemies());
    EXPECT_EQ(NextResult(), "PassRound(true,0)");

    // One has long been parked, the other is still falling.
    const UnitList heroes = Heroes();
    Kill(heroes[1]);
    Advance(kDeathSeconds);
    Kill(heroes[2]);
    RunFrames();
    Send(Msg::Battle_Action_NextRound);
    Advance(2);
    // The very same units must be back, the parked one included. Their order may differ.
    EXPECT_THAT(Heroes(), testing::UnorderedElementsAreArray(heroes));
    EXPECT_TRUE(heroes[1]->isLive() && heroes[2]->isLive());
    KillAndWait(Enemies());
    KillAndWait(Enemies());
    EXPECT_EQ(NextResult(), "PassRound(true,1)");

    // The group of two rounds is over, so the scripts are asked to reload the scene instead of a
    // third round starting in place. The test then loads the field and starts round 2 itself.
    Send(Msg::Battle_Action_NextRound);
    RunFrames();
    EXPECT_THAT(ScriptCalls("ReloadScene"), SizeIs(1));
    LoadField();
    const auto& banners = Listen(UIMessageType::UI_Battle_Round);
    StartBattle(fmt::format("{}, roundIndex = 2, isShowRound = true", kInfo), kThreeKnights);
    Send(GameMessageType::LoadScene_End);
    Advance(2);
    EXPECT_THAT(ParamsOf(banners), ElementsAre(2));
    EXPECT_THAT(Enemies(), IsEmpty());
    Send(Msg::Battle_Action_RoundStartSpawn);
    ASSERT_THAT(Enemies(), SizeIs(1));
    EXPECT_TRUE(Enemies().front()->isBoss());
}

TEST_F(BattleKindsTest, RoundIsNotPassedWhileItsEnemyHeroesAreOnTheirWay) {
    SetScene(kDuelScene, {"", ""});
    StartBattle("isPVP = true, isMultiRound = true", kTwoAgainstTwo);
    Kill(Enemies());
    EXPECT_EQ(NextResult(), "PassRound(true,0)");
    BattleMessageManager::SendMsg(Msg::Battle_Action_RoundStartSpawn);
    RunFrames();
    ASSERT_THAT(Enemies(), IsEmpty());
    // No enemy stands yet, so the victory check alone would already pass the round. The result has
    // to wait for the heroes on their way.
    EXPECT_TRUE(GameManager::GetSpawner()->CheckVictory());
    EXPECT_EQ(NextResult(), "");
}

TEST_F(BattleKindsTest, OneByOneSendsInTheNextHeroWithItsCarriedHp) {
    AddHero("squire");
    SetScene(kDuelScene);
    StartBattle("isPVP = true, isMultiRound = true, isOneByOne = true",
                "selfHeros = Team('knight', 'squire', 'knight'), enemyHeros = Enemies('squire'),"
                "extra = {heroHps = {[12] = 456}}");
    ASSERT_THAT(Heroes(), SizeIs(1));
    Kill(Heroes());
    // Hero 11 has fallen and is reported with 0 health. The 2 matches the heroes not yet fallen.
    EXPECT_EQ(NextResult(), "PassRound(false,2,11|0)");

    Send(Msg::Battle_Action_NextHero);
    ASSERT_THAT(Heroes(), SizeIs(1));
    EXPECT_TRUE(Heroes().front()->isPlayer());
    Kill(Enemies());
    // Hero 12 entered with the 456 from heroHps and was not hit, so it is reported unchanged,
    // ahead of the earlier hero 11.
    EXPECT_EQ(NextResult(), "PassRound(true,2,12|456,11|0)");
}

TEST_F(BattleKindsTest, GuidedBattleEndsOnlyWhenTheScriptsSaySo) {
    StartBattle("isGuide = true");
    Kill(Enemies());
    EXPECT_EQ(NextResult(), "");
    Send(Msg::Battle_Fail);
    // A defeat declared by message carries a 0, where one found by the checks leaves that place
    // empty.
    EXPECT_EQ(NextResult(), "EndBattle(false,0)");
}

}  // namespace
}  // namespace vuror

/*
 * Drives the AI state machine through fighting, waiting, pursuing, warning and following, and
 * checks the messages, positions and speeds that come with each change. Most tests spawn units,
 * change a distance, a flag or a formation, let time pass and then look at the state reached.
 * Listeners are attached just before the stretch they are to observe, since their lists keep
 * growing and the counts are totals from that moment. Two helpers build the larger settings: a
 * boss that announces its skill, and a player who leads a formation.
 */
#include "AITest.h"
#include "ai/movement/MobaRadar.h"
#include "ai/movement/QueueManager.h"
#include "core/message/MobaMessageManager.h"

namespace vuror {
namespace {

using testing::ElementsAre;

class StateMachineTest : public AITest {
protected:
    /// A boss whose one skill is announced, fighting a hero at (2, 0, 0).
    UnitHandle SpawnBoss(std::string_view resource) {
        // The resource decides how the announcement goes: a known template, no mark at all, or one
        // that cannot be loaded.
        AddSkill("quake", fmt::format("warning_type = 1, warning_res = '{}'", resource));
        AddMonster("titan", "skill_id = 'quake', attack = 1");
        // This is the only hero in the boss tests, which is why one of them can reach it as the
        // front of the map's player list.
        SpawnHero("giant", {2, 0, 0});
        return SpawnMonster("titan", kZero, {.tag = "Boss", .ai = true});
    }

    // Spawns the player first, because the queue is built around its transform, and has the seats
    // built before the queue is created. Followers spawned afterwards find the formation in place.
    UnitHandle SpawnLeader(QueueType formation) {
        const UnitHandle player = SpawnHero("giant", {10, 0, 10}, {.tag = "Player", .ai = true});
        QueueManager::BuildSeats();
        player->mQueue = QueueManager::CreateQueue(player->transform(), formation, 1);
        return player;
    }
};

TEST_F(StateMachineTest, ReachAndFlightDecideBetweenFightingWaitingAndPursuing) {
    const UnitHandle hero = Rooted(SpawnHero("giant", kZero, {.ai = true}));
    const UnitHandle monster = SpawnMonster("troll");
    const auto& starts = Listen(EntityMessageType::Entity_CombatStart);
    const auto& ends = Listen(EntityMessageType::Entity_CombatEnd);
    const auto placeBeyondRange = [&](float margin) {
        monster->transform().SetPosition({hero->GetAttackRange(monster) + margin, 0, 0});
    };

    // A blow would lock the AI for as long as it lasts.
    hero->SetCanAttack(false);
    // The margins step over the limits of reach. At 0.15 beyond attack range the hero still
    // fights, at 0.35 it drops to Wait and then pursues, and at 0.6 it goes on to Pursue without a
    // stop in Wait being required.
    placeBeyondRange(0.15f);
    ASSERT_TRUE(RunUntilState(hero, AIStateType::Fighting, 1));
    placeBeyondRange(0.35f);
    ASSERT_TRUE(RunUntilState(hero, AIStateType::Wait, 2 * kTick));
    ASSERT_TRUE(RunUntilState(hero, AIStateType::Pursue, kTick));
    EXPECT_EQ(CountFor(ends, hero), 1);
    EXPECT_EQ(CountFor(starts, hero), 1);

    placeBeyondRange(0);
    ASSERT_TRUE(RunUntilState(hero, AIStateType::Fighting, 1));
    placeBeyondRange(0.6f);
    ASSERT_TRUE(RunUntilState(hero, AIStateType::Pursue, 2 * kTick));
    // The list still holds the one message from the first retreat, so leaving the fight at a
    // margin of 0.6 has added none.
    EXPECT_EQ(CountFor(ends, hero), 1);

    // Being made to follow holds the hero in Wait and takes away its power to act, although its
    // target is still out of reach. Once that ends it takes up the pursuit again.
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Control_Follow_Start, hero->unique_id);
    ASSERT_TRUE(RunUntilState(hero, AIStateType::Wait, 2 * kTick));
    EXPECT_FALSE(hero->CanAction());
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Control_Follow_End, hero->unique_id);
    EXPECT_TRUE(RunUntilState(hero, AIStateType::Pursue, 2 * kTick));
}

TEST_F(StateMachineTest, ASkillIsTriedOnTheFourthFightingTickAndThenOnEverySecond) {
    AddSkill("smash", "skill_condition = '2|0|0.5'");
    AddMonster("ogre", "skill_id = 'smash', attack = 1");
    const UnitHandle hero = SpawnHero("giant", {2, 0, 0});
    const UnitHandle ogre = SpawnMonster("ogre");
    // Every try asks the guide first. At full health none succeeds, so the skill stays castable.
    Do("tries = 0; function GuideManager.isGuiding() tries = tries + 1; return false end");
    ogre->aiManager()->SetAttackTarget(hero);
    ogre->mAI->StartAI();
    // This update comes before the eight that are recorded, so the first entry of the list belongs
    // to the update after it.
    ogre->mAI->UpdateAI();

    std::vector<int> tries;
    for (int tick = 0; tick < 8; ++tick) {
        ogre->mAI->UpdateAI();
        tries.push_back(Eval("tries").As<int>());
    }
    // The counter is cumulative, so a try shows as a rise: 0 to 1 on the fourth update, 1 to 2 on
    // the sixth and 2 to 3 on the eighth.
    EXPECT_THAT(tries, ElementsAre(0, 0, 0, 1, 1, 2, 2, 3));
}

TEST_F(StateMachineTest, ABossMarksItsTargetAndStandsStillForThreeSecondsBeforeItCasts) {
    AddTemplate("mark", R"({"name": "Mark"})");
    const UnitHandle boss = SpawnBoss("mark");
    ASSERT_TRUE(RunUntilState(boss, AIStateType::Fighting));
    // All three listeners write into one list, so the order of arrival can be compared across
    // message ids. Only the last three entries are checked, as earlier ones may have come in
    // before the boss reached Warning.
    std::vector<int> heard;
    for (int id : {31063, 31062, 30073}) {
        MessageFacade::AddListener(id, [&](const MobaMessage& message) { heard.push_back(message.ID()); });
    }
    ASSERT_TRUE(RunUntilState(boss, AIStateType::Warning));
    const auto& casts = Listen(31030);
    RunFrames(2);
    ASSERT_GE(heard.size(), 3);
    EXPECT_THAT(std::span(heard).last(3), ElementsAre(31063, 31062, 30073));
    // The instance carries the template's name with (Clone) added, so the lookup depends on the
    // name inside the template text, not on the key it was registered under.
    const Handle<SceneObject> mark = Scene::Find("Mark(Clone)");
    ASSERT_TRUE(mark);
    EXPECT_THAT(mark->transform().position(), IsAt(2, 0.1f, 0));

    // The hero moves out to x = 6 during the warning. A boss free to pursue would leave its place,
    // so its unchanged position shows that the warning holds it still.
    map().GetPlayers()->front()->transform().SetPosition({6, 0, 0});
    Advance(2.8f);
    EXPECT_THAT(boss->position(), IsAt(0, 0, 0));
    EXPECT_EQ(CountFor(casts, boss), 0);
    // Nothing was cast by 2.8 s and one cast is there by 3.3 s, which brackets the three seconds
    // without relying on an exact frame. By then the mark's handle reads null and the animation
    // lock is released.
    Advance(0.5f);
    EXPECT_EQ(CountFor(casts, boss), 1);
    EXPECT_FALSE(mark);
    EXPECT_FALSE(boss->IsLockAnimState());
}

TEST_F(StateMachineTest, WithoutAMarkTheBossStillWaitsAndCasts) {
    const UnitHandle boss = SpawnBoss("[]");
    const auto& warnings = Listen(BattleMessageType::Battle_BossStartWarning);
    ASSERT_TRUE(RunUntilState(boss, AIStateType::Warning));
    const auto& casts = Listen(31030);
    // The delay must not depend on a mark being shown: still no cast after 2.9 s, one after 3.4 s,
    // and no warning message at any point.
    Advance(2.9f);
    EXPECT_EQ(CountFor(casts, boss), 0);
    Advance(0.5f);
    EXPECT_EQ(CountFor(casts, boss), 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(StateMachineTest, AMarkThatCannotBeShownIsNotAnnounced) {
    const UnitHandle boss = SpawnBoss("lost");
    const auto& warnings = Listen(BattleMessageType::Battle_BossStartWarning);
    ASSERT_TRUE(RunUntilState(boss, AIStateType::Warning));
    // No template was registered under this name, so the load fails. The failure has to be
    // reported in the error log, and the warning message must be held back.
    RunFrames(2);
    EXPECT_TRUE(warnings.empty());
    EXPECT_GE(TakeError("lost"), 1);
}

TEST_F(StateMachineTest, AFollowerTakesItsSeatAndMovesOffWithThePlayer) {
    const UnitHandle player = SpawnLeader(QueueType::OneClose);
    const UnitHandle mate = SpawnHero("giant", kZero, {.ai = true});
    Advance(6);
    // The seat lies 4 units from the player along z. The tolerance of 1.5 allows for where the
    // follower comes to a halt.
    EXPECT_THAT(Flat(mate->position()), IsAt(10, 0, 14, 1.5f));
    EXPECT_EQ(mate->mAI->currentState(), AIStateType::Wait);

    const auto& moves = Listen(EntityMessageType::Entity_Move_Start);
    player->MoveToPoint(Vec3(-10, 0, 10));
    RunFrames(2);
    ASSERT_EQ(moves.size(), 2);
    // The follower does not head for its old seat but for the one it will have on arrival: the
    // player's goal at x = -10 plus the same 4 units, now along the direction of travel, gives x =
    // -14.
    EXPECT_THAT(Flat(moves[1].Param().vector3()), IsAt(-14, 0, 10, 0.01f));
}

TEST_F(StateMachineTest, AFollowerWithoutASeatStaysWhereItIs) {
    const UnitHandle player = SpawnLeader(QueueType::None);
    const UnitHandle mate = SpawnHero("giant", {20, 0, 0}, {.ai = true});
    // Its spawn has the seats dealt out anew.
    mate->SetCanAIControl(false);
    Advance(kTick);
    mate->SetCanAIControl(true);
    // Has to come after the tick above, or the dealing out of seats would replace it. None of the
    // formations below has a seat for index 5.
    mate->QueueIndex = 5;
    for (QueueType formation : {QueueType::None, QueueType::Rect, QueueType::OneClose}) {
        player->mQueue = QueueManager::CreateQueue(player->transform(), formation, 1);
        Advance(0.5f);
        // The follower is tried both while the player stands and when it sets off, since either
        // could send it to a seat.
        player->MoveToPoint(player->position() + kForward);
        Advance(0.5f);
        EXPECT_THAT(mate->position(), IsAt(20, 0, 0));
    }
}

TEST_F(StateMachineTest, ATeamMateTakesANewHostOnlyFromItsOwnTeam) {
    const UnitHandle mate = SpawnHero("giant");
    const UnitHandle heir = SpawnHero("giant");
    // The heir must come first. The second pass then shows that the monster is ignored and the
    // host set by the first pass stays.
    for (UnitHandle host : {heir, SpawnMonster()}) {
        EntityMessageManager::SendMsg(EntityMessageType::Entity_Host_Changed, host->unique_id);
        RunFrames(1);
        EXPECT_EQ(mate->mAI->Hoster(), heir);
    }
}

TEST_F(StateMachineTest, AutoBattleAndCombatOverwriteTheSpeedOfHeroes) {
    AddHero("runner", "move_speed = 10");
    const UnitHandle own = SpawnHero("runner");
    const UnitHandle enemy = SpawnHero("runner", {30, 0, 0}, {.team = TeamType::BL});
    enemy->SetMoveSpeed(3);
    const struct {
        int message;
        float own;
        float enemy;
    } steps[] = {
        {BattleMessageType::Battle_Action_AUTO, 12, 3},
        {BattleMessageType::Battle_Action_CombatStart, 9.6f, 3},
        {BattleMessageType::Battle_Action_AUTO_Close, 8, 8},
        {BattleMessageType::Battle_Action_CombatEnd, 10, 8},
    };
    for (const auto& step : steps) {
        BattleMessageManager::SendMsg(step.message);
        RunFrames(1);
        EXPECT_FLOAT_EQ(own->move_speed(), step.own) << step.message;
        EXPECT_FLOAT_EQ(enemy->move_speed(), step.enemy) << step.message;
    }
}

TEST_F(StateMachineTest, AHeroWithoutATargetLooksTwiceAsFarWhileAnyoneFights) {
    const UnitHandle idle = SpawnHero("giant");
    const UnitHandle busy = SpawnHero("giant");
    // At 30 units the monster is beyond both the normal range of 10 and the doubled one of 20, so
    // the idle hero stays without a target.
    const UnitHandle monster = SpawnMonster("troll", {30, 0, 0});
    busy->aiManager()->SetAttackTarget(monster);
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Combating, monster->unique_id);
    RunFrames(1);
    EXPECT_EQ(idle->warning_range(), 20);
    EXPECT_EQ(idle->mRadar->detectionRadius, 20);
    EXPECT_EQ(busy->warning_range(), 10);
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_CombatEnd);
    RunFrames(1);
    EXPECT_EQ(idle->mRadar->detectionRadius, 10);
}

TEST_F(StateMachineTest, AScriptMayEndTheBattleFromInsideATick) {
    AddSkill("smash");
    AddMonster("ogre", "skill_id = 'smash', attack = 1");
    SpawnHero("giant", {2, 0, 0});
    SpawnMonster("ogre", kZero, {.ai = true});
    // The AI calls this function while it is trying a skill, so the battle is torn down with that
    // very update still running.
    Do("function GuideManager.isGuiding() SF.CGameManager.GameExit_Immediately(); return false end");
    EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->IsNotInBattle(); }));
    // No assertion follows: the point is that frames can go on running after the battle is gone.
    Advance(1);
}

}  // namespace
}  // namespace vuror

/*
 * Checks what heroes do beyond plain units: ranged heroes stepping back, voices, recovery after a
 * round, the handover of player control, target selection and life balls. Much of it is driven by
 * messages, so tests post one, run frames and then look at the unit, the "StepBack" queue or the
 * posts they listened for. PlayerControlMgr is reached through its single instance and holds the
 * current player and the selected target, which the control tests change in sequence.
 */
#include "unit/Hero.h"

#include "battle/support/BattleTest.h"
#include "platform/packages/TickedQueue.h"
#include "unit/DelayDestroy.h"
#include "unit/HpMpBoll.h"
#include "unit/PlayerControlMgr.h"

namespace vuror {
namespace {

using HeroTest = BattleTest;

PlayerControlMgr& Control() {
    return PlayerControlMgr::Instance();
}

TEST_F(HeroTest, OnlyAnOwnRangedHeroStepsBackAndWithOneCheck) {
    AddHero("archer", "pos = 2, atk_range = 6");
    const UnitHandle archer = SpawnHero("archer");
    const UnitHandle wolf = SpawnMonster("wolf", {4, 0, 0});
    const UnitHandle enemyArcher = SpawnHero("archer", {0, 0, 9}, {.team = TeamType::BL});
    // The archer asks twice, and the enemy archer and the own knight once each; only one check may
    // come of these four requests.
    for (UnitHandle hero : {archer, archer, enemyArcher, SpawnHero("knight", {0, 0, -9})}) {
        EntityMessageManager::SendMsg(EntityMessageType::Entity_AddStepBackCheck, hero->unique_id);
    }
    const auto& steps = Listen(EntityMessageType::Entity_Combat_StepBackStart);
    archer->SetFakeAttackTarget(wolf);
    Advance(11);
    // The check is still queued after it has run, so it repeats; a single step shows that distance
    // is tested anew at each run.
    EXPECT_EQ(TickedQueue::Named("StepBack").size(), 1u);
    ASSERT_EQ(steps.size(), 1u) << "at the second check it is far enough away";
    EXPECT_EQ(steps[0].UnitID(), wolf->unique_id);
    // The wolf stands at x = 4, so stepping away from it takes the archer below zero.
    EXPECT_LT(archer->position().x, 0);

    // This message sends the archer off to a place, which must also take its check out of the
    // queue and bar it from acting.
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Celebrity, archer->unique_id, Vec3(0, 0, 20));
    RunFrames(2);
    EXPECT_EQ(TickedQueue::Named("StepBack").size(), 0u);
    EXPECT_TRUE(archer->isMoving());
    EXPECT_FALSE(archer->CanAction());
}

TEST_F(HeroTest, ScriptsTurnAHerosMessagesOffAndOn) {
    AddHero("archer", "pos = 2");
    const UnitHandle archer = SpawnHero("archer");
    // Calling an evaluated script function is how a unit handle gets into a script global for the
    // later lines.
    Eval("function(a) archer = a end").function()->operator()({archer});
    const auto askForChecks = [&] {
        EntityMessageManager::SendMsg(EntityMessageType::Entity_AddStepBackCheck, archer->unique_id);
        RunFrames();
        return TickedQueue::Named("StepBack").size();
    };
    Do("archer:UnRegisterMsgHandler()");
    // With its handlers gone the hero no longer hears the request, so nothing is queued.
    EXPECT_EQ(askForChecks(), 0u);
    // Registering twice in a row must still leave one queued check for one request.
    Do("archer:RegisterMsgHandler() archer:RegisterMsgHandler()");
    EXPECT_EQ(askForChecks(), 1u);
}

TEST_F(HeroTest, ScriptsCallAHerosHandlersAndItsCheckDirectly) {
    AddHero("archer", "pos = 2, atk_range = 6");
    const UnitHandle archer = SpawnHero("archer");
    const UnitHandle wolf = SpawnMonster("wolf", {4, 0, 0});
    archer->SetFakeAttackTarget(wolf);
    Eval("function(a, b) archer, wolf = a, b end").function()->operator()({archer, wolf});
    Do("Message = VurorUdidaz.Message.MobaMessage");
    const auto& steps = Listen(EntityMessageType::Entity_Combat_StepBackStart);
    // The direct call does its check without passing through the queue; frames are run only to
    // deliver the post.
    Do("archer:OnStepBackCheck(nil)");
    RunFrames();
    ASSERT_EQ(steps.size(), 1u) << "the check runs at once when called";

    // The order matters because the queue is not emptied in between: the message naming the wolf
    // must leave it at 0 before the one naming the archer brings it to 1.
    const std::pair<std::string, size_t> checks[] = {
        {"archer:OnGetMsg_Entity_AddStepBackCheck(Message.New(0, 31021, nil, 0, wolf.unique_id))", 0},
        {"archer:OnGetMsg_Entity_AddStepBackCheck(Message.New(0, 31021, nil, 0, archer.unique_id))", 1},
    };
    for (const auto& [script, queued] : checks) {
        Do(script);
        EXPECT_EQ(TickedQueue::Named("StepBack").size(), queued) << script;
    }

    battleInfo().isRecoverRoundEnd = true;
    archer->SetHp(1);
    Do("archer:OnGetMsg_Battle_Action_RoundEnd(Message.New(0, 30041))");
    EXPECT_GT(archer->hp(), 1);
    Do("archer:OnGetMsg_Entity_Celebrity(Message.New(0, 31019, Engine.Vector3(0, 0, 20), 0, archer.unique_id))");
    EXPECT_EQ(TickedQueue::Named("StepBack").size(), 0u);
    EXPECT_FALSE(archer->CanAction());
}

TEST_F(HeroTest, OnlyThePlayerAsksForVoices) {
    Do("Factors['223'] = 2");
    const auto& voices = Listen(GameMessageType::PlayBattleVoice);
    SpawnHero("knight", kZero, {.tag = "Player"});
    SpawnHero("knight", {3, 0, 0});
    Advance(5);
    // Both heroes are knights, so the count is what tells them apart: a second hero asking at the
    // same pace would make it four.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].Param(), Value("knight"));
}

TEST_F(HeroTest, OwnHeroesRecoverAtTheEndOfARound) {
    const UnitHandle own = SpawnHero();
    const UnitHandle enemy = SpawnHero("knight", {9, 0, 0}, {.team = TeamType::BL});
    battleInfo().isRecoverRoundEnd = true;
    own->SetHp(1);
    enemy->SetHp(1);
    // Recovery hangs on the flag set above and on this message, and it fills the own hero from 1
    // to its full 1000.
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_RoundEnd);
    RunFrames();
    EXPECT_EQ(own->hp(), 1000);
    EXPECT_EQ(enemy->hp(), 1);
}

TEST_F(HeroTest, ControlPassesToTheNextLiveHeroWhichFightsByItself) {
    const UnitHandle first = SpawnHero("knight", kZero, {.tag = "Player"});
    SpawnHero("knight", {3, 0, 0})->SetLive(false);
    const UnitHandle third = SpawnHero("knight", {6, 0, 0});
    // Lets whatever the spawns posted go out before listening starts, so the counts below belong
    // to the handover alone.
    RunFrames();
    const auto& changes = Listen(EntityMessageType::Entity_Host_Changed);
    const auto& automatic = Listen(BattleMessageType::Battle_Action_AUTO);
    Control().ChangeNextPlayer();
    // The player changes at once, while the posts about it are only counted after frames have run.
    EXPECT_EQ(Control().GetPlayer(), third) << "the dead one is passed over";
    first->SetLive(false);
    // With the first hero now dead too, no other live hero is left, so control stays where it is
    // and no second change is posted.
    Control().ChangeNextPlayer();
    RunFrames();

    EXPECT_EQ(Control().GetPlayer(), third);
    EXPECT_TRUE(third->isPlayer() && third->LockInputState() && third->IsLockCharaControl());
    EXPECT_EQ(third->pos, HeroCombatType::Center);
    // The former player loses its controller along with the role.
    EXPECT_FALSE(first->isPlayer() || first->unitController());
    EXPECT_TRUE(GameManager::m_GameAuto());
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(automatic.size(), 1u);
}

TEST_F(HeroTest, ControlStaysWithThePlayerForItselfNoneOrTheDead) {
    const UnitHandle player = SpawnHero("knight", kZero, {.tag = "Player"});
    const UnitHandle dead = SpawnHero("knight", {3, 0, 0});
    dead->SetLive(false);
    RunFrames();
    const auto& changes = Listen(EntityMessageType::Entity_Host_Changed);
    // The player itself, no unit, a dead unit and then an unknown id are all refused: no post, no
    // locked input and no switch to automatic play.
    for (UnitHandle unit : {player, UnitHandle(), dead}) Control().ChangePlayer(unit, true);
    Control().ChangePlayer(-5);
    RunFrames();
    EXPECT_EQ(Control().GetPlayer(), player);
    EXPECT_TRUE(player->isPlayer() && !dead->isPlayer());
    EXPECT_FALSE(player->LockInputState() || GameManager::m_GameAuto());
    EXPECT_TRUE(changes.empty());
}

TEST_F(HeroTest, EverySelectionIsPostedButOnlyALiveTargetIsKept) {
    const UnitHandle first = SpawnMonster();
    const UnitHandle second = SpawnMonster();
    const auto& posts = Listen(BattleMessageType::Battle_Action_SetTarget);
    // The last call passes no unit. It is posted with a null parameter, yet the second monster
    // stays selected.
    for (UnitHandle target : {first, second, UnitHandle()}) Control().SetSelectedTarget(target);
    RunFrames();
    EXPECT_EQ(Control().selectedTarget(), second);
    EXPECT_TRUE(second->isSelected && !first->isSelected);
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[1].Param(), Value(second->unique_id));
    EXPECT_TRUE(posts[2].Param().isNull());
}

TEST_F(HeroTest, ANearBallFliesToThePlayerAndHealsTheWholeTeam) {
    AddDamage("910", "type = 4, property_type = 1, param = 50");
    AddBuff("buff_HpBall_Reply", "damage_id = '910'");
    const UnitHandle player = SpawnHero("knight", kZero, {.tag = "Player"});
    const UnitHandle mate = SpawnHero("knight", {20, 0, 0});
    mate->SetHp(100);
    const auto& attracted = Listen(BattleMessageType::Battle_Action_AttractHpMp);
    // Balls are placed relative to the player's centre, the point the tested distances count from.
    const auto makeBall = [&](float distance) {
        const Handle<HpMpBoll> ball = Make<HpMpBoll>();
        ball->HpMp = HpMpBoll::kHealth;
        ball->transform().SetPosition(player->GetCenter() + kForward * distance);
        return ball;
    };
    // The limit of attraction lies between 6 and 6.2, so these two differ only in being inside or
    // outside it.
    const Handle<HpMpBoll> near = makeBall(6);
    const Handle<HpMpBoll> far = makeBall(6.2f);
    Advance(2);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
    EXPECT_EQ(attracted.size(), 1u);
    // The mate stands 20 away from the player and still gets the full 50 points, so its distance
    // does not matter.
    EXPECT_EQ(mate->hp(), 150);

    const Handle<HpMpBoll> close = makeBall(1);
    RunFrames(2);
    EXPECT_FALSE(close) << "within reach it is taken at once";
}

TEST_F(HeroTest, TimedBehavioursRemoveTheirObjects) {
    int calls = 0;
    const Handle<DelayDestroy> destroyed = Make<DelayDestroy>();
    destroyed->callBack = [&calls] { ++calls; };
    const Handle<DelayDestroy> hidden = Make<DelayDestroy>();
    // With this switched off the object is only deactivated, which is why its handle can still be
    // followed at the end.
    hidden->isNeedDestroy = false;
    const Handle<DestroyTime> timed = Make<DestroyTime>();
    Advance(0.9f);
    EXPECT_TRUE(timed);
    Advance(1);
    // Time adds up over the calls: DestroyTime ends its object between 0.9 and 1.9, DelayDestroy
    // between 1.9 and 2.2.
    EXPECT_TRUE(destroyed && !timed);
    Advance(0.3f);
    EXPECT_FALSE(destroyed || hidden->object().activeSelf());
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vuror

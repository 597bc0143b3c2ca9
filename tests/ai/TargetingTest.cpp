/*
 * Follows a unit's attention from sight to target: what it notices, how hatred, selection and
 * wounds shape its choice, and when a goal is dropped again. Most tests work on spawned units
 * whose AI runs with the frames, and wait a tick after each change so that the radar and the
 * targeting can react. A few go lower and update a memory or a targeting system directly. One test
 * also takes the AI manager through exit and renewed initialisation, counting message handlers on
 * the way.
 */
#include "AITest.h"
#include "ai/BehaviorSystem.h"
#include "ai/SensoryMemory.h"
#include "ai/TargetingSystems.h"
#include "core/message/MobaMessageManager.h"

namespace vuror {
namespace {

using testing::ElementsAre;

class TargetingTest : public AITest {
protected:
    UnitHandle SpawnWatcher() { return Rooted(SpawnMonster("troll", kZero, {.ai = true})); }
    UnitHandle SpawnPlayer() { return SpawnHero("giant", kZero, {.tag = "Player", .ai = true}); }

    // Builds a targeting system apart from the one the unit already has, with a memory and a
    // behaviour object of its own. Both are handed over through unique pointers, so the system
    // owns them, and the test decides when it is updated.
    template <class System>
    static System Make(UnitHandle unit) {
        return System(unit, std::make_unique<SensoryMemory>(unit), std::make_unique<BehaviorSystem>(unit));
    }
};

TEST_F(TargetingTest, AMonsterSeesAsFarAsItsWholeWarningRangeAndThenGivesChase) {
    AddMonster("scout", "warning_range = 7.9");
    const UnitHandle hero = SpawnHero("giant", {7.6f, 0, 0});
    const UnitHandle monster = SpawnMonster("scout", kZero, {.ai = true});
    const auto& moves = Listen(EntityMessageType::Entity_Move_Start);
    const auto& meetings = Listen(BattleMessageType::Battle_Action_MeetTarget);
    // With a range of 7.9 the hero at 7.6 goes unseen for a whole second, while at 7.4 it is
    // noticed within a tick. The edge lies between the two, below the configured value.
    Advance(1);
    EXPECT_FALSE(monster->GetAttackTarget());

    hero->transform().SetPosition({7.4f, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return monster->GetAttackTarget() == hero; }, kTick));
    // Choosing a target and setting off are separate steps: three frames after the choice there is
    // still no move, and one follows within another 0.2 s.
    RunFrames(3);
    EXPECT_EQ(CountFor(moves, monster), 0);
    Advance(0.2f);
    EXPECT_EQ(CountFor(moves, monster), 1);

    // Waits for the first loss of health, by which time the meeting must have been announced
    // exactly once, with the monster's id.
    ASSERT_TRUE(RunUntil([&] { return hero->hp() < hero->hp_max(); }));
    ASSERT_EQ(meetings.size(), 1);
    EXPECT_EQ(meetings[0].Param(), Value(monster->unique_id));
}

TEST_F(TargetingTest, NothingIsNoticedInAPauseOrDuringAnAILock) {
    const UnitHandle monster = SpawnWatcher();
    Advance(kTick);
    const auto& stops = Listen(EntityMessageType::Entity_AI_Stop);
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Control_GamePause);
    RunFrames(3);
    // Spawned during the pause and well within range, so only the pause keeps the monster from
    // noticing it.
    const UnitHandle hero = SpawnHero("giant", {5, 0, 0});
    Advance(1);
    EXPECT_FALSE(monster->GetAttackTarget());

    // Set before the battle resumes, so the lock takes over from the pause without a gap. It still
    // holds 0.4 s later and must have run out within the 2 s after that.
    monster->SetAICool(1);
    BattleMessageManager::SendMsg(BattleMessageType::Battle_Control_GameResume);
    Advance(0.4f);
    EXPECT_FALSE(monster->GetAttackTarget());
    EXPECT_EQ(CountFor(stops, monster), 1);
    EXPECT_TRUE(RunUntil([&] { return monster->GetAttackTarget() == hero; }, 2));
}

TEST_F(TargetingTest, HatredComesWithSightGrowsWithWoundsAndEndsOutOfSight) {
    const UnitHandle monster = SpawnWatcher();
    const UnitHandle first = SpawnHero("giant", {5, 0, 0});
    const UnitHandle second = SpawnHero("giant", {-5, 0, 0});
    Advance(1);
    // Being seen gives each hero 5 points. The two are level, and the first is the one attacked.
    EXPECT_EQ(monster->GetTargetHatredValue(second), 5);
    EXPECT_EQ(monster->GetAttackTarget(), first);

    monster->Wound(second, -10);
    Advance(kTick);
    // The wound of 10 adds 2 points to the 5 from sight, enough to draw the monster away from the
    // first hero.
    EXPECT_EQ(monster->GetTargetHatredValue(second), 7);
    EXPECT_EQ(monster->GetAttackTarget(), second);
    // A wound far too large for an int must end at the largest value and not wrap round to a
    // negative one.
    monster->Wound(second, -1e30f);
    Advance(kTick);
    EXPECT_EQ(monster->GetTargetHatredValue(second), std::numeric_limits<int>::max());

    second->transform().SetPosition({-20, 0, 0});
    Advance(kTick);
    EXPECT_EQ(monster->GetTargetHatredValue(second), 0);
    EXPECT_EQ(monster->GetAttackTarget(), first);
    second->transform().SetPosition({-5, 0, 0});
    Advance(kTick);
    // Coming back into view starts again at 5; nothing of the earlier hatred returns.
    EXPECT_EQ(monster->GetTargetHatredValue(second), 5);

    // Both heroes stand at 5 again, so the change of target can only come from this state.
    second->ChaoFeng().Add();
    Advance(kTick);
    EXPECT_EQ(monster->GetAttackTarget(), second);
}

TEST_F(TargetingTest, NeighboursInMemoryAreForgottenInOneUpdate) {
    const UnitHandle owner = SpawnMonster();
    const UnitList heroes = {SpawnHero(), SpawnHero(), SpawnHero()};
    SensoryMemory memory(owner);
    // The owner is put among the units it senses to show that it is not remembered as its own
    // opponent.
    memory.UpdateMemory({heroes[0], heroes[1], heroes[2], owner});
    // The two that die are next to each other in memory. A loop that skipped an entry after
    // removing one would leave the second behind.
    Kill(heroes[0], owner);
    Kill(heroes[1], owner);
    memory.UpdateMemory({});
    EXPECT_FALSE(memory.isOpponentSensed(owner));
    EXPECT_FALSE(memory.isOpponentSensed(heroes[0]));
    EXPECT_FALSE(memory.isOpponentSensed(heroes[1]));
    // The survivor is missing from the last update but still remembered. It only counts as no
    // longer in view.
    EXPECT_TRUE(memory.isOpponentSensed(heroes[2]));
    EXPECT_FALSE(memory.isOpponentWithinFOV(heroes[2]));
}

TEST_F(TargetingTest, ACharmWipesGrudgesButNotTagPriorities) {
    const UnitHandle monster = SpawnWatcher();
    const UnitHandle hero = SpawnHero("giant", {5, 0, 0});
    Advance(kTick);
    EXPECT_EQ(monster->GetTargetHatredValue(hero), 5) << "its hate points, on sight";
    EXPECT_EQ(monster->GetTargetPorityValue(hero), 98);
    // The charm clears hatred but not the memory itself: the hero is still sensed and keeps the
    // priority of 98.
    monster->aiManager()->SpecialEffectBegin(SpecialSkillEff::Skill_Meihuo);
    EXPECT_EQ(monster->GetTargetHatredValue(hero), 0);
    EXPECT_TRUE(monster->aiManager()->GetSensoryMemory()->isOpponentSensed(hero));
    EXPECT_EQ(monster->GetTargetPorityValue(hero), 98);
}

TEST_F(TargetingTest, OutOfSightThePlayerGivesUpItsTargetAndATeamMateKeepsIt) {
    const UnitHandle player = Rooted(SpawnPlayer());
    const UnitHandle mate = Rooted(SpawnHero("giant", {0, 0, 1}, {.ai = true}));
    const UnitHandle monster = SpawnMonster("troll", {6, 0, 0});
    Advance(kTick);
    EXPECT_EQ(player->GetAttackTarget(), monster);
    // At 35 units the monster is out of sight for both. Only the player lets go at once; the mate
    // holds on until the monster has left the map.
    monster->transform().SetPosition({35, 0, 0});
    Advance(kTick);
    EXPECT_FALSE(player->GetAttackTarget());
    EXPECT_EQ(mate->GetAttackTarget(), monster);

    monster->RemoveSelf();
    Advance(kTick);
    EXPECT_FALSE(mate->GetAttackTarget());
}

TEST_F(TargetingTest, OnAutoThePlayerCrossesTheMapAndStopsWhenItIsSwitchedOff) {
    const UnitHandle player = SpawnPlayer();
    // The same distance at which the player gave up its target in the test before. Auto battle
    // lifts that limit.
    const UnitHandle monster = SpawnMonster("troll", {35, 0, 0});
    const auto& goals = Listen(BattleMessageType::Battle_Action_TheGoal);
    SetAuto(true);
    Advance(1);
    EXPECT_EQ(player->GetAttackTarget(), monster);
    EXPECT_TRUE(player->isMoving());
    ASSERT_EQ(goals.size(), 5u) << "one on each tick of the radar, every 0.2 s";
    // Each tick names the same target again, so whoever receives this message has to cope with
    // repeats.
    for (const MobaMessage& goal : goals) EXPECT_EQ(goal.Param().object(), monster.get());
    SetAuto(false);
    EXPECT_FALSE(player->isMoving());
}

TEST_F(TargetingTest, TheOwnTeamTakesTheSelectionUntilItDiesOrIsWithdrawn) {
    const UnitHandle player = Rooted(SpawnPlayer());
    const UnitHandle mate = Rooted(SpawnHero("giant", {0, 0, 1}, {.ai = true}));
    const UnitHandle near = SpawnMonster("troll", {5, 0, 0});
    const UnitHandle far = SpawnMonster("troll", {30, 0, 0});
    // One message addresses the whole team. The tick that follows gives every member time to
    // choose again.
    const auto select = [&](int id) {
        BattleMessageManager::SendMsg(BattleMessageType::Battle_Action_SetTarget, id);
        Advance(kTick);
    };
    const auto& cancels = Listen(BattleMessageType::Battle_Action_MoveTarget_Cancel);
    // This monster is six times as far away as the other, which shows that a selection outranks
    // distance.
    select(far->unique_id);
    EXPECT_EQ(player->GetAttackTarget(), far);
    EXPECT_EQ(mate->GetAttackTarget(), far);
    EXPECT_EQ(cancels.size(), 2);
    // An id of -1 withdraws the selection, and the mate falls back on the nearer monster.
    select(-1);
    EXPECT_EQ(mate->GetAttackTarget(), near);

    select(far->unique_id);
    Kill(far, player);
    Advance(kTick);
    EXPECT_EQ(player->GetAttackTarget(), near);
    // It is not enough that the player turns to another target: the slot of the dead selection
    // must be emptied too.
    EXPECT_FALSE(player->aiManager()->GetTargetingSystem()->isTargetPresent(InputTargetType::SelectTarget));
}

TEST_F(TargetingTest, AWoundSetsTheAttackYouAndGuardGoalsForTwoSeconds) {
    const UnitHandle hero = SpawnHero("giant");
    const UnitHandle guard = SpawnMonster("troll", {0, 0, 3}, {.team = TeamType::LM});
    const UnitHandle monster = SpawnMonster("troll", {5, 0, 0});
    const UnitHandle sniper = SpawnMonster("troll", {11, 0, 0});
    // At 11 units this attacker sets no goal, although it is still recorded among the recent
    // attackers checked at the end.
    hero->Wound(sniper, -1);
    RunFrames(2);
    EXPECT_FALSE(hero->GetAttackYouTarget());

    hero->Wound(monster, -1);
    Advance(1.9f);
    EXPECT_EQ(hero->GetAttackYouTarget(), monster);
    EXPECT_EQ(guard->aiManager()->GuardTarget(), monster);
    // A second wound from the same monster does not restart the clock. The goals are gone 0.3 s
    // later, about 2.2 s after the first wound.
    hero->Wound(monster, -1);
    Advance(0.3f);
    EXPECT_FALSE(hero->GetAttackYouTarget());
    EXPECT_FALSE(guard->aiManager()->GuardTarget());
    // The latest attacker comes last, and the monster is listed once in spite of two wounds.
    // Asking for one returns the latest.
    EXPECT_THAT(hero->aiManager()->GetRecentAttacker(4), ElementsAre(sniper, monster));
    EXPECT_THAT(hero->aiManager()->GetRecentAttacker(1), ElementsAre(monster));
}

TEST_F(TargetingTest, OnlyAHeroOrABossTakesTheAttackYouGoalFromAMonsterThatKeepsAttacking) {
    const UnitHandle hero = SpawnHero("giant");
    const auto woundBy = [&](UnitHandle attacker) {
        // The attacker must have the hero as its target, since an attacker that has turned away no
        // longer holds the goal.
        attacker->aiManager()->SetAttackTarget(hero);
        hero->Wound(attacker, -1);
        RunFrames(2);
        return hero->GetAttackYouTarget();
    };
    const UnitHandle first = SpawnMonster("troll", {5, 0, 0});
    const UnitHandle boss = SpawnMonster("troll", {-5, 0, 0}, {.tag = "Boss"});
    EXPECT_EQ(woundBy(first), first);
    // The first monster is still attacking, so another ordinary one cannot take its place. The
    // boss, next, can.
    EXPECT_EQ(woundBy(SpawnMonster("troll", {0, 0, 5})), first);
    EXPECT_EQ(woundBy(boss), boss);
    // With the boss no longer attacking, the ordinary monster gets the goal back.
    boss->aiManager()->SetAttackTarget(nullptr);
    EXPECT_EQ(woundBy(first), first);
}

TEST_F(TargetingTest, InitialisingAgainLeavesNoHandlerOrTaskOfTheLifeBefore) {
    const UnitHandle hero = SpawnHero("giant");
    const UnitHandle monster = SpawnMonster("troll", {5, 0, 0});
    // Counts the handlers of two messages, one about battles and one about entities, so that a
    // registration left over from either would show as a higher number.
    const auto handlers = [] {
        return std::pair(MobaMessageManager::CallbackCount(BattleMessageType::Battle_Action_SetTarget),
                         MobaMessageManager::CallbackCount(EntityMessageType::Entity_Wound));
    };
    const auto before = handlers();
    monster->Wound(hero, -1);
    // No frame has run since the wound, so the work it started is still pending. Initialising
    // again must drop it, or the goal would appear during the three frames below.
    monster->aiManager()->OnInit();
    monster->aiManager()->OnStart();
    RunFrames(3);
    EXPECT_EQ(handlers(), before);
    EXPECT_FALSE(monster->GetAttackYouTarget());

    monster->SetSkillHitedTarget(hero);
    monster->SetAttackedYouTarget(hero);
    monster->aiManager()->OnExit();
    // Exactly one handler of each message goes, which leaves those of the other units in place.
    EXPECT_EQ(handlers(), std::pair(before.first - 1, before.second - 1));
    monster->Wound(hero, -1);
    RunFrames(3);
    EXPECT_FALSE(monster->GetAttackTarget());
    // Without a targeting system the kept slots read null and take nothing.
    EXPECT_FALSE(monster->GetSkillHitedTarget());
    monster->SetSkillHitedYouTarget(hero);
    monster->SetLastKilledTarget(hero);
    // The two values set while there was no targeting system must not surface now. The one set
    // before the exit is still there.
    monster->aiManager()->OnInit();
    EXPECT_FALSE(monster->GetSkillHitedYouTarget());
    EXPECT_FALSE(monster->GetLastKilledTarget());
    EXPECT_EQ(monster->GetAttackedYouTarget(), hero);
}

TEST_F(TargetingTest, TheOtherKindsChooseByDistanceOrHitBackAtCloseCombat) {
    const UnitHandle owner = SpawnMonster("troll");
    const UnitHandle far = SpawnHero("giant", {8, 0, 0});
    const UnitHandle near = SpawnHero("giant", {-6, 0, 0});

    auto distance = Make<DistanceTargetingSystem>(owner);
    distance.Update({far, near});
    EXPECT_EQ(distance.GetAttackTarget(), near);

    auto occupation = Make<OccupationTargetingSystem>(owner);
    // The far hero is marked as the one attacking. While it is of a long-distance type that does
    // not count and the nearer hero is chosen; as a melee type it is hit back, even though the
    // second update lists no units.
    occupation.SetGoalTarget(InputTargetType::AttackYouTarget, far);
    far->pos = HeroCombatType::Combat_LongDistanceFS;
    occupation.Update({far, near});
    EXPECT_EQ(occupation.GetAttackTarget(), near);
    far->pos = HeroCombatType::Combat_Melee;
    occupation.Update({});
    EXPECT_EQ(occupation.GetAttackTarget(), far);
}

}  // namespace
}  // namespace vuror

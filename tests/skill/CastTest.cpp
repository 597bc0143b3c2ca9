/*
 * Drives single casts from the request to their closing messages and judges them by the posted
 * ids, the cast phase, the cooldown and the mana. A test adds its rows first, spawns the units
 * from them, requests the cast, lets frames pass and then reads `posted`. Helpers that stop in a
 * given phase clear that log, so later expectations cover only what follows. Basic attacks, the
 * defence and taunt commands and the end of the battle are driven the same way.
 */
#include "skill/ActionController.h"
#include "skill/CrickTime.h"
#include "skill/SkillTest.h"
#include "skill/action/StartSkillAction.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class CastTest : public SkillTest {
protected:
    // A cost cell names damage rows by id. This row's param of -30 is what makes cost = '30' take
    // the mana from 100 to 70.
    CastTest() { AddDamage("30", "type = 4, property_type = 2, param = -30"); }

    // The phases last 0.3, 0.5 and 0.2 seconds, one second together, so a test can stop inside
    // each of them. Advancing by more than a second outlasts the whole cast.
    void SpawnWithSlowSkill(std::string_view cells = "") {
        SpawnWithSkill(fmt::format("skill_phase = '0.3,0.5,0.2', cd = 5, {}", cells));
    }
    // Runs one more frame once the phase is reached and only then clears the log, which drops the
    // messages that led up to it. A failed ASSERT in here returns from the helper alone, so the
    // calling test still goes on.
    void CastUpTo(SkillCastPhase phase) {
        caster->Conjure("s", wolf);
        ASSERT_TRUE(RunUntil([&] { return skill()->castPhase() == phase; }, 2));
        RunFrames(1);
        posted.clear();
    }
    // Needs a spawned caster. The assignment replaces the whole list of common skills, and
    // CreateSkills has to run again because the spawn came before the new id was known.
    void GiveCommonSkill(const std::string& id) {
        AddSkill(id, "start_action_ids = 'pose2', need_target = 0");
        caster->cskills = {id};
        caster->skillManager()->CreateSkills();
    }
};

// Both entries of the cost must be covered, and the exact amount is enough: 30 Mp with 99 Hp is
// refused, 30 with 100 is accepted. The accepted case stands last because it starts a cast.
TEST_F(CastTest, ASkillNeedsItsWholeCost) {
    AddDamage("10", "type = 4, property_type = 1, property_percent = 1, param = 0.1");
    SpawnWithSlowSkill("cost = '30,10'");
    // The first entry fixes the element type, so the braces after it convert to the same tuple of
    // two floats and a bool.
    for (const auto& [mp, hp, isEnough] : {std::tuple{29.0f, 100.0f, false}, {30, 99, false}, {30, 100, true}}) {
        caster->ChangeFinalProperty(AttrType::Mp, mp);
        caster->SetHp(hp);
        EXPECT_EQ(skill()->StartActionAt(wolf, {}), isEnough) << mp << " Mp, " << hp << " Hp";
    }
}

TEST_F(CastTest, TheCostIsPaidAfterTheWindUp) {
    SpawnWithSlowSkill("cost = '30'");
    CastUpTo(SkillCastPhase::Cast_Before);
    EXPECT_EQ(caster->mp(), 100);
    // 0.4 seconds pass the end of the 0.3 second wind-up but stay inside the 0.5 second phase
    // after it, so the payment belongs to that change of phase.
    Advance(0.4f);
    EXPECT_EQ(caster->mp(), 70);
}

TEST_F(CastTest, AnActiveSkillCoolsDownFromItsWindUpAndEndsAfterItsThreePhases) {
    SpawnWithSlowSkill();
    caster->ChangeFinalProperty(AttrType::CDReduce, 0.5f);
    caster->Conjure("s", wolf);
    ASSERT_TRUE(RunUntil([&] { return skill()->IsInSkillCastIn(); }));
    // The row's 5 seconds times 1 - 0.5. The comparison can be exact because no further frame has
    // run since the phase changed.
    EXPECT_EQ(caster->GetCDTime("s"), 2.5f) << "the row's cooldown, shortened by the caster";
    EXPECT_FALSE(caster->CanSkill());
    Advance(1);

    ASSERT_THAT(postedIds(), ElementsAre(31030, 31034, 30088, 31031, 31032));
    // A phase ends on a frame, so each boundary can come up to one frame late. One boundary lies
    // in the first gap and three lie in the second, hence the two tolerances.
    EXPECT_NEAR(posted[1].time - posted[0].time, 0.3, 1.1 * kFrame);
    EXPECT_NEAR(posted[4].time - posted[0].time, 1.0, 3.1 * kFrame);
    EXPECT_EQ(posted[4].payload, Value("s"));
    EXPECT_TRUE(caster->CanSkill());
    // The caster is free again, but about 1.5 of the 2.5 seconds of cooldown remain, so the skill
    // itself still refuses.
    EXPECT_FALSE(skill()->CheckCondition());
}

// One row with interrupt = 1 is cast once for each case. Passive is the type whose answer changes
// with the phase: accepted in the wind-up and at the end, refused in between.
TEST_F(CastTest, EachPhaseGivesWayToTheInterruptionsThatItsRowAllows) {
    using enum SkillCastPhase;
    using enum SkillInterruptType;
    const struct {
        SkillCastPhase phase;
        SkillInterruptType type;
        bool isAccepted;
    } cases[] = {
        {Cast_Before, None, false}, {Cast_Before, Initiative, true}, {Cast_Before, Passive, true},
        {Cast_Before, Force, true}, {Cast_In, Passive, false},       {Cast_In, Initiative, true},
        {Cast_In, Force, true},     {Cast_End, Passive, true},
    };
    SpawnWithSlowSkill("interrupt = 1");
    for (const auto& [phase, type, isAccepted] : cases) {
        SCOPED_TRACE(fmt::format("phase {}, type {}", static_cast<int>(phase), static_cast<int>(type)));
        // An earlier case may have paid its cooldown, which would refuse this cast.
        caster->SetCDTime("s", 0);
        CastUpTo(phase);

        caster->InterruptAction(type);
        RunFrames(2);
        // An accepted interruption posts its two messages within two frames. A refused one posts
        // nothing, as no phase ends in that time.
        EXPECT_EQ(postedIds(), (isAccepted ? std::vector{31033, 31032} : std::vector<int>()));
        EXPECT_FALSE(caster->CanSkill()) << "an active skill leaves its locks to run out";
        // Outlasts the one second of locks, so the next case starts with a free caster.
        Advance(1.2f);
        // Only an interruption accepted during the wind-up comes before the payment. With
        // {Cast_Before, None} the cast runs on and pays, with {Cast_Before, Force} the cooldown
        // stays at 0.
        const bool isPaid = !isAccepted || phase != Cast_Before;
        EXPECT_EQ(caster->GetCDTime("s") > 0, isPaid);
    }
}

// The flag in each pair tells whether the caster is held. Values 0 and 2 hold it, 1 and 3 do not,
// and the skill_mutex cell of the last row frees it although interrupt is 0.
TEST_F(CastTest, TheInCastHoldsTheCasterUnlessItsRowYieldsToItsCasterOrLetsItMove) {
    const std::pair<std::string_view, bool> cases[] = {
        {"interrupt = 0", true},
        {"interrupt = 1", false},
        {"interrupt = 2", true},
        {"interrupt = 3", false},
        {"interrupt = 0, skill_mutex = '4|1'", false},
    };
    std::string ids;
    // All five skills are added before the spawn, since the caster gets them through one id list,
    // "k0,k1,k2,k3,k4".
    for (size_t i = 0; i < std::size(cases); ++i) {
        AddSkill(fmt::format("k{}", i), fmt::format("skill_phase = '0.3,0.5,0.2', start_action_ids = 'pose', "
                                                    "damage_id = '[]', {}",
                                                    cases[i].first));
        ids += fmt::format("{}k{}", i == 0 ? "" : ",", i);
    }
    SpawnCaster(ids);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        const std::string id = fmt::format("k{}", i);
        caster->Conjure(id, wolf);
        ASSERT_TRUE(RunUntil([&] { return skill(id)->IsInSkillCastIn(); }, 2));
        EXPECT_EQ(CrickTime::Instance()->CanMove(caster->unique_id), !cases[i].second);
        // Lets the one second cast run out, so that its lock cannot be mistaken for that of the
        // next skill.
        Advance(1.5f);
    }
}

TEST_F(CastTest, BlindnessKeepsOffBasicAttacksAndSilenceActiveSkills) {
    AddSkill("s");
    AddSkill("p", "skill_trigger = 3, need_target = 0, start_action_ids = '[]'");
    SpawnCaster("s,p");
    // "hit" is the caster's basic attack, "s" an active skill and "p" a passive one.
    const Handle<Skill> kinds[] = {caster->getSkillOrAttackById("hit"), skill("s"), skill("p")};
    const std::pair<std::optional<StateType>, std::string_view> cases[] = {
        {std::nullopt, "hsp"}, {StateType::ZhiMang, "-sp"}, {StateType::ChengMo, "h-p"}};
    // Each skill that passes CheckState adds its own letter and a blocked one adds a dash. ZhiMang
    // gives "-sp", so it stops the basic attack alone, and ChengMo gives "h-p".
    for (const auto& [state, expected] : cases) {
        if (state) caster->states()[static_cast<size_t>(*state)].Add();
        std::string allowed;
        for (size_t i = 0; i < std::size(kinds); ++i) allowed += kinds[i]->CheckState() ? "hsp"[i] : '-';
        EXPECT_EQ(allowed, expected);
        // States would otherwise pile up from row to row, and the third row would read "--p".
        caster->ClearAllCharaState();
    }
}

TEST_F(CastTest, TheCastPointIsTheCasterOrHalfTheDistanceAheadOrNone) {
    for (const auto& [id, trigger] : {std::pair("instant", 1), {"dragged", 2}, {"focused", 4}}) {
        AddSkill(id, fmt::format("skill_trigger = {}, distance = 6", trigger));
    }
    SpawnCaster("instant,dragged,focused");
    caster->transform().SetPosition({1, 0, 0});
    EXPECT_THAT(*skill("instant")->GetSkillPosition(), IsAt(1, 0, 0));
    // Half of the distance of 6 is 3, added along the forward axis to the caster's own position at
    // (1, 0, 0).
    EXPECT_THAT(*skill("dragged")->GetSkillPosition(), IsAt(1, 0, 3));
    EXPECT_FALSE(skill("focused")->GetSkillPosition());
    // A given point takes precedence over the computed one, which would still be (1, 0, 3).
    skill("dragged")->AssianAttackPosition(Vec3(5, 0, 5));
    EXPECT_THAT(*skill("dragged")->GetSkillPosition(), IsAt(5, 0, 5)) << "a point that it was given";
}

// The request passes its first check, and the state added during the wind-up makes the check at
// its end fail. The 1.5 seconds would do for the full cast, so the short log and the cooldown of 0
// show that it stopped before paying.
TEST_F(CastTest, ACastThatFailsItsSecondCheckIsBrokenOffUnpaid) {
    SpawnWithSlowSkill();
    CastUpTo(SkillCastPhase::Cast_Before);
    caster->ChengMo().Add();
    Advance(1.5f);
    EXPECT_THAT(postedIds(), ElementsAre(31033, 31032));
    EXPECT_EQ(caster->GetCDTime("s"), 0);
}

// The caller asks for Initiative on a row with interrupt = 3, and the channel is broken off all
// the same, with its perform.
TEST_F(CastTest, InterruptingAChannelIsAlwaysForcedAndEndsItsPerforms) {
    SpawnWithSkill("skill_phase = '0,2,0', interrupt = 3, guide_time = '1|2|0.5'");
    CastUpToPerforms();
    posted.clear();
    skill()->InterruptAction(SkillInterruptType::Initiative);
    // The request does not end the cast inside the call. It takes effect in the frames that
    // follow.
    EXPECT_TRUE(skill()->IsCastting());
    RunFrames(2);
    EXPECT_THAT(postedIds(), ElementsAre(31033, 31032));
    EXPECT_FALSE(LivePerform("pose"));
}

// The second request names another target and another point. Neither may overwrite what the
// running cast holds, and the lack of 31033 shows that the cast reached its regular end.
TEST_F(CastTest, ARefusedRequestLeavesTheRunningCastAlone) {
    SpawnWithSlowSkill();
    CastUpTo(SkillCastPhase::Cast_In);

    caster->Conjure_Force("s", caster, Vec3(5, 0, 5));

    EXPECT_TRUE(skill()->IsInSkillCastIn());
    EXPECT_EQ(skill()->attackTarget, wolf);
    EXPECT_THAT(*skill()->attackPosition, IsAt(0, 0, 1.5f, 0.2f));
    Advance(1);
    EXPECT_THAT(postedIds(), ElementsAre(31032));
}

TEST_F(CastTest, ARestartedSkillKeepsItsOldActionsAndIsDeafOnceIdle) {
    SpawnWithSkill("skill_phase = '0,0.5,0'");
    CastUpToPerforms();
    // Holds the first cast's perform itself, because a lookup by id after the restart could return
    // the new one.
    const auto oldPerform = LivePerform("pose");
    caster->Conjure_Force("s", wolf);
    RunFrames(3);
    EXPECT_TRUE(oldPerform->IsPlaying());

    Advance(1);
    // The 0.5 second cast is over by now, so even a forced interruption finds an idle skill and
    // must not announce a break.
    caster->InterruptAction(SkillInterruptType::Force);
    RunFrames(2);
    EXPECT_THAT(postedIds(), testing::Not(testing::Contains(31033)));
}

TEST_F(CastTest, AnEndRequestEndsOnlyTheSkillThatItNames) {
    SpawnWithSkill("skill_phase = '0,2,0'");
    CastUpToPerforms();
    caster->StopAction("other");
    // A stop request to another unit must not touch the caster's skill.
    wolf->StopAction("");
    RunFrames(2);
    EXPECT_TRUE(skill()->IsCastting());

    // The first round ends the cast that is still running from above; the second has to start its
    // own.
    for (const char* named : {"s", ""}) {
        // The skill lock outlasts the cast that it ended, so the second cast is forced.
        if (!skill()->IsCastting()) caster->Conjure_Force("s", wolf);
        ASSERT_TRUE(RunUntil([&] { return skill()->IsInSkillCastIn(); }, 2));
        caster->StopAction(named);
        RunFrames(2);
        EXPECT_FALSE(skill()->IsCastting()) << '"' << named << '"';
        EXPECT_THAT(Live<StartSkillAction>(), IsEmpty());
    }
}

TEST_F(CastTest, ACasterThatDiesBeforeTheFirstStepCastsNothing) {
    SpawnWithSlowSkill();
    caster->Conjure("s", wolf);
    // Death comes after the request but before a frame has run, so the cast closes with 31032 and
    // never posts the opening 31030.
    caster->SetLive(false);
    Advance(0.6f);
    EXPECT_THAT(postedIds(), ElementsAre(31032));
}

TEST_F(CastTest, ABasicAttackStretchesItsPhasesOverTheAttackTime) {
    AddSkill("jab",
             "skill_type = 1, skill_logic_type = 1, skill_phase = '0.4,0.6,1', start_action_ids = 'pose', cd = 9");
    AddHero("boxer", "attack_id = 'jab', atk_speed = 2");
    SpawnWithSkill("");
    const UnitHandle boxer = SpawnHero("boxer", {1, 0, 1});
    // The boxer attacks beside the fixture's own caster, which is spawned here only to set up the
    // scene with its wolf.
    RunFrames(2);

    boxer->ComboAttack(nullptr);
    RunFrames(5);
    EXPECT_THAT(posted, IsEmpty()) << "it needs a target";

    boxer->ComboAttack(wolf);
    Advance(1);
    ASSERT_THAT(postedIds(), ElementsAre(31045, 31046, 31047));
    // The gaps of 0.14 and 0.42 seconds are shorter than the row's first two phases of 0.4 and
    // 0.6, which shows that the phases are rescaled.
    EXPECT_NEAR(posted[1].time - posted[0].time, 0.03 + 0.11, 2 * kFrame);
    EXPECT_NEAR(posted[2].time - posted[1].time, 0.16 + 0.26, 2 * kFrame);
    // The row's cd of 9 is not applied to a basic attack.
    EXPECT_EQ(boxer->GetCDTime("jab"), 0);
}

TEST_F(CastTest, ABasicAttackOnAnAreaPutsTheUnitAimedAtFirst) {
    AddSkill("sweep", "skill_type = 1, target_range = '2|3', max_num = 0");
    AddHero("brawler", "attack_id = 'sweep'");
    SpawnWithSkill("");
    const UnitHandle brawler = SpawnHero("brawler", {1, 0, 0});
    const UnitHandle aimed = SpawnMonster("wolf", {1, 0, 1.5f});
    RunFrames(2);
    const Handle<Skill> sweep = brawler->getSkillOrAttackById("sweep");
    // The wolf was spawned before this unit, so the expected order comes from the aim and not from
    // the order of spawning.
    sweep->attackTarget = aimed;
    EXPECT_THAT(*sweep->GetSkillTargets(), ElementsAre(aimed, wolf));
}

TEST_F(CastTest, TheComboAdvancesAlsoOnARefusal) {
    for (const char* id : {"left", "right"})
        AddSkill(id, "skill_type = 1, skill_phase = '0,0,0', start_action_ids = '[]'");
    AddHero("boxer", "attack_id = 'left,right'");
    SpawnWithSkill("");
    const UnitHandle boxer = SpawnHero("boxer", {1, 0, 1});
    RunFrames(2);

    // The empty handle is refused and posts nothing, yet it moves the combo from "left" to
    // "right". The two real attacks are then "right" and, after wrapping round, "left".
    for (const UnitHandle target : {UnitHandle(), wolf, wolf}) {
        boxer->ComboAttack(target);
        RunFrames(5);
    }
    ASSERT_THAT(postedIds(), ElementsAre(31045, 31046, 31047, 31045, 31046, 31047));
    EXPECT_EQ(posted[0].payload, Value("right"));
    EXPECT_EQ(posted[3].payload, Value("left"));
}

TEST_F(CastTest, ASkillWithoutATargetTellsOnlyThePlayer) {
    SpawnWithSkill("", {.tag = "Player"});
    caster->Conjure("s", caster);
    // Some 42 units from the origin, so that the request without a target finds nobody to take.
    // Clearing the log drops whatever the first request posted.
    wolf->transform().SetPosition({30, 0, 30});
    RunFrames(20);
    posted.clear();
    caster->Conjure("s", nullptr);
    RunFrames(2);
    EXPECT_THAT(postedIds(), ElementsAre(31039));
}

TEST_F(CastTest, TheDeadCountTowardsTheMostTargets) {
    SpawnWithSkill("max_num = 2");
    const UnitHandle dead = SpawnMonster("wolf", {5, 0, 0});
    const UnitHandle spared = SpawnMonster("wolf", {7, 0, 0});
    dead->SetLive(false);
    CastUpToPerforms();

    // The dead unit uses up the first of the two places and the wolf the second, so the third unit
    // goes unhurt and only the wolf is reported.
    ReportHit({dead, wolf, spared});
    RunFrames(1);

    EXPECT_THAT(hitIds(), ElementsAre(wolf->unique_id));
}

TEST_F(CastTest, DefendingBreaksTheRunningSkillAndCastsOncePerCommand) {
    SpawnWithSkill("skill_phase = '0,2,0'");
    GiveCommonSkill("common_fangyu");
    // The taunt test gets its answer without this call, so the unit already listens after its
    // spawn. The single defence cast below shows that a repeated OnInit does not make it answer
    // twice.
    caster->actionController()->OnInit();
    CastUpTo(SkillCastPhase::Cast_In);

    // Carries the wolf's id, so the caster must ignore it; only the next message is meant for it.
    EntityMessageManager::SendMsg(Message::Entity_Control_Defense, wolf->unique_id);
    EntityMessageManager::SendMsg(Message::Entity_Control_Defense, caster->unique_id);
    Advance(0.4f);

    ASSERT_THAT(postedIds(), ElementsAre(31033, 31032, 31030, 31034, 30088, 31031));
    EXPECT_EQ(posted[1].payload, Value("s"));
    EXPECT_EQ(posted[5].payload, Value("common_fangyu"));
}

TEST_F(CastTest, TheControllerHearsItsThreeMessagesOnceWhileItsUnitIsIn) {
    SpawnWithSkill("");
    const int kinds[] = {Message::Entity_Control_Taunt, Message::Entity_Control_Defense,
                         Message::Entity_Skill_PreStart};
    caster->actionController()->OnInit();
    std::vector<int> before;
    // Only differences from these counts are checked, so other listeners to the same messages do
    // not disturb the test.
    for (const int id : kinds) before.push_back(EntityMessageManager::CallbackCount(id));
    caster->actionController()->OnExit();
    for (size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(EntityMessageManager::CallbackCount(kinds[i]), before[i] - 1) << kinds[i];
    }
    caster->actionController()->OnInit();
    for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(EntityMessageManager::CallbackCount(kinds[i]), before[i]);
}

TEST_F(CastTest, TauntingWaitsForItsCooldown) {
    SpawnWithSkill("");
    GiveCommonSkill("common_chaofeng");
    caster->SetCDTime("common_chaofeng", 0.2f);
    // The first message finds 0.2 seconds of cooldown left and is dropped, not queued. The 0.3
    // seconds after it let the cooldown run out for the second.
    for (const bool isReady : {false, true}) {
        EntityMessageManager::SendMsg(Message::Entity_Control_Taunt, caster->unique_id);
        Advance(0.3f);
        EXPECT_EQ(!posted.empty(), isReady);
    }
}

TEST_F(CastTest, APlainSkillDealsItsDamage) {
    AddSkill("s");
    SpawnCaster("s");
    caster->Conjure("s", wolf);
    Advance(1);
    EXPECT_THAT(hitIds(), ElementsAre(wolf->unique_id));
    EXPECT_NEAR(wolf->hp(), 900, 10);
}

// The row has an end perform, so ending the skill on exit could itself start something new. Both
// the actions and the scene objects named after them must be gone.
TEST_F(CastTest, NoActionOutlivesTheBattle) {
    SpawnWithSkill("end_action_ids = 'pose2'");
    CastUpToPerforms();
    GameManager::SetGameState(GameState::Game_Exit);
    Advance(1);
    EXPECT_EQ(LiveActions::count(), 0);
    for (const auto& root : Scene::Roots()) {
        EXPECT_THAT(root->name(), testing::Not(testing::ContainsRegex("^(Action|Effect|Damage)_")));
    }
}

}  // namespace
}  // namespace vuror

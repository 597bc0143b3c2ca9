/*
 * Exercises what each skill_logic_type does between the start of its performs and the return of
 * control to the caster. Tests either cast the skill normally or create its phase actions
 * directly, then feed hits in with ReportHit and read the damage ids, buffs, position and locks.
 * The logics that move the caster or change its layer and immunity are tested for regular and
 * interrupted ends, because the caster must get back exactly what was taken. Other groups cover
 * sub-casts, channels and repeated hits.
 */
#include "core/CoreLinks.h"
#include "effect/buff/BuffManager.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/effect/CharacterEffect.h"
#include "skill/SkillTest.h"
#include "skill/action/EndSkillAction.h"
#include "skill/action/HitSkillAction.h"
#include "skill/action/ReadySkillAction.h"
#include "skill/action/StartSkillAction.h"
#include "skill/logic/JianRengFengBaoAction.h"
#include "skill/logic/ShanShuoAction.h"

namespace vuror {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Remembers the caster's state from before a cast so that a test can ask whether the logic
// restored it.
class SkillLogicTest : public SkillTest {
protected:
    // One long phase of 4 seconds leaves the logic time to finish by itself, so what ends early is
    // the logic's own doing. With max_num = 0 the tests with five and more targets are not cut
    // short by the row.
    void SpawnWithLogic(SkillLogicType type, std::string_view cells = "") {
        SpawnWithSkill(fmt::format("skill_logic_type = {}, skill_phase = '0,4,0', max_num = 0, {}",
                                   static_cast<int>(type), cells));
        // Has to be read before the cast, since some logics move the caster to another layer.
        homeLayer = caster->object().layer();
    }
    /// "s" in one slot with a hostile and a friendly skill, which play "pose2" and "pose3".
    void SpawnWithGroup(SkillLogicType type) {
        // The position in the slot matters: the casting skill comes first, the one for enemies
        // second and the one for friends third.
        AddSkill("s", fmt::format("skill_logic_type = {}, skill_phase = '0,4,0'", static_cast<int>(type)));
        AddSkill("hostile", "start_action_ids = 'pose2', damage_id = '[]'");
        AddSkill("friendly", "start_action_ids = 'pose3'");
        SpawnCaster("s,hostile,friendly");
    }
    void ForceInterrupt() {
        caster->InterruptAction(SkillInterruptType::Force);
        // Interruptions take effect in later frames, so the caster must not be examined right
        // after the call.
        RunFrames(2);
    }
    // Drops the locks of the interruption and the attack first. A caster that still cannot move or
    // attack afterwards is held by something that the logic failed to give back.
    void ExpectCasterGivenBack() {
        EXPECT_EQ(caster->object().layer(), homeLayer);
        EXPECT_FALSE(caster->WuDi().IsInState());
        caster->ResetInterrupt();
        caster->ResetAttack();
        EXPECT_TRUE(caster->CanMove());
        EXPECT_TRUE(caster->CanAttack());
    }
    static bool HasBuff(UnitHandle unit, const std::string& id) { return unit->buffManager()->IsHaveBuff(id); }

    // Filled by SpawnWithLogic only; after another way of spawning it is still 0 and must not be
    // compared.
    int homeLayer = 0;
};

class PlainLogicTest : public SkillLogicTest, public testing::WithParamInterface<SkillLogicType> {};

// The hit buff must land on the target alone and the start buff on the caster.
TEST_P(PlainLogicTest, AHitDamagesAndGivesTheHitBuffAndTheEndPlaysTheEndPerforms) {
    AddBuff("mine");
    AddBuff("theirs");
    SpawnWithLogic(GetParam(),
                   "start_buff_ids = 'mine', hit_buff_ids = 'theirs', end_action_ids = 'pose2', distance = 2");
    CastUpToPerforms();
    EXPECT_TRUE(HasBuff(caster, "mine"));

    ReportHit({wolf});
    RunFrames(2);
    EXPECT_THAT(hitIds(), ElementsAre(wolf->unique_id));
    EXPECT_TRUE(HasBuff(wolf, "theirs"));
    EXPECT_FALSE(HasBuff(caster, "theirs"));
    EXPECT_FALSE(LivePerform("pose2"));

    // The wait is limited to 3 seconds, less than the 4 second phase, so the end performs must
    // follow the end of the start perform and not that of the phase.
    ASSERT_TRUE(RunUntil([&] { return !LivePerform("pose"); }, 3));
    EXPECT_TRUE(LivePerform("pose2"));
}

TEST_P(PlainLogicTest, ItsDamageNodeWoundsTheTarget) {
    SpawnWithLogic(GetParam(), "start_action_ids = 'swing', damage_id = '1'");
    CastUpToPerforms();
    Advance(3);
    ASSERT_THAT(hitIds(), Not(IsEmpty()));
    // HuoYanBaoHong may repeat a hit, up to four in all; the other types strike once at most. The
    // health is then checked against the real number of hits, so three hits mean about 700.
    EXPECT_LE(hitIds().size(), GetParam() == SkillLogicType::HuoYanBaoHong ? 4 : 1);
    EXPECT_NEAR(wolf->hp(), 1000 - 100 * std::ssize(hitIds()), 40);
}

INSTANTIATE_TEST_SUITE_P(Logics, PlainLogicTest,
                         testing::Values(SkillLogicType::Attck, SkillLogicType::Skill, SkillLogicType::RenWu,
                                         SkillLogicType::FaLiSheQu, SkillLogicType::JinDianLianJie,
                                         SkillLogicType::HuoYanBaoHong, SkillLogicType::AnSha,
                                         SkillLogicType::SiWangLianHua, SkillLogicType::MorphSpecial));

TEST_F(SkillLogicTest, InTestModeThePlayersListsReplaceTheRows) {
    for (const char* id : {"row", "atStart", "onHit"}) AddBuff(id);
    SpawnWithSkill("hit_buff_ids = 'row'", {.tag = "Player"});
    // A copy of the global hooks, taken before two of them are replaced. Assigning it back
    // afterwards keeps test mode from leaking into other tests.
    const CoreLinks links = CoreLinks::Instance();
    CoreLinks::Instance().isTestMode = [] { return true; };
    // Returns a different id for each use, so the expectations can tell the start list from the
    // hit list.
    CoreLinks::Instance().getTestBuffs = [](bool onHit) {
        return IdList(std::in_place, 1, onHit ? "onHit" : "atStart");
    };
    CastUpToPerforms();
    ReportHit({wolf});
    RunFrames(2);
    CoreLinks::Instance() = links;

    EXPECT_TRUE(HasBuff(caster, "atStart"));
    EXPECT_TRUE(HasBuff(wolf, "onHit"));
    EXPECT_FALSE(HasBuff(wolf, "row"));
}

// The test list contains "test" for both uses, yet the action applies the row's start buff. For a
// phase action the replacement therefore does not reach the start list.
TEST_F(SkillLogicTest, InTestModeAPhaseActionReplacesOnlyItsHitLists) {
    for (const char* id : {"row", "test"}) AddBuff(id);
    SpawnWithSkill("start_buff_ids = 'row'", {.tag = "Player"});
    const CoreLinks links = CoreLinks::Instance();
    CoreLinks::Instance().isTestMode = [] { return true; };
    CoreLinks::Instance().getTestBuffs = [](bool) { return IdList(std::in_place, 1, "test"); };
    const auto action = ActionManager::EndSkill(skill()->skillKey(), caster);
    ASSERT_TRUE(action);
    action->AddBuff(skill()->skillKey(), SkillPhrase::Start, {});
    RunFrames(2);
    CoreLinks::Instance() = links;

    EXPECT_TRUE(HasBuff(caster, "row"));
    EXPECT_FALSE(HasBuff(caster, "test"));
}

TEST_F(SkillLogicTest, APhaseActionWithoutARowDoesNothingUntilItsOwnerEndsIt) {
    SpawnWithSkill("");
    // A valid key with a skill id that has no row. The caster stays valid, so the missing row is
    // the only thing that the actions lack.
    SkillDataKey missing = skill()->skillKey();
    missing.mSkillID = "missing";
    const std::shared_ptr<BaseSkillAction> actions[] = {
        ActionManager::ReadySkill(missing, caster, {}), ActionManager::StartSkill(missing, caster, {}),
        ActionManager::EndSkill(missing, caster), ActionManager::HitSkill(missing, caster, OnlyTarget(wolf))};
    RunFrames(3);
    for (const auto& action : actions) {
        ASSERT_TRUE(action);
        EXPECT_TRUE(action->IsPlaying());
        EXPECT_THAT(action->children(), IsEmpty());
    }
    // The two that a cast keeps track of end with it.
    caster->skillManager()->DestroyAction("missing");
    EXPECT_TRUE(actions[0]->IsDestroyed());
    EXPECT_TRUE(actions[1]->IsDestroyed());
}

// For each type this lists the children made by the ready action and by the start action. Several
// types, such as 7 and 17, make none for either, and type 15 has a skill logic but no ready logic.
TEST_F(SkillLogicTest, TheLogicTypeChoosesTheReadyLogicAndTheSkillLogic) {
    const struct {
        int type;
        std::vector<std::string> ready;
        std::vector<std::string> logic;
    } cases[] = {
        {0, {}, {}},
        {1, {"SimpleReadySkillAction"}, {"SimpleSkillAction"}},
        {7, {}, {}},
        {8, {}, {}},
        {13, {"SimpleReadySkillAction"}, {"HuoYanBaoHongAction"}},
        {14, {"AnAhaReadyAction"}, {"SimpleSkillAction"}},
        {15, {}, {"SiWangLiHuanAction"}},
        {16, {"SimpleReadySkillAction"}, {"MorphSpecialAction"}},
        {17, {}, {}},
    };
    std::string ids;
    for (const auto& row : cases) {
        const std::string id = fmt::format("type{}", row.type);
        AddSkill(id, fmt::format("skill_logic_type = {}, start_action_ids = 'pose', ready_action_ids = 'pose2,pose3'",
                                 row.type));
        ids += (ids.empty() ? "" : ",") + id;
    }
    SpawnCaster(ids);
    const auto kinds = [](const BaseSkillAction& action) {
        std::vector<std::string> found;
        for (const ActionRef& child : action.children()) {
            const std::string& name = child->mActionName();
            // Cuts the seven characters of the prefix and the part from the last underscore on. A
            // name like "Action_SimpleSkillAction_12" gives 17 characters from position 7,
            // "SimpleSkillAction".
            found.push_back(name.substr(7, name.rfind('_') - 7));
        }
        return found;
    };
    for (const auto& [type, ready, logic] : cases) {
        SCOPED_TRACE(type);
        const SkillDataKey key = caster->getSkillOrAttackById(fmt::format("type{}", type))->skillKey();
        const auto readying = ActionManager::ReadySkill(key, caster, OnlyTarget(wolf));
        const auto starting = ActionManager::StartSkill(key, caster, OnlyTarget(wolf));
        RunFrames(2);
        EXPECT_EQ(kinds(*readying), ready);
        EXPECT_EQ(kinds(*starting), logic);
        // These actions belong to no running cast that would end them, so they are destroyed by
        // hand before the next type.
        readying->Destroy();
        starting->Destroy();
    }
}

TEST_F(SkillLogicTest, AnAssassinationReadiesTheCasterAndItsVictim) {
    SpawnWithLogic(SkillLogicType::AnSha, "ready_action_ids = 'pose2,pose3'");
    CastUpToPerforms();
    // The ready performs are shared out by position: the first goes to the caster and the second
    // to its target.
    EXPECT_EQ(LivePerform("pose2")->action_unit, caster);
    EXPECT_EQ(LivePerform("pose3")->action_unit, wolf);
}

// Three start performs give two strikes, both on the only target, before the caster is back at the
// origin. Halfway through it stands near the wolf, immune and on another layer.
TEST_F(SkillLogicTest, TuxiStrikesOnceLessThanItHasStartPerformsAndReturns) {
    SpawnWithLogic(SkillLogicType::TuXi, "start_action_ids = 'pose,pose2,pose3', hit_action_ids = 'pose'");
    wolf->transform().SetPosition({0, 0, 6});
    CastUpToPerforms();
    Advance(0.5f);
    EXPECT_THAT(caster->position(), IsAt(1, 0, 5, 1.1f));
    EXPECT_TRUE(caster->WuDi().IsInState());
    EXPECT_EQ(caster->object().layer(), Layers::Find("ChongZhuang"));

    Advance(3);
    EXPECT_THAT(hitIds(), ElementsAre(wolf->unique_id, wolf->unique_id));
    EXPECT_THAT(caster->position(), IsAt(0, 0, 0, 0.2f));
    ExpectCasterGivenBack();
}

// Four start performs make three strikes for two targets. The list is used in order and its last
// entry is repeated, which gives wolf, second, second.
TEST_F(SkillLogicTest, TuxiDashesAgainAtItsLastTargetWhenItHasMoreDashesThanTargets) {
    SpawnWithLogic(SkillLogicType::TuXi, "start_action_ids = 'pose,pose,pose,pose'");
    const UnitHandle second = SpawnMonster("wolf", {3, 0, 3});
    std::vector<UnitHandle> struck;
    // Starts the action without a cast and hooks its damage callback, so the targets are recorded
    // in the order of the strikes.
    ActionManager::StartSkill(skill()->skillKey(), caster, std::vector{wolf, second})->OnSkillDamageCallback =
        [&](BaseSkillAction&, const TargetList& targets) {
            struck.insert(struck.end(), Each(targets).begin(), Each(targets).end());
        };
    Advance(8);
    EXPECT_THAT(struck, ElementsAre(wolf, second, second));
    ExpectCasterGivenBack();
}

// The empty handle comes first and must not stop the sequence. Seven performs still produce three
// hits, as many as four performs do.
TEST_F(SkillLogicTest, TuxiSkipsMissingTargetsAndDashesAtMostFourTimes) {
    SpawnWithLogic(SkillLogicType::TuXi, "start_action_ids = 'pose,pose,pose,pose,pose,pose,pose'");
    ActionManager::StartSkill(skill()->skillKey(), caster, std::vector{UnitHandle(), wolf});
    Advance(0.5f);
    EXPECT_TRUE(caster->WuDi().IsInState());
    Advance(6);
    EXPECT_EQ(Live<HitSkillAction>().size(), 3);
    ExpectCasterGivenBack();
}

TEST_F(SkillLogicTest, AnInterruptedTuxiGivesItsCasterBackExactlyOnce) {
    SpawnWithLogic(SkillLogicType::TuXi, "start_action_ids = 'pose,pose2,pose3'");
    wolf->transform().SetPosition({0, 0, 20});
    // The test adds one immunity of its own. After the interruption the count must be 1: a value
    // of 2 would mean that the dash kept its share, 0 that it was taken back twice.
    caster->WuDi().Add();
    CastUpToPerforms();
    RunFrames(5);
    // Makes sure that the caster is well on its way, or the return to the origin would prove
    // nothing.
    ASSERT_GT(caster->position().z, 2);

    ForceInterrupt();
    Advance(1);

    EXPECT_THAT(caster->position(), IsAt(0, 0, 0, 0.2f));
    EXPECT_EQ(caster->WuDi().count(), 1);
    // Removes the test's own immunity, because the check that follows expects none at all.
    caster->WuDi().Remove();
    ExpectCasterGivenBack();
}

TEST_F(SkillLogicTest, TuxiShowsItsCasterAgainFacingItsOldWayHoweverItEnds) {
    SpawnWithLogic(SkillLogicType::TuXi, "start_action_ids = 'pose,pose2,pose3'");
    // The renderer must be attached before InitRenderer is called with the caster.
    caster->mRender = caster->object().AddComponent<MeshRenderer>();
    caster->mCharacterEffect = caster->object().AddComponent<CharacterEffect>();
    caster->mCharacterEffect->InitRenderer(*caster);
    wolf->transform().SetPosition({0, 0, 6});
    for (const bool isInterrupted : {false, true}) {
        SCOPED_TRACE(isInterrupted);
        CastUpToPerforms();
        Advance(0.5f);
        EXPECT_FALSE(caster->mRender->enabled());

        // The same checks follow both ways of ending: a forced break in the middle of the dash, or
        // enough time to finish it.
        isInterrupted ? ForceInterrupt() : Advance(4);
        EXPECT_TRUE(caster->mRender->enabled());
        EXPECT_THAT(caster->transform().forward(), IsAt(0, 0, 1, 0.05f));
    }
}

// When the unit is stopped, the immunity goes but the move control stays off, even after
// ResetInterrupt has lifted the interruption locks. A stopped unit thus does not get the full
// restoration that ExpectCasterGivenBack looks for.
TEST_F(SkillLogicTest, ADashThatTheBattleStopsLeavesTheControlsOff) {
    SpawnWithLogic(SkillLogicType::TuXi, "start_action_ids = 'pose,pose2,pose3'");
    CastUpToPerforms();
    RunFrames(3);
    caster->UnitStop();
    RunFrames(3);
    caster->ResetInterrupt();
    EXPECT_FALSE(caster->WuDi().IsInState());
    EXPECT_FALSE(caster->CanMove());
}

TEST_F(SkillLogicTest, ABlinkReachesItsPointAlsoInLongFrames) {
    SpawnWithLogic(SkillLogicType::ShanShuo, "skill_trigger = 2, need_target = 0, start_action_ids = 'pose,pose2'");
    // The second round multiplies the time scale by 7 and blinks to the opposite side, so one
    // frame covers a much larger step.
    for (const auto& [timeScale, x] : {std::pair{1.0f, 6.0f}, std::pair{7.0f, -6.0f}}) {
        Time::SetScale(timeScale);
        caster->Conjure_Force("s", nullptr, Vec3(x, 0, -3));
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames(1);
            // Checked in each frame, because a step past the target that is corrected later would
            // not show in the final position.
            ASSERT_LE(std::abs(caster->position().x), 6.01f);
        }
        EXPECT_THAT(caster->position(), IsAt(x, 0, -3, 0.3f));
        ExpectCasterGivenBack();
    }
}

TEST_F(SkillLogicTest, ABlinkOutlivesItsPerformsAndGivesItsCasterBackWhenInterrupted) {
    SpawnWithLogic(SkillLogicType::ShanShuo, "skill_trigger = 2, start_action_ids = 'pose,pose2,pose3'");
    CastUpToPerforms(Vec3(20, 0, 0));
    RunFrames(2);
    const auto blink = Live<ShanShuoAction>().at(0);
    // Removes the performs only. The blink does not depend on them, so it must go on and keep the
    // caster on its other layer.
    blink->DestroyActions();
    EXPECT_TRUE(blink->IsPlaying());
    EXPECT_NE(caster->object().layer(), homeLayer);

    ForceInterrupt();
    // The target lies at x = 20, so the interruption must have stopped the caster on the way and
    // not moved it to the end.
    EXPECT_LT(caster->position().x, 19);
    ExpectCasterGivenBack();
}

// A skill with skill_trigger = 4 supplies no cast point. The logic reports that once and stops its
// start action instead of moving the caster.
TEST_F(SkillLogicTest, ABlinkNeedsAPoint) {
    SpawnWithLogic(SkillLogicType::ShanShuo, "skill_trigger = 4, hit_trigger_type = 2");
    CastUpToPerforms();
    EXPECT_EQ(TakeError(" ShanShuo Error : No skillPos !!"), 1);
    EXPECT_TRUE(Live<StartSkillAction>().at(0)->IsStopped());
}

TEST_F(SkillLogicTest, TheStormLetsItsCasterWalkAndTakesBackOnlyItsOwnImmunity) {
    SpawnWithLogic(SkillLogicType::JianRengFengBao, "start_action_ids = 'pose,pose2', interrupt = 3");
    // The test holds one immunity itself, so the count goes from 1 to 2 during the storm and must
    // return to 1, not to 0.
    caster->MoFaMianYi().Add();
    CastUpToPerforms();
    Advance(0.2f);
    EXPECT_EQ(caster->MoFaMianYi().count(), 2);
    EXPECT_FALSE(caster->CanMove());
    Advance(0.5f);
    // The move lock gives way between 0.2 and 0.7 seconds, while the animation state stays locked
    // until the storm ends.
    EXPECT_TRUE(caster->CanMove());
    EXPECT_TRUE(caster->IsLockAnimState());
    ReportHit({wolf});

    ASSERT_TRUE(RunUntil([&] { return Live<JianRengFengBaoAction>().empty(); }, 2));
    EXPECT_THAT(hitIds(), ElementsAre(wolf->unique_id));
    EXPECT_TRUE(LivePerform("pose2"));
    EXPECT_EQ(caster->MoFaMianYi().count(), 1);
    EXPECT_FALSE(caster->IsLockAnimState());
    ExpectCasterGivenBack();
}

// With no start perform there is nothing to carry the storm, so it must neither grant its immunity
// nor hold the caster.
TEST_F(SkillLogicTest, AStormWithoutAPerformDoesNotKeepItsCaster) {
    SpawnWithLogic(SkillLogicType::JianRengFengBao, "start_action_ids = '[]'");
    CastUpToPerforms();
    EXPECT_FALSE(caster->MoFaMianYi().IsInState());
    ExpectCasterGivenBack();
}

TEST_F(SkillLogicTest, RenWuGivesOneHitBuffPerHit) {
    for (const char* id : {"first", "second"}) AddBuff(id);
    SpawnWithLogic(SkillLogicType::RenWu, "hit_buff_ids = 'first,second'");
    const UnitHandle other = SpawnMonster("wolf", {5, 0, 0});
    CastUpToPerforms();
    // Buffs are dealt out by the number of the hit, not by target. The first hit gives "first" to
    // the wolf, the second gives "second" to the other unit, and the third brings the wolf no
    // "second".
    ReportHit({wolf});
    ReportHit({other});
    ReportHit({wolf});
    RunFrames(2);
    EXPECT_TRUE(HasBuff(wolf, "first"));
    EXPECT_FALSE(HasBuff(wolf, "second"));
    EXPECT_FALSE(HasBuff(other, "first"));
    EXPECT_TRUE(HasBuff(other, "second"));
}

TEST_F(SkillLogicTest, AMultiSkillCastsTheSkillForItsFirstTargetsSide) {
    SpawnWithGroup(SkillLogicType::SWCR);
    CastUpToPerforms();
    RunFrames(1);
    EXPECT_FALSE(LivePerform("pose3"));
    ReportHit({wolf}, "pose2");
    RunFrames(1);
    EXPECT_THAT(hitIds(), ElementsAre(wolf->unique_id));

    // The first entry decides for the whole list: with the knight in front the friendly skill is
    // cast, although the wolf is hostile.
    ActionManager::MultiSkill(skill()->skillKey(), caster, std::vector{SpawnHero("knight", {4, 0, 0}), wolf});
    RunFrames(2);
    EXPECT_TRUE(LivePerform("pose3"));
}

TEST_F(SkillLogicTest, APulseCastsPerTargetAndHandlesEachHitTwice) {
    SpawnWithGroup(SkillLogicType::SiLingMaiChong);
    CastUpToPerforms();
    RunFrames(1);
    ReportHit({wolf}, "pose2");
    RunFrames(1);
    EXPECT_THAT(hitIds(), ElementsAre(wolf->unique_id));
    // One reported hit damages the wolf once but leaves two hit actions, and the first carries the
    // id of the sub-skill instead of that of "s".
    ASSERT_EQ(Live<HitSkillAction>().size(), 2);
    EXPECT_EQ(Live<HitSkillAction>()[0]->skillKey.mSkillID, "hostile");

    const UnitHandle ally = SpawnHero("knight", {4, 0, 0});
    // With a mixed list each target gets the skill for its own side, so the friendly perform must
    // hold the ally alone.
    ActionManager::SiLingMaiChong(skill()->skillKey(), caster, std::vector{wolf, ally});
    RunFrames(2);
    EXPECT_EQ(LivePerform("pose3")->targetEntity, OnlyTarget(ally));
}

// This caster has a single skill in its slot, so there is no second or third one to choose and the
// start action gets no child.
TEST_F(SkillLogicTest, ASubCastNeedsThreeSkillsInItsSlot) {
    SpawnWithLogic(SkillLogicType::SWCR);
    CastUpToPerforms();
    EXPECT_THAT(Live<StartSkillAction>().at(0)->children(), IsEmpty());
}

class ChannelTest : public SkillLogicTest, public testing::WithParamInterface<std::pair<SkillLogicType, float>> {};

TEST_P(ChannelTest, BreaksWhenItsTargetLeavesItsReach) {
    const auto [type, reach] = GetParam();
    SpawnWithLogic(type, "distance = 4");
    CastUpToPerforms();
    // The two positions lie 0.1 inside and 0.1 outside the reach, so the break is tied to the
    // limit itself and not to the movement.
    wolf->transform().SetPosition({0, 0, reach - 0.1f});
    RunFrames(5);
    EXPECT_TRUE(skill()->IsCastting());

    wolf->transform().SetPosition({0, 0, reach + 0.1f});
    RunFrames(4);
    EXPECT_THAT(postedIds(), Contains(31033));
}

// Both types run with distance = 4 but have different limits, 4.5 and 12, so the reach depends on
// the type as well as on the row.
INSTANTIATE_TEST_SUITE_P(Logics, ChannelTest,
                         testing::Values(std::pair{SkillLogicType::FaLiSheQu, 4.5f},
                                         std::pair{SkillLogicType::JinDianLianJie, 12.0f}));

TEST_F(SkillLogicTest, AChannelThatIsOverBreaksNoLaterCast) {
    SpawnWithLogic(SkillLogicType::FaLiSheQu, "distance = 4");
    CastUpToPerforms();
    Advance(4.5f);
    // Puts a new wolf in the fixture's member and keeps the old one, which was the target of the
    // finished channel. Moving the old one away must not break the cast on the new one.
    const UnitHandle first = std::exchange(wolf, SpawnMonster("wolf", {1, 0, 0}));
    ASSERT_TRUE(skill()->StartActionAt(wolf, {}));
    skill()->attackTargets = OnlyTarget(wolf);
    RunFrames(3);

    first->transform().SetPosition({0, 0, 30});
    RunFrames(5);
    EXPECT_THAT(postedIds(), Not(Contains(31033)));
}

TEST_F(SkillLogicTest, ABombardmentRepeatsEachHitOneToFourTimes) {
    SpawnWithLogic(SkillLogicType::HuoYanBaoHong);
    std::vector<UnitHandle> pack;
    // The pack stands in a row from x = -24 to x = 22. With 24 members each possible number of
    // repeats has a fair chance to occur.
    for (int i = 0; i < 24; ++i) pack.push_back(SpawnMonster("wolf", {i * 2.0f - 24, 0, 10}));
    CastUpToPerforms();
    for (const UnitHandle member : pack) ReportHit({member});

    Advance(0.4f);
    // After 0.4 seconds each member has been hit exactly once; the repeats come later.
    EXPECT_EQ(hitIds().size(), pack.size());
    Advance(3);
    std::set<ptrdiff_t> counts;
    for (const UnitHandle member : pack) counts.insert(std::ranges::count(hitIds(), member->unique_id));
    // The set must hold all four counts and no others, so a member hit five times or never would
    // fail here.
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4));
}

TEST_F(SkillLogicTest, TheLotusDamagesThreeUnitsOnceAndHandlesTheHitTwice) {
    SpawnWithLogic(SkillLogicType::SiWangLianHua);
    std::vector<UnitHandle> pack;
    for (int i = 0; i < 5; ++i) pack.push_back(SpawnMonster("wolf", {i * 2.0f, 0, 10}));
    CastUpToPerforms();
    // All five units arrive in one report. The first three in the order of the list are damaged
    // and the hit is then handled twice, without damaging them again.
    ReportHit(pack);
    RunFrames(1);
    EXPECT_THAT(hitIds(), ElementsAre(pack[0]->unique_id, pack[1]->unique_id, pack[2]->unique_id));
    EXPECT_EQ(Live<HitSkillAction>().size(), 2);
}

}  // namespace
}  // namespace vuror

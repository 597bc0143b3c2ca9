/*
 * Creates performs, hit reactions, effects and phase actions directly through ActionManager,
 * mostly without a running cast, and inspects what comes back. The result is an empty reference
 * when the creation is refused, or an action whose children, targets and state can be read. Rows
 * are added before the spawn, and expected errors are taken from the log by the test that causes
 * them.
 */
#include "effect/buff/BuffActions.h"
#include "effect/damage/DamageAction.h"
#include "effect/damage/DataActions.h"
#include "effect/high/ControlActions.h"
#include "effect/high/DisplacementActions.h"
#include "effect/high/HighEffType.h"
#include "effect/high/ProtectiveActions.h"
#include "effect/high/StartHighEffectAction.h"
#include "effect/projectile/LinkAction.h"
#include "effect/projectile/MissileAction.h"
#include "presentation/effect/CharacterEffectAction.h"
#include "presentation/effect/PlayEffectAction.h"
#include "skill/SkillTest.h"
#include "skill/action/HitAction.h"
#include "skill/action/HitSkillAction.h"
#include "skill/action/PerformVo.h"
#include "skill/action/ReadySkillAction.h"
#include "skill/action/SimpleAction.h"
#include "skill/action/StopSkillAction.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::Pair;

using PerformTest = SkillTest;

// The first number of effect_type decides what a perform becomes. Some types end inside the
// creating call, some live on without children and others make one or two. A count of -1 stands
// for the first group, as a real count cannot be negative.
TEST_F(PerformTest, APerformEndsAtOnceStaysChildlessOrMakesItsChildren) {
    constexpr int kEnded = -1;
    const struct {
        std::string effectType;
        bool hasTargets;
        int children;
    } cases[] = {
        {"0", true, kEnded}, {"15", true, kEnded}, {"1", false, 1}, {"2", false, 0},
        {"5|1.5", true, 0},  {"8", false, 0},      {"11", true, 2},
    };
    for (const auto& row : cases) {
        AddPerform("kind" + row.effectType, fmt::format("effect_type = '{}', effect_time = 1", row.effectType));
    }
    SpawnWithSkill("");
    for (const auto& [effectType, hasTargets, children] : cases) {
        SCOPED_TRACE(effectType);
        // The list holds an empty handle between two units, so the types that use targets must
        // cope with a gap. Type 11 makes two children from these three entries.
        const auto targets = hasTargets ? std::vector{wolf, UnitHandle(), caster} : std::vector<UnitHandle>();
        const auto perform = ActionManager::PlayPerform({}, "kind" + effectType, caster, targets);
        EXPECT_EQ(perform->IsDestroyed() ? kEnded : std::ssize(perform->children()), children);
    }

    // An unknown id still returns an action, but one that is already destroyed, so the caller can
    // dereference the result.
    EXPECT_TRUE(ActionManager::PlayPerform({}, "absent", caster)->IsDestroyed());
    EXPECT_TRUE(Logged(" #### perform error : cannot find absent"));
    TakeError("absent");
}

TEST_F(PerformTest, APerformRecordTakesItsRowAndRefusesAnUnknownId) {
    // The rows have no column for an end perform, so no record has one.
    AddPerform("first", "effect_id = 'spark', endPerformId = 'second'");
    AddPerform("second");
    SpawnWithSkill("");
    const std::unique_ptr<PerformVo> first = PerformVo::Create("first", caster);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->performId, "first");
    EXPECT_EQ(first->effect_id, "spark");
    EXPECT_EQ(first->caster, caster);
    EXPECT_FALSE(first->endPerform);

    // Each of the three ids logs the refusal once, hence the count of 3 below. Only "absent"
    // leaves a further error to be taken, for the row that was looked up.
    for (const char* id : {"", "[]", "absent"}) EXPECT_FALSE(PerformVo::Create(id, caster)) << id;
    EXPECT_EQ(TakeError(" PerformVo Error : No Perform !! "), 3);
    TakeError("absent");
}

// The same dead caster is refused by PlayPerform and EndSkill but accepted by
// PlayPerformMustntLive and HitSkill. Their own refusals here have other causes: the id "[]" in
// one and the missing target list in the other.
TEST_F(PerformTest, ADeadCasterPlaysOnlyWhatNeedsNoLife) {
    SpawnWithSkill("");
    const SkillDataKey key = skill()->skillKey();
    caster->SetLive(false);

    EXPECT_FALSE(ActionManager::PlayPerform(key, "pose", caster));
    EXPECT_FALSE(ActionManager::EndSkill(key, caster));
    EXPECT_FALSE(ActionManager::PlayPerformMustntLive(key, "[]", caster));
    EXPECT_FALSE(ActionManager::HitSkill(key, caster, std::nullopt));
    // An empty list counts as a list; only std::nullopt is refused.
    EXPECT_TRUE(ActionManager::HitSkill(key, caster, std::vector<UnitHandle>()));
    EXPECT_TRUE(ActionManager::PlayPerformMustntLive(key, "pose", caster)->IsPlaying());
}

// Runs each creation between two readings of the id counter. A refusal has to come before an id is
// drawn, while an accepted action must carry exactly the next one.
TEST_F(PerformTest, ARefusedCreationTakesNoIdAndAnAcceptedOneIsMade) {
    AddHighEffect("mark");
    AddBuff("b");
    SpawnWithSkill("");
    const SkillDataKey key = skill()->skillKey();
    // A copy of a valid key with only the skill id changed, so the id alone causes the refusal.
    SkillDataKey invalid = key;
    invalid.mSkillID = "Null";
    const UnitHandle dead = SpawnMonster("wolf", {3, 0, 0});
    dead->SetLive(false);
    const TargetList none;
    const TargetList empty = std::vector<UnitHandle>();
    // Reading the counter uses up an id, because it creates an action. If that action gets 7, the
    // result is 8, the id that the next creation must receive.
    const auto nextId = [] { return BaseAction::CreateAction<CompositeAction>()->actionId + 1; };

    const struct {
        const char* what;
        std::function<ActionRef()> make;
        bool isMade;
    } cases[] = {
        {"a perform of a dead caster", [&] { return ActionManager::PlayPerform(key, "pose", dead); }, false},
        {"a bullet without unit or point", [&] { return ActionManager::Bullet(key, "pose", caster, nullptr); }, false},
        {"darts without a point", [&] { return ActionManager::Darts(key, "pose", caster, std::nullopt); }, false},
        {"a hit on nobody", [&] { return ActionManager::Hit(key, "pose", nullptr, caster); }, false},
        {"hit reactions without a list", [&] { return ActionManager::HitSkill(key, caster, none); }, false},
        {"a phase of an invalid skill", [&] { return ActionManager::ReadySkill(invalid, caster, empty); }, false},
        {"a stun without targets", [&] { return ActionManager::YunXuan("mark", empty, caster); }, false},
        {"a stance of a dead unit", [&] { return ActionManager::FangYu("mark", dead); }, false},
        {"a buff on a dead unit", [&] { return ActionManager::AddBuff("b", 1, dead, caster); }, false},
        {"an invalid high effect", [&] { return ActionManager::StartHighEffect("null", 1, empty, caster); }, false},
        {"a change without ids", [&] { return ActionManager::BuffChange(wolf, caster, IdList(std::in_place), false); },
         false},
        {"an effect without ids", [&] { return ActionManager::PlayCharacterEffect("[]", caster, 0); }, false},
        {"hit reactions of a dead caster", [&] { return ActionManager::HitSkill(key, dead, empty); }, true},
        {"a block without targets", [&] { return ActionManager::GeDang("mark", empty, caster); }, true},
        {"a damage node of an invalid perform", [&] { return ActionManager::AddDamage(key, "[]", caster, none); },
         true},
        {"a perform of a dead caster, which needs no life",
         [&] { return ActionManager::PlayPerformMustntLive(key, "pose", dead); }, true},
    };
    for (const auto& [what, make, isMade] : cases) {
        SCOPED_TRACE(what);
        const int id = nextId();
        const ActionRef made = make();
        EXPECT_EQ(bool(made), isMade);
        if (made) EXPECT_EQ(made->actionId, id);
        // After a refusal the probe itself takes the predicted id. With 8 predicted it becomes
        // action 8 and returns 9; a refusal that had drawn an id would give 10.
        if (!made) EXPECT_EQ(nextId(), id + 1);
    }

    const auto start = ActionManager::StartHighEffect("mark", 1, empty, caster);
    ASSERT_TRUE(start);
    // No point was passed, and the action then holds the zero vector.
    EXPECT_EQ(start->skillPosition, kZero);
    const auto stop = ActionManager::StopSkill(key, caster);
    ASSERT_TRUE(stop);
    // The stop action does its work while it is created, so it comes back non-null but already
    // destroyed.
    EXPECT_TRUE(stop->IsDestroyed());
}

// Both pushes have the same type and parameters, so the difference comes from the id alone.
// Destroying what is filed under the skill name ends HighEff_131 and leaves HighEff_132 playing.
TEST_F(PerformTest, OnlyTheInterruptiblePushIsFiledUnderItsSkill) {
    for (const char* id : {"HighEff_131", "HighEff_132"}) {
        AddHighEffect(
            id, fmt::format("higheff_type = {}, higheff_param = '0.5|100|10'", static_cast<int>(HighEffType::WeiYi)));
    }
    SpawnWithSkill("");
    const auto filed = ActionManager::Weiyi("HighEff_131", OnlyTarget(wolf), caster);
    const auto other = ActionManager::Weiyi("HighEff_132", OnlyTarget(wolf), caster);
    ASSERT_TRUE(filed && other);
    // Both must be playing before the destruction, or the check on the first would prove nothing.
    RunFrames(2);
    ASSERT_TRUE(filed->IsPlaying() && other->IsPlaying());

    caster->skillManager()->DestroyAction("Skill_Tunvlang_01");
    EXPECT_TRUE(filed->IsDestroyed());
    EXPECT_FALSE(other->IsDestroyed());
}

// The number after the bar loses its fraction and then selects the reaction: 0.7 becomes 0 and
// plays an effect, 1.9 becomes 1 and makes a link, 2 absorbs and 3 makes no child.
TEST_F(PerformTest, AHitReactionTruncatesItsParameter) {
    for (const char* param : {"0.7", "1.9", "2", "3"})
        AddPerform(fmt::format("h{}", param), fmt::format("effect_type = '11|{}'", param));
    SpawnWithSkill("");
    const SkillDataKey key = skill()->skillKey();
    // Returns null unless there is exactly one child, so a surplus child fails the cast that
    // follows instead of passing unseen.
    const auto only = [](const std::shared_ptr<HitAction>& hit) {
        return hit->children().size() == 1 ? hit->children()[0] : nullptr;
    };
    const auto effect = only(ActionManager::Hit(key, "h0.7", wolf, caster));
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayEffectAction>(effect));
    const auto link = std::dynamic_pointer_cast<LinkAction>(only(ActionManager::Hit(key, "h1.9", wolf, caster)));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->action_unit, wolf);
    EXPECT_EQ(link->targetEntity, OnlyTarget(caster));
    const auto absorb = std::dynamic_pointer_cast<AbsorbAction>(only(ActionManager::Hit(key, "h2", wolf, caster)));
    ASSERT_TRUE(absorb);
    EXPECT_EQ(absorb->targetUnit, caster);
    EXPECT_TRUE(ActionManager::Hit(key, "h3", wolf, caster)->children().empty());
    // A link needs a caster at its other end. Without one the hit is still created, but it stays
    // childless.
    EXPECT_TRUE(ActionManager::Hit(key, "h1.9", wolf, nullptr)->children().empty());
}

TEST_F(PerformTest, AnArcMeasuresToTheAimedPointBeforeTheTarget) {
    AddPerform("arc", "effect_type = '8', effect_time = 1");
    SpawnWithSkill("");
    // The wolf stands 4 away and the given point lies 3 away, so the measured distance tells which
    // of the two was used.
    wolf->transform().SetPosition({0, 0, 4});
    const auto distanceOf = [&](std::optional<Vec3> point) {
        const auto perform = ActionManager::PlayPerform(skill()->skillKey(), "arc", caster, OnlyTarget(wolf), point);
        const auto arc = std::dynamic_pointer_cast<ParabolaMissileAction>(perform->children().at(0));
        // A child of another type gives -1, which matches neither expected distance.
        return arc ? arc->startDistanceToTarget : -1;
    };
    EXPECT_FLOAT_EQ(distanceOf(Vec3(3, 0, 0)), 3);
    EXPECT_FLOAT_EQ(distanceOf(std::nullopt), 4);
}

// Entries marked 1 form the normal list and those marked 3 the friendly one. In the first round
// the friend gets pose3 instead of pose. The friendly list has no second entry, so both units get
// pose2 in the next round. Performs are created round by round, not unit by unit.
TEST_F(PerformTest, FriendsGetTheFriendlyHitPerformWhereThereIsOne) {
    SpawnWithSkill("hit_action_ids = '1|pose,1|pose2,3|pose3'");
    const UnitHandle friendUnit = SpawnHero("knight", {3, 0, 0});

    ActionManager::HitSkill(skill()->skillKey(), caster, std::vector{wolf, friendUnit});

    std::vector<std::pair<std::string, UnitHandle>> shown;
    for (const auto& hit : Live<HitAction>()) shown.emplace_back(hit->performId, hit->action_unit);
    EXPECT_THAT(shown, ElementsAre(Pair("pose", wolf), Pair("pose3", friendUnit), Pair("pose2", wolf),
                                   Pair("pose2", friendUnit)));
}

TEST_F(PerformTest, ACriticalStartPlaysTheCriticalPerformsAndReportsToTheSkill) {
    SpawnWithSkill("start_action_ids = '1|pose,2|pose2', hit_action_ids = 'pose3'");
    // Only the entry marked 2 is played by a critical start; the one marked 1 must stay out.
    skill()->StartSkillCrit(skill()->skillKey());
    RunFrames(2);
    EXPECT_FALSE(LivePerform("pose"));

    ReportHit({wolf}, "pose2");
    RunFrames(1);
    EXPECT_THAT(hitIds(), ElementsAre(wolf->unique_id));
    // The damage arrives, but no hit reaction is made although the row names pose3.
    EXPECT_TRUE(Live<HitAction>().empty());
}

}  // namespace
}  // namespace vuror

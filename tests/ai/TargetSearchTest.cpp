/*
 * Checks how targets are found, chosen, sorted and filtered. A table first tries the shape test on
 * bare positions; the other tests search among six units that the fixture places around a caster
 * at fixed distances. Those distances carry the expected results, so moving a unit or changing the
 * order in which they are spawned alters many of them. Searches by shape are compared without
 * regard to order where several units can come back, while searches of the whole map are expected
 * in spawning order.
 */
#include "AITest.h"
#include "ai/FindTargetHelper.h"
#include "ai/TargetSelectHelper.h"
#include "ai/UnitFeature.h"
#include "platform/physics/Collider.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Camp = SkillTargetCamp;
using Shape = EffectiveRangeType;
using Units = FindTargetHelper::Units;

TEST(UnitFeatureTest, ShapesAreTestedInWorldAxesWithInclusiveBounds) {
    const struct {
        Shape shape;
        float yaw;
        float param2;
        Vec3 offset;
        bool isInside;
    } cases[] = {
        {Shape::JuXing, 0, 1, {-2.5f, 0, 1}, true},    {Shape::JuXing, 0, 1, {1.5f, 0, 1}, false},
        {Shape::JuXing, 0, 1, {0, 0, -1}, false},      {Shape::JuXing, 0, 1, {1, 0, 0}, true},
        {Shape::JuXing, 0, 1, {0, 0, 3.1f}, false},    {Shape::JuXing, 90, 1, {2, 0, 0}, false},
        {Shape::JuXing, 180, 1, {0, 0, 0}, true},      {Shape::ShanXing, 0, 90, {1, 0, 1}, true},
        {Shape::ShanXing, 0, 90, {1.2f, 0, 1}, false}, {Shape::ShanXing, 90, 90, {1.2f, 0, 1}, true},
        {Shape::ShanXing, 180, 10, {0, 0, 0}, true},   {Shape::YuanXing, 0, 0, {50, 0, 0}, true},
        {Shape::None, 0, 1, {0, 0, 0}, false},         {Shape::SelfCollider, 0, 1, {0, 0, 0}, false},
    };
    // Kept away from the origin, so that a test which confused positions with offsets would fail.
    const Vec3 center(4, 0, -8);
    // The reference is needed: the case number in the failure message is the distance of c from
    // the start of the array.
    for (const auto& c : cases) {
        EXPECT_EQ(UnitFeature::TargetInRange(center + c.offset, c.shape, center, Vec3(0, c.yaw, 0), 3, c.param2),
                  c.isInside)
            << "case " << &c - cases;
    }
}

class TargetSearchTest : public AITest {
protected:
    // Searches from the caster and aims at the origin. The default radius of 5 leaves out only the
    // unit at 30, and a cap of 0 means no limit.
    Units Find(Camp camp, Shape shape, float radius = 5, int cap = 0, TargetTag kind = TargetTag::All) const {
        return FindTargetHelper::findTargets(caster, kZero, camp, kind, shape, radius, 0, cap);
    }

    // Members are initialised in the order of their declaration, so this is also the order of
    // spawning. The mate, the near wolf and the neutral one all stand 2 units away, which gives
    // the sorting test its ties.
    const UnitHandle caster = SpawnHero();
    const UnitHandle mate = SpawnHero("knight", {0, 0, -2});
    const UnitHandle middle = SpawnMonster("wolf", {4, 0, 0});
    const UnitHandle near = SpawnMonster("wolf", {0, 0, 2});
    const UnitHandle far = SpawnMonster("wolf", {30, 0, 0});
    const UnitHandle neutral = SpawnMonster("wolf", {-2, 0, 0}, {.team = TeamType::Neutral});
};

TEST_F(TargetSearchTest, EachCampFindsItsSideInACircleAndOnTheMap) {
    const struct {
        Camp camp;
        Units inCircle;
        Units onMap;
    } cases[] = {
        {Camp::Self, {caster}, {caster}},
        {Camp::Enemy, {middle, near}, {middle, near, far}},
        {Camp::Partener, {caster, mate}, {caster, mate, neutral}},
        {Camp::All, {caster, mate, middle, near, neutral}, {}},
        {Camp::AttackTarget, {middle, near}, {middle, near, far, neutral}},
        {Camp::ParentObj, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.camp));
        EXPECT_THAT(Find(c.camp, Shape::YuanXing), testing::UnorderedElementsAreArray(c.inCircle));
        EXPECT_EQ(Find(c.camp, Shape::AllMap), c.onMap);
    }
    EXPECT_THAT(Find(Camp::SkillHitTarget, Shape::YuanXing), IsEmpty());
    // The count covers the searches of the whole test, those of the table included, so adding a
    // row may change it.
    EXPECT_EQ(TakeError("目标类型异常"), 5);
}

TEST_F(TargetSearchTest, TheKindAndTheCapNarrowTheResultUnsorted) {
    // The near wolf is closer, but the cap simply cuts the list where it stands.
    EXPECT_THAT(Find(Camp::Enemy, Shape::YuanXing, 5, 1), ElementsAre(middle));
    EXPECT_THAT(Find(Camp::Enemy, Shape::AllMap, 0, 2), ElementsAre(middle, near));
    EXPECT_THAT(Find(Camp::Partener, Shape::AllMap, 0, 0, TargetTag::Monster), ElementsAre(neutral));
    EXPECT_THAT(Find(Camp::Enemy, Shape::YuanXing, 5, 0, TargetTag::Hero), IsEmpty());
}

TEST_F(TargetSearchTest, AUnitThatTheShapeMeetsTwiceIsFoundOnce) {
    // A vehicle with a second collider, as a template may give it: the search meets its unit once per collider.
    const auto twice = near->mVechileCollider->object().AddComponent<SphereCollider>();
    twice->SetTrigger(true);
    RunFrames(1);
    // With a cap of 2, a wolf counted twice would use up both places and leave the other one out.
    for (const int cap : {0, 2}) {
        SCOPED_TRACE(cap);
        EXPECT_THAT(Find(Camp::Enemy, Shape::YuanXing, 5, cap), testing::UnorderedElementsAre(middle, near));
    }
}

TEST_F(TargetSearchTest, AShapeIsCentredOnTheAttackTargetWhateverWasAimedAt) {
    caster->aiManager()->SetAttackTarget(far);
    // The aim is still the origin, yet the circle now lies around the wolf at x = 30. The two
    // closer enemies drop out, and so does the mate in the next search.
    EXPECT_THAT(Find(Camp::Enemy, Shape::YuanXing), ElementsAre(far));
    EXPECT_THAT(Find(Camp::Partener, Shape::YuanXing), IsEmpty());
    EXPECT_THAT(Find(Camp::AttackTarget, Shape::None), ElementsAre(far));
    caster->SetAttackedYouTarget(near);
    // The middle wolf is only about 4.5 units from this one, within the radius, but this camp
    // yields the single unit.
    EXPECT_THAT(Find(Camp::AttackYouTarget, Shape::YuanXing), ElementsAre(near));
}

TEST_F(TargetSearchTest, TheDeadTheSleepingAndThoseOffTheMapAreNotFound) {
    // Each of the three enemies is ruled out in a different way. The radius of 50 used below would
    // reach them all, so distance cannot be what empties the result.
    Kill(near, caster);
    middle->Sleeping().Add();
    far->RemoveSelf();
    RunFrames(2);
    EXPECT_THAT(Find(Camp::Enemy, Shape::YuanXing, 50), IsEmpty());
    EXPECT_THAT(Find(Camp::Enemy, Shape::AllMap), IsEmpty());
    EXPECT_THAT(Find(Camp::Enemy, Shape::LowestHp), IsEmpty());
}

TEST_F(TargetSearchTest, TheClosestAndTheWeakestAreChosenByTheirOwnRules) {
    EXPECT_EQ(FindTargetHelper::findClosestTarget(caster, {25, 0, 0}, Camp::Enemy, TargetTag::All, Shape::AllMap, 0, 0),
              far);
    // The near wolf is 2 units away. A limit of 4.1 admits it and a limit of 4 does not, which
    // fits a strict comparison with the squared distance, 2 * 2 = 4.
    EXPECT_EQ(FindTargetHelper::findClosestTarget(kZero, {middle, near}, 4.1f), near);
    EXPECT_FALSE(FindTargetHelper::findClosestTarget(kZero, {middle, near}, 4));
    EXPECT_EQ(TargetSelectHelper::GetNearestTowerOfCustom(caster, {far, middle}), middle);

    EXPECT_THAT(Find(Camp::Enemy, Shape::LowestHp), ElementsAre(middle));
    EXPECT_EQ(FindTargetHelper::findDyingTarget(kZero, {middle, near}), middle)
        << "a nearer one as strong is passed over";
    far->SetHp(1);
    near->SetHp(500);
    EXPECT_THAT(Find(Camp::Enemy, Shape::LowestHp, 0, 1), ElementsAre(far));
    // The chain only ever comes nearer, so the weakest of all is passed over.
    EXPECT_EQ(FindTargetHelper::findDyingTarget(kZero, {middle, far, near}), near);
    // The far wolf is first in the list and, with 1 health, the weakest. The later ones are nearer
    // but stronger, so neither replaces it.
    EXPECT_EQ(FindTargetHelper::findDyingTarget(kZero, {far, middle, near}), far);
}

TEST_F(TargetSearchTest, TheLastGuidePointOfARouteNumberedFromOneLeadsNowhere) {
    // The own side's route is points 1 and 2, the enemy's point 1 alone.
    const UnitHandle atTheEnd = SpawnHero("knight", {10, 0, 4});
    // From point 1 the caster is led on and gets a point. The other two are already at the last
    // point of their routes, 2 and 1, and get null.
    const struct {
        UnitHandle unit;
        int nearest;
        Handle<Transform> point;
    } cases[] = {
        {caster, 1, map().GetGuidePoint(TeamType::LM, 1)},
        {atTheEnd, 2, nullptr},
        {middle, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit->position().x);
        EXPECT_EQ(TargetSelectHelper::GetNearestGuidePointIdx(c.unit), c.nearest);
        EXPECT_EQ(TargetSelectHelper::GetNearestGuidePoint(c.unit), c.point);
    }
    // Were this null as well, the comparison for the caster would pass with nothing having been
    // found.
    ASSERT_TRUE(cases[0].point);
}

TEST_F(TargetSearchTest, SortsKeepTheOrderOfEqualKeys) {
    const auto sorted = [&](SortType type) {
        // The order is mixed on purpose: units with equal keys have to come out in this same
        // sequence.
        Units units = {far, neutral, mate, middle, near};
        FindTargetHelper::SortTargets(caster, type, units);
        return units;
    };
    middle->SetHp(10);
    middle->pos = HeroCombatType::Combat_Strong;
    mate->pos = far->pos = near->pos = neutral->pos = HeroCombatType::Combat_Melee;
    EXPECT_THAT(sorted(SortType::Hatred), ElementsAre(far, neutral, mate, middle, near));
    EXPECT_THAT(sorted(SortType::Distance), ElementsAre(neutral, mate, near, middle, far));
    EXPECT_THAT(sorted(SortType::Blood), ElementsAre(middle, far, neutral, mate, near));
    EXPECT_THAT(sorted(SortType::Priority), ElementsAre(mate, far, neutral, middle, near));
    // The strong unit comes first. Among the four of the same type distance decides, which moves
    // the far wolf from the front to the end.
    EXPECT_THAT(sorted(SortType::Occupation), ElementsAre(middle, neutral, mate, near, far));
}

TEST_F(TargetSearchTest, FiltersIncludeTheirBounds) {
    const Units all = {mate, middle, far};
    middle->SetHp(500);
    EXPECT_EQ(FindTargetHelper::FilterTargets(caster, all, FindType::FirstIndex, 0), Units{mate});
    EXPECT_EQ(FindTargetHelper::FilterTargets(caster, all, FindType::FirstIndex, 9), all);
    // Health of 500 is a ratio of exactly 0.5 and passes. Likewise the middle wolf passes below at
    // a distance of exactly 4, while the mate is nearer but lacks the tag.
    EXPECT_EQ(FindTargetHelper::FilterTargets(caster, all, FindType::Blood, 0.5f), Units{middle});
    EXPECT_EQ(FindTargetHelper::FindTargetsByTag(caster, all, FindType::Distance, 4, "Monster"), Units{middle});
    // A missing list stays missing and does not turn into an empty one.
    EXPECT_EQ(FindTargetHelper::FilterTargets(caster, std::nullopt, FindType::Blood, 1), std::nullopt);
}

}  // namespace
}  // namespace vuror

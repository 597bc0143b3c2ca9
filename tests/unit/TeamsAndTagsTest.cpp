/*
 * Checks who may attack or assist whom, how objects are sorted into camps, and how many units a
 * tag filter counts. Units carry a team that the relation checks compare, while the camp checks
 * work on bare scene objects and go by the text after the plus sign in their names. Tag counting
 * needs no units at all, only lists of ids by tag.
 */
#include "battle/support/BattleTest.h"
#include "unit/Entity.h"
#include "unit/TagManager.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using TeamsAndTagsTest = BattleTest;

TEST_F(TeamsAndTagsTest, OnlyTheTwoSidesFightAndItemsAreSpared) {
    const UnitHandle hero = SpawnHero();
    const UnitHandle enemy = SpawnMonster();
    const UnitHandle neutral = SpawnMonster("wolf", kZero, {.team = TeamType::Neutral});
    EXPECT_TRUE(TeamManager::CanAttack(hero, enemy));
    EXPECT_FALSE(TeamManager::CanAttack(hero, neutral));
    EXPECT_FALSE(TeamManager::CanAttack(hero, nullptr));
    EXPECT_TRUE(TeamManager::CanAssist(hero, SpawnHero()));
    EXPECT_FALSE(TeamManager::CanAssist(hero, neutral));
    EXPECT_THAT(TeamManager::GetOtherTeam(hero->team(), Relation::Hostility, true),
                ElementsAre(TeamType::BL, TeamType::Neutral));
    // The relation comes out the same from either side, and a missing unit makes it neutral.
    // Neutral units are companions of themselves but neutral to both sides.
    const std::tuple<UnitHandle, UnitHandle, Relation> relations[] = {
        {hero, SpawnHero(), Relation::Companion}, {hero, enemy, Relation::Hostility},
        {enemy, hero, Relation::Hostility},       {hero, neutral, Relation::Neutral},
        {neutral, enemy, Relation::Neutral},      {neutral, neutral, Relation::Companion},
        {hero, nullptr, Relation::Neutral},       {nullptr, enemy, Relation::Neutral},
    };
    for (const auto& [a, b, relation] : relations) {
        EXPECT_EQ(TeamManager::GetRelation(a, b), relation)
            << (a ? a->name() : "none") << " / " << (b ? b->name() : "none");
    }
    // Differs from the unit check above: a team asked about no team answers hostility, not
    // neutrality.
    EXPECT_EQ(hero->team()->getRelation(nullptr), Relation::Hostility);

    for (const char* item : {"Item", "BuffItem"}) {
        enemy->SetTag(item);
        // The unit is still on the enemy team here, so the tag alone rules out the attack.
        EXPECT_FALSE(TeamManager::CanAttack(hero, enemy)) << item;
    }
    // A value outside the known teams puts the unit on the LM side, but it is not accepted as a
    // match when checking a team.
    enemy->SetTeamType(TeamType{5});
    EXPECT_TRUE(enemy->isLM());
    EXPECT_FALSE(TeamManager::CheckTeam(hero->object(), TeamType{5}));
}

TEST_F(TeamsAndTagsTest, CampsGoByObjectNames) {
    TeamManager::Instance().SingletonCreate();
    const auto self = SceneObject::Create("knight+LM_TEAM");
    std::vector<Handle<SceneObject>> others;
    // The first object only shares its name with self and is a separate object, so the cases below
    // show that Self and AllWhitOutSelf compare names.
    for (const char* name : {"knight+LM_TEAM", "mage+LM_TEAM", "wolf+BL_TEAM", "deer+NE_TEAM", "rock"}) {
        others.push_back(SceneObject::Create(name));
    }
    // One mark per object above, in that order. Partener takes in self, Enemy leaves out the
    // neutral deer and the rock without a team, and All takes even the rock.
    const std::pair<SkillTargetCamp, std::string> cases[] = {
        {SkillTargetCamp::Self, "x...."},  {SkillTargetCamp::Partener, "xx..."},
        {SkillTargetCamp::Enemy, "..x.."}, {SkillTargetCamp::AttackTarget, "..x.."},
        {SkillTargetCamp::All, "xxxxx"},   {SkillTargetCamp::AllWhitOutSelf, ".xxxx"},
    };
    for (const auto& [camp, expected] : cases) {
        std::string passed;
        for (auto other : others) passed += TeamManager::CheckTeam(self, other, camp) ? 'x' : '.';
        EXPECT_EQ(passed, expected) << "camp " << static_cast<int>(camp);
    }
    // Asked the other way round, an object without a team has no enemies either.
    EXPECT_FALSE(TeamManager::CheckTeam(others.back(), self, SkillTargetCamp::Enemy));
    EXPECT_FALSE(TeamManager::CheckTeam(self, self, SkillTargetCamp::SkillHitTarget));
    EXPECT_EQ(TakeError("目标类型异常"), 1);
}

TEST_F(TeamsAndTagsTest, FiltersCountTheirKinds) {
    // The list sizes are 1, 2, 4, 8 and 16, so a sum shows exactly which lists were counted: 24
    // can only be Building plus Home. The ids themselves do not matter, as the lists of zeros
    // show.
    const TagManager::IdsByTag ids{{"Hero", {3}},
                                   {"Monster", {4, 7}},
                                   {"Boss", {10, 13, 16, 19}},
                                   {"Building", std::vector<int>(8)},
                                   {"Home", std::vector<int>(16)}};
    const std::pair<TargetTag, int> cases[] = {
        {TargetTag::All, 31},           {TargetTag::HeroAndMonster, 3},
        {TargetTag::BossAndMonster, 6}, {TargetTag::Building, 24},
        {TargetTag::Tower, 8},          {TargetTag::Player, 0},
        {TargetTag::None, 0},           {TargetTag{40}, 0},
    };
    for (const auto& [filter, count] : cases) EXPECT_EQ(TagManager::GetTagCount(ids, filter), count);
    // Only the lists named for a filter count: a stray "Player" list is no hero's, and nothing counts for Player.
    const TagManager::IdsByTag stray{{"Player", {5}}, {"Hero", {3}}};
    EXPECT_EQ(TagManager::GetTagCount(stray, TargetTag::Hero), 1);
    EXPECT_EQ(TagManager::GetTagCount(stray, TargetTag::Player), 0);
    // All does take in the stray list: 1 hero and 1 from "Player".
    EXPECT_EQ(TagManager::GetTagCount(stray, TargetTag::All), 2);
    EXPECT_THAT(TagManager::GetTagType("Player"),
                ElementsAre(TargetTag::Player, TargetTag::Hero, TargetTag::HeroAndMonster, TargetTag::All));
}

}  // namespace
}  // namespace vuror

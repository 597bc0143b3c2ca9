/*
 * Checks the lookups that combine several table rows: a monster with its hero, experience with
 * levels, team order with skills, and a scene with its rounds. Each test writes its rows into the
 * Lua tables that the fixture's `DataManager` serves and then calls the static tools.
 */
#include "data/DataTools.h"

#include "DataTest.h"
#include "data/MonsterMainData.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using DataToolsTest = DataTest;

TEST_F(DataToolsTest, MonsterIsBuiltOnItsHeroRow) {
    AddRow("hero", "Wolf",
           "name = 'Wolf', model_name = 'wolf', scale = 2, hp = 9, skill_id = 'a', attack_id = 'b', hate_point = 5");
    // The cell '[]' counts as empty, so the skill comes from the hero, while hp and the attack are
    // the monster's own. Name and hate point are not inherited: they stay empty and 0 although the
    // hero row has both.
    AddRow("monster", "m1", "hero_id = 'Wolf', hp = 40, skill_id = '[]', attack_id = 'bite'");
    AddRow("monster", "m2", "hero_id = 'Wolf', scale = 1.5");

    // Found although the row is stored as "m1": the case of the id does not matter.
    const auto monster = Model_configData::GetMonsterDataById("M1");
    EXPECT_EQ(std::tuple(monster->hp, monster->hero().hp), std::tuple(40, 9));
    EXPECT_EQ(std::tuple(monster->skill_id, monster->attack_id, monster->name, monster->hate_point),
              std::tuple("a", "bite", "", 0));
    EXPECT_EQ(HeroDataTool::GetScale("m1"), Vec3(2));
    EXPECT_EQ(HeroDataTool::GetScale("m2"), Vec3(1.5f));
    EXPECT_EQ(HeroDataTool::GetModelId("m1"), "wolf_monster");
    EXPECT_EQ(HeroDataTool::GetModelId("nobody"), "_actor");
}

TEST_F(DataToolsTest, LevelIsTheHighestWhoseRequirementIsReached) {
    Do(R"(Rows.SysHeroExpVo, Rows.SysSummonersLevelVo = {}, {}
          for level = 1, 100 do
              local need = 50 * level * (level - 1)
              Rows.SysHeroExpVo[tostring(level)] = {count_2 = need, count_5 = need, count_6 = need}
              Rows.SysSummonersLevelVo[tostring(level)] = {experience_count = 10 * level}
          end)");
    // Level 100 needs 495000 and level 99 485100.
    const std::pair<int, int> levels[] = {{0, 1},  {99, 1},       {100, 2},       {150, 2},
                                          {-5, 1}, {494'999, 99}, {495'000, 100}, {9'000'000, 100}};
    for (const auto& [experience, level] : levels) {
        EXPECT_EQ(HeroDataTool::GetHeroLevel(experience, 2), level) << experience;
    }
    EXPECT_EQ(HeroDataTool::GetHeroLevel(150, 5), 2);
    // With 6 as the second argument a single point gives the top level, whatever `count_6` holds.
    EXPECT_EQ(HeroDataTool::GetHeroLevel(1, 6), 100);
    // Summoner levels start at 10 points, so 5 is below the first and gives 0. Asking beyond the
    // last row gives the value of row 100.
    EXPECT_EQ(RoleDataTool::GetLevel(5), 0);
    EXPECT_EQ(RoleDataTool::GetMaxExp(500), 1000);
}

TEST_F(DataToolsTest, MainSkillsFollowTheRolesOrderAndKeepTheirPositions) {
    AddRow("hero", "a", "skill_id = 'a1,a2'");
    AddRow("hero", "b", "skill_id = 'b1,b2'");
    Do(R"(Order = "[3, 1, 4, 9, 2]"
          local team = {"me", "a", "b", "mute"}
          ModelTools = {
              Get_roleData_X = function() return {skill_order = Order} end,
              Get_heroData_ByTeamIndex = function(i) return team[i] and {configid = team[i]} end,
          })");
    // The order names b, me, mute, nobody and a. One blank stays between the two skills, so a1 is
    // not moved up into second place.
    EXPECT_THAT(HeroDataTool::UpdataMainSkill("me", 0), ElementsAre("b1", "", "a1"));

    // Used once the role's order is empty. With 0 as the second argument the hero at -1 is left
    // out, with 1 it is kept.
    HeroDataTool::SetLineUpSource([](bool) { return std::vector<HeroDataTool::LineUpHero>{{1, "a"}, {-1, "b"}}; });
    Do("Order = '[]'");
    EXPECT_THAT(HeroDataTool::UpdataMainSkill("me", 0), ElementsAre("a1"));
    EXPECT_THAT(HeroDataTool::UpdataMainSkill("me", 1), ElementsAre("a1", "b1"));
    // The source is shared by the whole process, so it is cleared before the next test.
    HeroDataTool::SetLineUpSource(nullptr);
}

TEST_F(DataToolsTest, RoundCountBoundsTheRoundsOnlyFromTwo) {
    AddRow("SysBattleSceneVo", "one", "battle_round_id = 100, battle_round_count = 1");
    AddRow("SysBattleSceneVo", "two", "battle_round_id = 104, battle_round_count = 2");
    AddRow("SysBattleSceneVo", "three", "battle_round_id = '102', battle_round_count = 3");
    AddRow("round", "105", "");
    // The round id is the scene's first id plus the index: 100 + 5 finds row 105 despite a count
    // of 1. With a count of 2, index 2 is refused before any round is looked up.
    EXPECT_TRUE(BattleSceneDataTool::GetMonsterPack("one", 5));
    EXPECT_TRUE(BattleSceneDataTool::GetMonsterPack("two", 1));
    EXPECT_FALSE(BattleSceneDataTool::GetMonsterPack("two", 2));
    EXPECT_EQ(TakeError("怪物组数量不足 id: two"), 1);
    EXPECT_FALSE(BattleSceneDataTool::GetMonsterPack("nowhere", 0));
    EXPECT_FALSE(BattleSceneDataTool::GetMonsterPack("three", 3));
    EXPECT_EQ(TakeError("怪物组数量不足 id: three"), 1);
    // Index 1 is within the count, but 102 + 1 has no row, and the error names the computed id.
    EXPECT_FALSE(BattleSceneDataTool::GetMonsterPack("three", 1));
    EXPECT_EQ(TakeError("battle_round表里没有这个id: 103"), 1);
}

}  // namespace
}  // namespace vuror

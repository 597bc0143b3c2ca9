/*
 * Checks how the compact text cells of a skill row are taken apart, and how the pool picks a
 * skill's variant by advancement. In these cells commas separate entries and bars separate the
 * parts of one entry. The fixture writes a row, creates the main data from it and builds
 * `SkillData` on top; the pool test goes through `InsertData` and its lookups instead.
 */
#include "DataTest.h"
#include "data/SkillDataPool.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

class SkillDataTest : public DataTest {
protected:
    SkillData Parse(std::string_view cells) {
        // Replaces the row "s" on each call, so one test can parse several versions.
        AddRow("SysSkillMainVo", "s", cells);
        return {"s", SkillMainData::Create("s").value()};
    }
};

TEST_F(SkillDataTest, PerformCellsAreDealtByTheirPrefix) {
    // Split at the commas, this is "p1", "2|p2", "1|p3", "7|p4", "3|p5" and "1|a|b". No prefix or
    // 1 means a normal start and 2 a critical one; the unknown 7 and the entry with three parts
    // reach neither list.
    const SkillData skill = Parse("start_action_ids = 'p1, 2|p2,1|p3,7|p4,3|p5,1|a|b', hit_action_ids = '3|h1'");
    EXPECT_THAT(skill.start_actions, Optional(ElementsAre("p1", "p3")));
    EXPECT_THAT(skill.crit_start_actions, Optional(ElementsAre("p2")));
    // A cell with entries of another kind leaves an empty list, while '[]' leaves no list at all.
    EXPECT_THAT(skill.hit_actions, Optional(IsEmpty()));
    EXPECT_THAT(skill.friend_hit_actions, Optional(ElementsAre("h1")));
    EXPECT_EQ(Parse("start_action_ids = '[]'").start_actions, std::nullopt);
}

TEST_F(SkillDataTest, SecondRangeOverridesOnlyTheSelection) {
    const auto ranges = [](const SkillData& s) {
        return std::tuple{static_cast<int>(s.effectiveRangeType), s.effectRange1, s.effectRange2,
                          static_cast<int>(s.selectRangeType),    s.selectRange1, s.selectRange2};
    };
    // The first entry is the effective range and the second the selection, whose missing part
    // becomes 0. With one entry both ranges are the same.
    EXPECT_EQ(ranges(Parse("target_range = '2|5|3,1|8'")), std::tuple(2, 5, 3, 1, 8, 0));
    EXPECT_EQ(ranges(Parse("target_range = '3|4'")), std::tuple(3, 4, 0, 3, 4, 0));
}

TEST_F(SkillDataTest, TimesOptionsAndConditionAreParsed) {
    // The phases take the first part of each entry: 0.3, nothing as 0, then 0.5; the fourth is
    // ignored. In the options, "1|60" sets the damage probability and "4|1" allows moving, while
    // "2|yes" and the bare 9 switch nothing on.
    const SkillData skill = Parse(R"(skill_phase = '0.3|9,,0.5,7', hit_time = '0.1, 0.4', guide_time = '1|2|0.5|0',
        skill_mutex = '1|60,4|1,2|yes,9', skill_condition = '2|x|0.25', hit_buff_ids = 'b', init_higheff_ids = 'h')");
    EXPECT_EQ(std::tuple(skill.castBefore, skill.castIn, skill.castEnd), std::tuple(0.3f, 0, 0.5f));
    EXPECT_THAT(skill.hitTimes, Optional(ElementsAre(0.1f, 0.4f)));
    EXPECT_EQ(std::tuple(skill.guideTime, skill.guideInterval, skill.isShowGuideBar), std::tuple(2, 0.5f, false));
    EXPECT_EQ(std::tuple(skill.damageProbability, skill.isCanMoveInSkillCastin, skill.isAbsorbMp),
              std::tuple(60, true, false));
    EXPECT_EQ(std::tuple(skill.skillConditionType, skill.skillConditionValue), std::tuple(2, 0.25f));
    EXPECT_THAT(skill.GetBuffs(SkillPhrase::Hit), Optional(ElementsAre("b")));
    EXPECT_THAT(skill.GetHighEffects(SkillPhrase::Init), Optional(ElementsAre("h")));
    // A leading 0 turns guiding off, whatever time follows.
    EXPECT_EQ(Parse("guide_time = '0|2|0.5'").guideTime, 0);
}

TEST_F(SkillDataTest, TypoCostsOneLineAndTheRestOfTheRowIsRead) {
    const std::pair<std::string, std::string> typos[] = {
        {"cd", "soon"},         {"guide_time", "1|2"},     {"skill_condition", "2"}, {"skill_mutex", "1"},
        {"hit_time", "0.1,ab"}, {"target_range", "2|far"}, {"skill_phase", "x"},     {"hit_time", "0.1,1 .5"}};
    for (const auto& [cell, text] : typos) {
        const SkillData skill = Parse(fmt::format("{} = '{}', damage_id = '7'", cell, text));
        EXPECT_EQ(TakeError(fmt::format("Bad cell \"{}\" in row s of SysSkillMainVo", cell)), 1);
        EXPECT_THAT(skill.damage_ids, Optional(ElementsAre("7")));
        // Damage probability and condition value keep their defaults of 100 and 1 when their cells
        // cannot be read.
        EXPECT_EQ(std::tuple(skill.damageProbability, skill.skillConditionValue), std::tuple(100, 1));
    }
}

TEST_F(SkillDataTest, PoolFallsBackToTheHighestVariantWhateverTheSkin) {
    for (const char* id : {"s", "S2", "S3"}) AddRow("SysSkillMainVo", id, fmt::format("skill_id = '{}'", id));
    // Entries pair an advancement with a row and need not be sorted. "4|gone" names a row that
    // does not exist, and the bare 5 has no row name and causes the one error.
    AddRow("SysSkillLevelupVo", "s", "skill_level = '3|S3,1|S2,4|gone,5'");
    SkillDataPool& pool = SkillDataPool::Instance();
    pool.InsertData("s", 2);
    EXPECT_EQ(TakeError("Bad cell \"skill_level\" in row s of SysSkillLevelupVo"), 1);

    // The highest existing variant not above the asked advancement wins: 2 falls back to the entry
    // for 1, and 9 to the one for 3, as 4 has no row. The id stays "s" and only the data changes.
    for (const auto& [advancement, row] : {std::pair{0, "s"}, {2, "S2"}, {3, "S3"}, {9, "S3"}}) {
        const auto data = pool.GetData({.mSkillID = "s", .mJinjieLevel = advancement});
        EXPECT_EQ(std::pair(data->skillId, data->_data.skill_id), (std::pair<std::string, std::string>("s", row)));
    }
    // This lookup does not fall back: no variant was listed for exactly 2.
    EXPECT_FALSE(pool.GetSkillData({.mSkillID = "s", .mJinjieLevel = 2}));

    pool.InsertData("nope");
    EXPECT_EQ(TakeError("InsertData Error : nope"), 1);
    // Creating the pool again empties it, so "s" is no longer found.
    pool.SingletonCreate();
    EXPECT_FALSE(pool.GetData({.mSkillID = "s"}));
}

}  // namespace
}  // namespace vuror

#include "skill/SkillTest.h"
#include "skill/action/HitAction.h"
#include "skill/action/PerformVo.h"
#include "skill/action/SimpleAction.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::Pair;

using PerformTest = SkillTest;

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
        const auto targets = hasTargets ? std::vector{wolf, UnitHandle(), caster} : std::vector<UnitHandle>();
        const auto perform = ActionManager::PlayPerform({}, "kind" + effectType, caster, targets);
        EXPECT_EQ(perform->IsDestroyed() ? kEnded : std::ssize(perform->children()), children);
    }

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

    for (const char* id : {"", "[]", "absent"}) EXPECT_FALSE(PerformVo::Create(id, caster)) << id;
    EXPECT_EQ(TakeError(" PerformVo Error : No Perform !! "), 3);
    TakeError("absent");
}

TEST_F(PerformTest, ADeadCasterPlaysOnlyWhatNeedsNoLife) {
    SpawnWithSkill("");
    const SkillDataKey key = skill()->skillKey();
    caster->SetLive(false);

    EXPECT_FALSE(ActionManager::PlayPerform(key, "pose", caster));
    EXPECT_FALSE(ActionManager::EndSkill(key, caster));
    EXPECT_FALSE(ActionManager::PlayPerformMustntLive(key, "[]", caster));
    EXPECT_FALSE(ActionManager::HitSkill(key, caster, std::nullopt));
    EXPECT_TRUE(ActionManager::HitSkill(key, caster, std::vector<UnitHandle>()));
    EXPECT_TRUE(ActionManager::PlayPerformMustntLive(key, "pose", caster)->IsPlaying());
}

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
    skill()->StartSkillCrit(skill()->skillKey());
    RunFrames(2);
    EXPECT_FALSE(LivePerform("pose"));

    ReportHit({wolf}, "pose2");
    RunFrames(1);
    EXPECT_THAT(hitIds(), ElementsAre(wolf->unique_id));
    EXPECT_TRUE(Live<HitAction>().empty());
}

}  // namespace
}  // namespace vuror

/*
 * Checks how rows for performs, damage, buffs and high effects become typed objects, and how their
 * managers cache them. Rows come by two routes: JSON text handed to `ReadAsset`, or Lua tables
 * asked through `DataManager`. The managers are singletons that hand out shared rows, so a test
 * that needs a fresh parse empties the caches with `SingletonDestroy`. Logged errors are taken and
 * counted, because one bad cell must be reported once.
 */
#include "DataTest.h"
#include "data/BuffData.h"
#include "data/DamageData.h"
#include "data/DataInfo.h"
#include "data/HighEffectData.h"
#include "data/PerformData.h"

namespace vuror {
namespace {

using testing::ElementsAre;
using testing::Optional;

class EffectRowsTest : public DataTest {
protected:
    static std::shared_ptr<const PerformData> Perform(std::string_view members) {
        // The doubled braces are literal ones for `fmt`, so the text becomes an object with a
        // single row "p" around the given members.
        Model_configData::Instance().ReadAsset("skill_perform", fmt::format(R"({{"p": {{{}}}}})", members));
        // Drops the row cached by an earlier call, or `GetVo` would return the previous cell's
        // result. The asset text just read survives this.
        Model_configData::Instance().SingletonDestroy();
        return PerformDataMgr::Instance().GetVo("P");
    }
};

TEST_F(EffectRowsTest, PerformParametersDefaultByKind) {
    // The first number picks the kind, the rest fill its parameters and missing ones take that
    // kind's defaults: "3|0.5" gives 0.5 and 1, and "9|4" gives 4, 60 and 2. The surplus 9 in
    // "3|0.5|2|9" is dropped.
    const std::pair<std::string, Vec3> cases[] = {
        {"2", {1, 0, 0}},    {"3|0.5|2|9", {0.5f, 2, 0}}, {"3|0.5", {0.5f, 1, 0}}, {"8", {60, 0, 0}},
        {"9|4", {4, 60, 2}}, {"12|3", {0, 0, 0}},         {"14", {2, 0, 0}},       {"9", {0, 60, 2}}};
    for (const auto& [cell, parameters] : cases) {
        const auto perform = Perform(fmt::format(R"("effect_type": "{}")", cell));
        EXPECT_EQ(Vec3(perform->effectParam1, perform->effectParam2, perform->effectParam3), parameters) << cell;
    }
    // Just one of the eight cells is reported, and the row is named as it was asked for, in upper
    // case.
    EXPECT_EQ(TakeError("Bad cell \"effect_type\" in row P of skill_perform"), 1);
}

TEST_F(EffectRowsTest, PerformActionPlacementAndColliderAreParsed) {
    // The action id splits into a kind and the indexes 2 and 3. The collider cell reads as on,
    // range type 2 and size 3.5. An offset with two parts gets 0 as its third.
    const auto perform = Perform(R"("action_id": "skill_2_3", "action_time": "0.5", "use_collider": "1|2|3.5",
                                    "effect_pos_offset": "1|2")");
    EXPECT_EQ(perform->action_type, AnimationType::Conjure);
    EXPECT_THAT(perform->action_indexs, Optional(ElementsAre(2, 3)));
    EXPECT_EQ(perform->action_time(), 0.5f);
    EXPECT_EQ(perform->offset(), Vec3(1, 2, 0));
    EXPECT_EQ(std::tuple(perform->useCollider, perform->colliderRangeType, perform->colliderParam1),
              std::tuple(true, EffectiveRangeType::YuanXing, 3.5f));
    EXPECT_EQ(Perform(R"("action_id": "skill")")->action_type, AnimationType::None);
}

TEST_F(EffectRowsTest, BadAssetEntriesAreLoggedAndTheOthersLoad) {
    Model_configData& config = Model_configData::Instance();
    config.ReadAsset("skill_perform",
                     R"({"five": 5, "list": {"effect_time": 2, "effect_pos_offset": [1], "time_scale": 3}})");
    // Reported while the asset is read, before anyone asks for the row.
    EXPECT_EQ(TakeError("five is error in SkillPerformData"), 1);
    // The line names the table and the row: a designer's typo shows where it is.
    EXPECT_EQ(
        TakeError(R"(dict2class Error : effect_pos_offset出错! error="effect_pos_offset": expected text, got list )"
                  R"((row "list" of skill_perform))"),
        1);
    const auto row = Model_configData::GetPerformDataById("List");
    // The bad offset costs more than itself: `effect_time` is kept, but `time_scale` stays at 0
    // although its cell says 3.
    EXPECT_EQ(std::tuple(row->effect_time, row->time_scale), std::tuple(2, 0));
    EXPECT_FALSE(PerformDataMgr::Instance().GetVo("FIVE"));
    EXPECT_EQ(TakeError("GetPerformDataById Error. key=five"), 1);

    // In this table the offset is a list, the very form that `skill_perform` rejects.
    config.ReadAsset("hero_perform", R"({"show_a": {"effect_pos_offset": [1, 2.5]}})");
    EXPECT_EQ(Model_configData::GetHeroPerformDataById("Show_A")->effect_pos_offset, (ValueList{1, 2.5}));

    config.ReadAsset("game_res", R"({"sword": {"bundle": "arms"}})");
    EXPECT_EQ(Model_configData::GetResDataById("Sword")["bundle"], "arms");
    // A broken text does not leave the old rows in place: "sword" is gone afterwards.
    config.ReadAsset("game_res", "[");
    EXPECT_TRUE(Model_configData::GetResDataById("Sword").isNull());
    EXPECT_EQ(TakeError("\"game_res\" is no JSON object"), 1);
    EXPECT_EQ(TakeError("GetResDataById Error. key=sword"), 1);
}

TEST_F(EffectRowsTest, RowsAndMissesAreFetchedOnceUntilTheCachesAreEmptied) {
    AddRow("SysSkillDamageVo", "1", "damage_id = 1, type = 2, param = 1.5");
    DamageDataMgr& damages = DamageDataMgr::Instance();
    // Five calls, two questions to the tables: one for "1" and one for "999", whose miss is
    // remembered and logged once. "[]" stands for no id and is not looked up.
    for (const char* id : {"1", "999", "[]", "1", "999"}) damages.GetVo(id);
    EXPECT_EQ(Eval("Asked"), 2);
    EXPECT_EQ(TakeError("Cannot Find damageId=999"), 1);

    const auto held = damages.GetVo("1");
    Model_configData::Instance().SingletonDestroy();
    // The old row is still held here, so its address cannot be reused and a different pointer
    // proves a new object. Holders keep a usable row after the caches are emptied.
    EXPECT_NE(damages.GetVo("1"), held);
    EXPECT_EQ(held->damage_factor(), 1.5f);
}

TEST_F(EffectRowsTest, BuffsAndHighEffectsAreSharedAndNeedNoListCells) {
    AddRow("SysSkillBuffVo", "b", "buff_type = 2, revert = 1, perform_id = 'p, q', conditions = {3, 4}");
    const auto buff = BuffDataMgr::Instance().GetVo("b", 2);
    // The level is not part of the cache key: this call returns the same row and sets its level to
    // 3, which the earlier pointer sees too.
    BuffDataMgr::Instance().GetVo("b", 3);
    EXPECT_EQ(std::tuple(buff->skill_level, buff->isDebuff(), buff->revert), std::tuple(3, true, true));
    EXPECT_THAT(buff->performids, Optional(ElementsAre("p", "q")));
    EXPECT_THAT(buff->conditions, ElementsAre(3, 4));

    // Whole-number fields cut the fraction, so 1.9 becomes 1; a list cell gives its first entry,
    // and the second part of the range is its size.
    AddRow("SysSkillHigheffVo", "h", "higheff_time = 1.9, cd_time = {4}, target_range = '2|6', higheff_param = '1|x'");
    HighEffectDataMgr& highEffects = HighEffectDataMgr::Instance();
    const auto high = highEffects.GetVo("h", 1);
    EXPECT_EQ(std::tuple(high->higheff_time, high->cdTime, high->delayTime, high->effectRange1),
              std::tuple(1, 4, 0, 6));
    EXPECT_THAT(high->higheff_param, Optional(ElementsAre("1", "x")));

    EXPECT_FALSE(highEffects.GetVo("[]", 1));
    // An unknown id still yields an object, with one error, whereas "[]" yields null without one.
    EXPECT_TRUE(highEffects.GetVo("gone", 1) && BuffDataMgr::Instance().GetVo("gone", 1));
    EXPECT_EQ(TakeError("Error higheff_id=gone"), 1);
    EXPECT_EQ(TakeError("Error buff_id=gone"), 1);
}

TEST_F(EffectRowsTest, OnlyPropertyRowsFillAChange) {
    AddRow("SysSkillDamageVo", "4", "type = 4, property_type = 3, property_percent = 1, param = 0.2");
    // It has the same property cells as row 4, but its type is not the property kind, so key,
    // value and percent keep their defaults.
    AddRow("SysSkillDamageVo", "2", "type = 2, property_type = 3, property_percent = 1, param = 9");
    const UnitFacts target{.heroId = 7, .npcId = "wolf", .attributes = {0, 50}};
    const DataInfo change = DataInfo::Create("4", 5, true, target, {}).value();
    EXPECT_EQ(std::tuple(change.key, change.value, change.percent, change.reverse, change.t_uid),
              std::tuple(AttrType::Attack, 0.2f, true, true, 7));
    const DataInfo hit = DataInfo::Create("2", 1, false, target, {}).value();
    EXPECT_EQ(std::tuple(hit.key, hit.value, hit.percent), std::tuple(AttrType::None, 0, false));

    EXPECT_FALSE(DataInfo::Create("[]", 1, false, target, {}));
    EXPECT_EQ(TakeError("没有找到伤害包：错误id[]"), 1);
}

TEST_F(EffectRowsTest, JobRestraintsAddUpUntilCleared) {
    DamageDataMgr& damages = DamageDataMgr::Instance();
    damages.SetJobRest(Eval("{value = 0.1, job = {[0] = {1}, [1] = {2}}}").table());
    // The job pairs accumulate, but the value is shared: after this call the earlier pair 1 and 2
    // also yields 0.25. A text key such as '2' is accepted.
    damages.SetJobRest(Eval("{value = 0.25, job = {['2'] = {3}}}").table());
    EXPECT_EQ(damages.GetJobRest(1, 2), 0.25f);
    EXPECT_EQ(damages.GetJobRest(2, 3), 0.25f);
    // The relation holds in one direction only, and the entry under job 0 has no effect.
    EXPECT_EQ(damages.GetJobRest(2, 1) + damages.GetJobRest(0, 1), 0);
    damages.ClearJobRest();
    EXPECT_EQ(damages.GetJobRest(1, 2), 0);
}

}  // namespace
}  // namespace vuror

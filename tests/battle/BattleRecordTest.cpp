/*
 * Checks what is kept of a battle beyond a single description and what the scripts can read of it.
 * Values given at one start are looked for after a restart and again after the exit, which clears
 * them. Further tests cover the lookup of places in a line-up, the index of levels, and the damage
 * and skill logs, which messages fill during a battle. The last one asks the script interface the
 * same kind of questions before and during a battle.
 */
#include "battle/FlowTest.h"
#include "battle/LevelManager.h"
#include "data/DataInfo.h"
#include "data/SkillInfo.h"
#include "platform/os/KeyValueStore.h"
#include "resource/AppConst.h"

namespace vuror {
namespace {

class BattleRecordTest : public FlowTest {
protected:
    static BattleManager& record() { return BattleManager::Instance(); }
};

TEST_F(BattleRecordTest, WhatADescriptionLeavesOutCarriesOverUntilTheExit) {
    StartBattle(
        "tblBattleSpecialParam = {attackSpeed = 2}",
        "enemyHeros = Enemies('knight', 'knight'), extra = {heroHps = {[11] = 250}, heroSkills = {[12] = 'x'}}");
    EXPECT_EQ(battleInfo().attackSpeedAffect, 2);
    // The special parameters mention attackSpeed alone, so the skill cooldown factor keeps its
    // neutral 1.
    EXPECT_EQ(battleInfo().skillCDAffect, 1);
    EXPECT_EQ(map().GetPlayer()->hp(), 250);
    Send(Msg::Battle_Control_GameRestart);

    StartBattle("", "extra = {}");
    // The factor falls back to 1, as it is taken anew from each description. The health, skills
    // and enemy line-up below are not mentioned this time and so stay.
    EXPECT_EQ(battleInfo().attackSpeedAffect, 1);
    EXPECT_EQ(record().GetHeroHp(11), 250);
    EXPECT_EQ(record().GetHeroSkill(12), "x");
    // Places count from 1, so hero 22 is second. An unknown hero gives 0.
    EXPECT_EQ(record().Get_enemyHeroTeamIndex(22, ""), 2);
    EXPECT_EQ(record().Get_enemyHeroTeamIndex(99, ""), 0);

    Send(Msg::Battle_Control_GameExit);
    // -1 stands for no recorded health, which keeps it apart from the 0 of a fallen hero.
    EXPECT_EQ(record().GetHeroHp(11), -1);
    EXPECT_FALSE(battleInfo().enemyHeros);
}

TEST_F(BattleRecordTest, DescriptionWithoutASceneFailsInTheScript) {
    // The failure must reach the calling script as an error and not be swallowed on the way.
    EXPECT_THROW(Do("SF.CBattleManager.StartBattle({info = {}})"), ScriptError);
}

TEST_F(BattleRecordTest, RobotsPlacesComeFromItsRow) {
    AddRow("SysRobotVo", "5", "robot_id = 'a, b'");
    // Without a stored TargetRoleId there is no row to search, which gives -1. A row that lacks
    // the name gives 0.
    EXPECT_EQ(record().Get_enemyHeroTeamIndex(0, "b"), -1);
    KeyValueStore::SetInt("TargetRoleId", 5);
    // The space after the comma in 'a, b' is ignored, so "b" is found in second place.
    EXPECT_EQ(record().Get_enemyHeroTeamIndex(0, "b"), 2);
    EXPECT_EQ(record().Get_enemyHeroTeamIndex(0, "c"), 0);
}

TEST_F(BattleRecordTest, TheExitEmptiesTheLineUpsThatTheSpawnerShares) {
    StartBattle("", "enemyHeros = Enemies('knight')");
    // These copies refer to the same lists as the battle's description. They show that the exit
    // empties the lists themselves and does not just let go of them.
    const LineUp own = battleInfo().selfHeros;
    const LineUp enemies = battleInfo().enemyHeros;
    ASSERT_TRUE(own && enemies);
    ASSERT_FALSE(own->empty() || enemies->empty());
    Send(Msg::Battle_Control_GameExit);
    EXPECT_FALSE(battleInfo().selfHeros || battleInfo().enemyHeros);
    EXPECT_TRUE(own->empty());
    EXPECT_TRUE(enemies->empty());
}

TEST_F(BattleRecordTest, ARobotTableThatFailsIsLoggedAndGivesNoPlace) {
    Do("DataManager.GetTable = function() error('no robots today') end");
    // The script error is caught and answered like a missing row, with -1.
    EXPECT_EQ(record().Get_enemyHeroTeamIndex(0, "b"), -1);
    EXPECT_EQ(TakeError("no robots today"), 1);
}

TEST_F(BattleRecordTest, LevelsAreIndexedOnce) {
    AddRow("SysBattleConfigVo", "1", "battle_type = 3, battle_id = 1, scene_id = {10, 11}");
    AddRow("SysBattleConfigVo", "2", "battle_type = 3, battle_id = 2, scene_id = {11, 12}");
    Do("SF.CLevelManager.InitBattlesConfig()");
    AddRow("SysBattleConfigVo", "3", "battle_type = 4, battle_id = 3, scene_id = {10}");
    // The second call changes nothing: row 3 was added after the index had been built, so its
    // level is not found below.
    Do("SF.CLevelManager.InitBattlesConfig()");

    const LevelManager& levels = LevelManager::Instance();
    // Level 11 appears in both rows, and the earlier one keeps it.
    EXPECT_EQ(levels.GetBattleIdByLevelId("11", BattleType{3}), "1");
    EXPECT_EQ(levels.GetBattleIdByLevelId("12", BattleType{3}), "2");
    EXPECT_EQ(levels.GetBattleIdByLevelId("10", BattleType{4}), std::nullopt);
    EXPECT_EQ(TakeError("关卡10, 类型4没有对应的battleconfig"), 1);
}

TEST_F(BattleRecordTest, LogsKeepHpChangesAndCastsUntilTheyAreRead) {
    StartEmptyBattle();
    const auto change = [this](AttrType key, int casterId) {
        DataInfo info;
        info.key = key;
        info.value = -1.5f;
        info.damage_id = "1,2";
        info.c_uid = casterId;
        info.t_attr = {0.25f};
        Send(Msg::Battle_AddDamage, ToValue(info));
    };
    // Only the first of these four messages is logged. The others have another attribute than Hp,
    // a caster of -1, or no record at all.
    change(AttrType::Hp, 0);
    change(AttrType::Mp, 0);
    change(AttrType::Hp, -1);
    Send(Msg::Battle_AddDamage, "no record");
    EXPECT_EQ(Eval("SF.CGameManager.GetDamage()").text(),
              R"([{"id":"1,2","key":1,"value":-1.5,"s_id":"","time":0,"t_uid":0,"t_nid":"","t_attr":[0.25],)"
              R"("c_uid":0,"c_nid":"","c_attr":[]}])");
    // Reading the damage empties the log, so each change is handed out once.
    EXPECT_EQ(Eval("SF.CGameManager.GetDamage()").text(), "[]");

    for (const auto& [unitId, time] : {std::pair(3, 0.5f), {4, 1.5f}, {3, 2.5f}}) {
        Send(Msg::Battle_AddSkill, ToValue(SkillInfo{"smash", 0, "", unitId, time}));
    }
    // Casts are grouped by skill and unit, so unit 3's times 0.5 and 2.5 share one list in the
    // order of casting.
    EXPECT_EQ(Eval("SF.CGameManager.GetSkill()").text(), R"({"smash:3":[0.5,2.5],"smash:4":[1.5]})");
}

TEST_F(BattleRecordTest, ScriptsReachThePlayerAndItsSkills) {
    // Before any battle the lookups answer with nil or 0 and raise no error.
    EXPECT_EQ(Eval("SF.CMapManager.GetPlayers()"), Value());
    EXPECT_EQ(Eval("SF.CSkillManager.GetSkillById('smash')"), Value());
    EXPECT_EQ(Eval("SF.CSkillManager.GetTotalCdTime('smash')"), Value(0));
    EXPECT_EQ(Eval("SF.CGameManager.GetGroupbase()"), Value(0));
    AppConst::groupBase = "42";
    EXPECT_EQ(Eval("SF.CGameManager.GetGroupbase()"), Value(42));

    AddSkill("smash", "skill_name = 'Smash', skill_phase = '0.5,1,0.25'");
    AddHero("ogre", "skill_id = 'none,smash'");
    StartBattle("", "selfHeros = Team('ogre')");
    EXPECT_EQ(Eval("SF.CMapManager.GetPlayer().npc_id"), Value("ogre"));
    EXPECT_EQ(Eval("SF.CMapManager.GetUnit(4).npc_id"), Value("wolf"));
    EXPECT_EQ(Eval("SF.CSkillManager.GetSkillById('smash').skillName"), Value("Smash"));
    // The total is the sum of the skill's phases: 0.5 + 1 + 0.25 = 1.75.
    EXPECT_EQ(Eval("SF.CSkillManager.GetTotalCdTime('smash')"), Value(1.75));
    // No skill "none" was added, so it is left out and smash comes first, although the hero lists
    // it second.
    EXPECT_EQ(Eval("SF.CMapManager.GetPlayerInitiativeSkills()[1]"), Value("smash"));
}

}  // namespace
}  // namespace vuror

/*
 * Plays whole battles on auto, from the line-up to the EndBattle call that the scripts receive.
 * Each test sets up its rows first, starts the battle and lets RunToResult carry it to the end.
 * The result string is the main check, backed by traces that the fight itself must leave.
 */
#include "battle/support/BattleTest.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

TEST_F(BattleTest, HeroOnAutoCrossesTheFieldKillsTheWolfAndTheScriptsHearOfIt) {
    AddHero("champion", "attack = 400");
    GameManager::SetGameAuto(true);
    StartBattle("", "selfHeros = Team('champion')");
    const UnitHandle hero = map().GetPlayer();
    ASSERT_TRUE(hero);
    // The hero starts left of -9 and must end right of 0, which proves that it walked to the wolf.
    // Its lost hit points prove that the wolf struck back.
    EXPECT_LT(hero->position().x, -9);

    EXPECT_EQ(RunToResult(), "EndBattle(true,3)");
    EXPECT_GT(hero->position().x, 0);
    EXPECT_LT(hero->hp(), hero->hp_max());
}

TEST_F(BattleTest, TeamInFormationFightsThroughWavesAndABoss) {
    AddHero("leader", "pos = 5, hp = 9000, attack = 200");
    AddHero("mage", "pos = 2, hp = 9000, atk_range = 6, attack_id = 'bolt'");
    AddSkill("bolt", "skill_type = 1, skill_logic_type = 1, distance = 6, target_range = '4|6'");
    AddHero("guard", "pos = 4, hp = 9000");
    SetScene("boss_spawn_type = '[{3#0.5#plea}]'",
             {"monster_2 = {{{'wolf', 2, 1}, {'wolf', 2, 2}}, {{'wolf', 1, 4}}}"});
    const auto& pleas = Listen(BattleMessageType::Battle_Dialog_Wound);
    GameManager::SetGameAuto(true);
    StartBattle("", "selfHeros = Team('leader', 'mage', 'guard')");

    EXPECT_EQ(RunToResult(60), "EndBattle(true,3)");
    EXPECT_EQ(pleas.size(), 1);
    const std::string log = Eval("SF.CGameManager.GetDamage()").text();
    // Finding each id as a caster in the damage log shows that the whole team and the wolves took
    // part, so the win was not the leader's alone.
    for (const char* caster : {"leader", "mage", "guard", "wolf"}) {
        EXPECT_THAT(log, testing::HasSubstr(fmt::format(R"("c_nid":"{}")", caster)));
    }
}

TEST_F(BattleTest, StrongerLineUpOfAnotherPlayerWins) {
    AddHero("leader", "pos = 5");
    // The rival outclasses the single leader in hit points and attack and has a knight beside it,
    // so the own side is expected to lose.
    AddHero("rival", "pos = 5, hp = 9000, attack = 300");
    SetScene("spawn_type = {0, 1}, victory_conditions = 2");
    StartBattle("isPVP = true, isOnlyAuto = true",
                "selfHeros = Team('leader'), enemyHeros = Enemies('rival', 'knight')");
    EXPECT_EQ(RunToResult(60), "EndBattle(false,)");
}

}  // namespace
}  // namespace vuror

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
    EXPECT_LT(hero->position().x, -9);

    EXPECT_EQ(RunToResult(), "EndBattle(true,3)");
    EXPECT_GT(hero->position().x, 0);
    EXPECT_LT(hero->hp(), hero->hp_max());
}

}  // namespace
}  // namespace vuror

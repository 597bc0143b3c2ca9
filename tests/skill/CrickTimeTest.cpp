/*
 * Checks the table of locks and cooldowns, which is one shared instance keyed by unit id and, for
 * the cooldowns, also by a string id. Most checks write through the table with made-up unit ids,
 * let time pass and read back what is left.
 */
#include "skill/CrickTime.h"

#include "battle/support/BattleTest.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

using CrickTimeTest = BattleTest;

// A lock keeps the longer time: 1.2 then 0.5 leaves unit 3 held after one second, while isReset
// lets 0.5 replace 1.2 for unit 4. A cooldown takes the last value, so 9 then 2 leaves 1.
TEST_F(CrickTimeTest, ALongerLockStaysUnlessResetAndACooldownIsReplaced) {
    StartEmptyBattle();
    CrickTime& table = *CrickTime::Instance();
    table.SetWaitCool(3, 1.2f);
    table.SetWaitCool(3, 0.5f);
    table.SetWaitCool(4, 1.2f);
    table.SetWaitCool(4, 0.5f, /*isReset=*/true);
    table.SetSkillCDTime(3, "1001", 9);
    table.SetSkillCDTime(3, "1001", 2);
    table.SetSkillCDTime(4, "1001", 0.5f);
    table.SetPublicCD(3, "1001", 4);

    Advance(1);
    EXPECT_FALSE(table.CanMove(3));
    EXPECT_FALSE(table.CanRotate(3));
    EXPECT_TRUE(table.CanAttack(3));
    EXPECT_TRUE(table.CanMove(4));
    EXPECT_NEAR(table.GetSkillCDtime(3, "1001"), 1, 1e-3);
    EXPECT_EQ(table.GetSkillCDtime(4, "1001"), 0);

    table.ResertAllSkillCool();
    EXPECT_EQ(table.GetSkillCDtime(3, "1001"), 0);
    // The reset clears skill cooldowns but not the public one, which has simply run from 4 to 3.
    EXPECT_NEAR(table.GetPublicCD(3, "1001"), 3, 1e-3);
}

// Each pair first writes 5, so the later value must replace it. After a second -2 is still -2: the
// timer neither lowers it further nor lifts it to 0.
TEST_F(CrickTimeTest, AKeyedTimeIsReadAsItWasWrittenEvenAtOrBelowZero) {
    StartEmptyBattle();
    CrickTime& table = *CrickTime::Instance();
    using Writer = void (CrickTime::*)(int, std::string_view, float);
    using Reader = float (CrickTime::*)(int, std::string_view) const;
    const std::pair<Writer, Reader> kinds[] = {{&CrickTime::SetSkillCDTime, &CrickTime::GetSkillCDtime},
                                               {&CrickTime::SetPublicCD, &CrickTime::GetPublicCD},
                                               {&CrickTime::SetSkillCacheCD, &CrickTime::GetSkillCacheCD},
                                               {&CrickTime::SetBuffTime, &CrickTime::GetBuffTime}};
    for (const auto& [write, read] : kinds) {
        (table.*write)(3, "1001", 5);
        (table.*write)(3, "1001", -2);
        (table.*write)(4, "1001", 5);
        (table.*write)(4, "1001", 0);
    }
    Advance(1);
    for (const auto& [write, read] : kinds) {
        EXPECT_EQ((table.*read)(3, "1001"), -2);
        EXPECT_EQ((table.*read)(4, "1001"), 0);
    }
    EXPECT_TRUE(table.CanClickSkillUI(3, "1001"));

    // Through the unit, as the scripts write it.
    const UnitHandle hero = SpawnHero("knight");
    hero->SetCDTime("2002", 4);
    hero->SetCDTime("2002", -2);
    EXPECT_EQ(hero->GetCDTime("2002"), -2);
}

TEST_F(CrickTimeTest, APauseFreezesTheTimersWhateverTheTimeScale) {
    StartEmptyBattle();
    CrickTime::Instance()->SetSkillCDTime(3, "1001", 5);
    GameManager::SetGameState(GameState::Game_Pausing);
    RunFrames(1);
    // Sets the scale back to 1 during the pause, so a frozen timer must come from the game state
    // and not from a time scale of zero.
    Time::SetScale(1);
    const float left = CrickTime::Instance()->GetSkillCDtime(3, "1001");
    Advance(1);
    EXPECT_EQ(CrickTime::Instance()->GetSkillCDtime(3, "1001"), left);
}

}  // namespace
}  // namespace vuror

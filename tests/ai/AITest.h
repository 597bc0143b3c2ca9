#pragma once
// What the AI's tests share, on top of the battle fixture.

#include "ai/AI.h"
#include "ai/AIManager.h"
#include "battle/support/BattleTest.h"
#include "unit/Entity.h"

namespace vuror {

class AITest : public BattleTest {
protected:
    /// One tick of every radar, and a frame for its messages.
    static constexpr float kTick = 0.27f;

    AITest() {
        // Nobody dies of the fights that these tests let happen.
        AddHero("giant", "hp = 1000000, attack = 1, warning_range = 10, hate_point = 5, hate_factor = 0.25");
        AddMonster("troll", "hp = 1000000, attack = 1, warning_range = 10");
    }

    /// It sees and chooses targets, but is rooted to the spot.
    static UnitHandle Rooted(UnitHandle unit) {
        unit->DingShen().Add();
        return unit;
    }

    static void Kill(UnitHandle unit, UnitHandle killer) {
        unit->SetLive(false);
        unit->PreDeath(killer);
        unit->RealDeath(killer);
    }

    /// How many of the messages are about the unit.
    static int CountFor(const std::vector<MobaMessage>& messages, UnitHandle unit) {
        return static_cast<int>(std::ranges::count(messages, unit->unique_id, &MobaMessage::UnitID));
    }

    bool RunUntilState(UnitHandle unit, AIStateType state, float seconds = 10) {
        return RunUntil([&] { return unit->mAI->currentState() == state; }, seconds);
    }

    /// The player's hero in a battle on manual control or on auto.
    void SetAuto(bool on) {
        GameManager::SetGameAuto(on);
        BattleMessageManager::SendMsg(on ? BattleMessageType::Battle_Action_AUTO
                                         : BattleMessageType::Battle_Action_AUTO_Close);
        RunFrames(1);
    }
};

}  // namespace vuror

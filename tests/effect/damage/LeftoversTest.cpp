/*
 * Counts what battles and effects leave behind when they end early. Both tests compare counts
 * taken at quiet moments: one repeats a battle, quits in the middle and expects the same remainder
 * each time, the other lets an effect kill the unit that holds it.
 */
#include "DamageTest.h"
#include "core/message/MessageIds.h"
#include "core/message/MobaMessageManager.h"
#include "effect/area/HitObj.h"
#include "effect/high/HighEffManager.h"
#include "effect/high/HighEffType.h"
#include "platform/scene/Scene.h"
#include "skill/action/LiveActions.h"

namespace vuror {
namespace {

using LeftoversTest = DamageTest;

TEST_F(LeftoversTest, BattlesLeftInMidFightLeaveNoActionNodeOrListener) {
    Describe("hit_trigger_type = 2, hit_time = '-4', target_range = '2|1'", "effect_type = '2', effect_speed = 1");
    AddBuff("burn", "buff_time = 99, effective_time = 0.2, perform_id = 'p'");
    AddHighEffect("thorns", "higheff_param = '0.5', higheff_time = 0");
    AddHighEffect("aura",
                  "higheff_time = 0, target_type = 2, target_tag = 1, target_range = '2|99', attach_buff = 'burn'");
    // Ends the battle at once, then gives three frames to whatever is removed late before
    // counting.
    const auto leave = [this] {
        GameManager::Instance()->GameExit_Immediately();
        RunFrames(3);
        int listeners = 0;
        for (int id = BattleMessageType::Battle_Spawn_Start - 2; id < 33000; ++id)
            listeners += MobaMessageManager::CallbackCount(id);
        return std::tuple(LiveActions::count(), Scene::Objects().size(), HitObj::getObjs().size(), listeners);
    };
    // Clears away the fixture's own battle, so that each round below starts from the same state.
    leave();

    std::vector<decltype(leave())> leftovers;
    for (int battle = 0; battle < 5; ++battle) {
        StartBattle();
        Advance(1);
        const UnitHandle hero = map().GetPlayer(), wolf = WolfAt(0, 5);
        ActionManager::FanShang("thorns", OnlyTarget(wolf), wolf);
        ActionManager::Guanghuan("aura", OnlyTarget(hero), hero);
        // Each battle fires one more missile than the last, so something left behind per missile
        // would make the counts differ.
        for (int i = 0; i <= battle; ++i) ActionManager::Missile(key, "p", hero, wolf);
        Advance(1);
        // Proves that there was work in progress to abandon; otherwise equal counts would mean
        // nothing.
        EXPECT_GT(LiveActions::count(), 5u);
        leftovers.push_back(leave());
    }
    EXPECT_EQ(std::get<0>(leftovers[0]), 0u);
    // Objects and listeners need not be zero, only the same after one battle as after five.
    EXPECT_THAT(leftovers, testing::Each(leftovers[0]));
}

TEST_F(LeftoversTest, HighEffectThatKillsItsHolderEndsWithIt) {
    Describe("");
    AddDamage("10", "type = 4, property_type = 1, param = -5000");
    AddHighEffect("doom",
                  fmt::format("trigger = 1, target_type = 1, target_tag = 1, target_range = '5', damage_id = '10', "
                              "higheff_type = {}, higheff_param = '1'",
                              static_cast<int>(HighEffType::JingHua)));
    // Counted before the effect starts, as the damage of 5000 kills the knight while his own
    // effect is being carried out.
    const size_t actions = LiveActions::count();
    knight->highEffManager()->AddHighEffect("doom", 1, knight);
    Advance(0.5f);
    EXPECT_FALSE(knight->isLive());
    EXPECT_EQ(LiveActions::count(), actions);
}

}  // namespace
}  // namespace vuror

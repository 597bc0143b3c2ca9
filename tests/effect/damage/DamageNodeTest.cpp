/*
 * Plays damage nodes, wounds, buffs and auras in a running battle and checks whom they reach,
 * when, and what is left afterwards. A node test describes skill "s" and perform "p" in table
 * cells, starts the action through Watch, and advances the time; Watch gathers each report in
 * hits, stamped with the seconds since it was called. The description must come before the action
 * that plays it. Buffs and auras are judged by the unit's attack and health instead, as these show
 * both the effect and its removal.
 */
#include "DamageTest.h"
#include "core/message/MessageIds.h"
#include "effect/damage/DamageAction.h"
#include "skill/action/LiveActions.h"
#include "skill/action/SimpleAction.h"

namespace vuror {
namespace {

using testing::ElementsAre;

// The slack for everything timed, since a hit can only fall on a frame.
constexpr float kThreeFrames = 0.11f;

// The times are seconds since the node was started, not gaps between hits as in the hit_time cell.
struct Schedule {
    std::string cells;
    std::vector<float> hitTimes;
    float end;
    float attackSpeedAffect = 1;
};

class ScheduleTest : public DamageTest, public testing::WithParamInterface<Schedule> {};

// The node must still live 0.11 seconds before its end and be gone 0.22 after it. The number of
// hits is asserted first, because the loop would otherwise read past the shorter list.
TEST_P(ScheduleTest, SelectedTargetsAreHitOnTimeAndTheNodeEnds) {
    Describe(GetParam().cells);
    battleInfo().attackSpeedAffect = GetParam().attackSpeedAffect;
    const auto node = Watch(ActionManager::AddDamage(key, "p", knight, OnlyTarget(WolfAt(0, 2))));
    Advance(GetParam().end - kThreeFrames);
    EXPECT_FALSE(node->IsDestroyed());
    Advance(3 * kThreeFrames);
    EXPECT_TRUE(node->IsDestroyed());
    ASSERT_EQ(hits.size(), GetParam().hitTimes.size());
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i].time, GetParam().hitTimes[i], kThreeFrames);
}

// Entries of hit_time add up: '0.2,0.3' hits at 0.2 and 0.5. A negative first entry hits at once,
// and an empty list not at all. With hit_time the node ends 0.3 seconds after its last hit. In the
// last row speed 2 halves the gaps to 0.1 and 0.15, giving 0.1 and 0.25, but the closing 0.3 stays
// whole, so the end is at 0.55.
INSTANTIATE_TEST_SUITE_P(Rows, ScheduleTest,
                         testing::Values(Schedule{"hit_time = '0.2,0.3'", {0.2f, 0.5f}, 0.8f},
                                         Schedule{"hit_time = '-2,0.5'", {0, 0.5f}, 0.8f},
                                         Schedule{"hit_time = '[]'", {}, 0.3f},
                                         Schedule{"guide_time = '1|1|0.5'", {0, 0.5f, 1, 1.5f}, 1.6f},
                                         Schedule{"skill_type = 1, hit_time = '0.2,0.3'", {0.1f, 0.25f}, 0.55f, 2}),
                         [](const auto& row) { return std::to_string(row.index); });

// The hits fall at 0.3 and 0.8. At the first, the two places go to first and second; the hero of
// the knight's own side takes none. Then first leaves, and the place goes to the wolf that walks
// in from behind, not to the one waiting at z 5.
TEST_F(DamageTest, BoxHoldsNoMoreThanItsLimitAndALeaverFreesItsPlace) {
    Describe("hit_trigger_type = 2, target_range = '1|6|2', max_num = 2, hit_time = '0.3,0.5'");
    const UnitHandle behind = WolfAt(0, -2), first = WolfAt(0, 2), second = WolfAt(0, 3.5f);
    WolfAt(0, 5);
    SpawnHero("knight", {0.5f, 0, 1});
    Watch(ActionManager::AddDamage(key, "p", knight, {}));
    Advance(0.5f);
    first->transform().SetPosition({9, 0, 0});
    Advance(0.1f);
    behind->transform().SetPosition({0, 0, 2});
    Advance(0.5f);
    EXPECT_THAT(EveryoneHit(), ElementsAre(first, second, second, behind));
}

// With nobody to touch, the node waits past a full second. After the first touch it ends within
// half a second, and the wolf that is still in contact is not hit again.
TEST_F(DamageTest, ContactNodeHitsEachOnceAndEndsSoonAfterTheFirstTouch) {
    Describe("hit_trigger_type = 2, target_range = '2|2|5', max_num = 0, hit_time = '-2'");
    const auto node = Watch(ActionManager::AddDamage(key, "p", knight, {}));
    Advance(1);
    EXPECT_FALSE(node->IsDestroyed());
    const UnitHandle wolf = WolfAt(0, 5);
    Advance(0.5f);
    EXPECT_THAT(EveryoneHit(), ElementsAre(wolf));
    EXPECT_TRUE(node->IsDestroyed());
}

// The wolf at z 1 is much nearer but is not the chosen target, so half a second beside it gives no
// hit. The target's arrival does, and ends the node.
TEST_F(DamageTest, SingleRangeReactsOnlyToItsTarget) {
    Describe("hit_trigger_type = 2, target_range = '4|2'");
    const UnitHandle target = WolfAt(0, 9);
    WolfAt(0, 1);
    const auto node = Watch(ActionManager::AddDamage(key, "p", knight, OnlyTarget(target)));
    Advance(0.5f);
    target->transform().SetPosition({1, 0, 0});
    Advance(0.1f);
    EXPECT_THAT(EveryoneHit(), ElementsAre(target));
    EXPECT_TRUE(node->IsDestroyed());
}

// The caller still gets a node and not null; it is merely not playing, and the error is logged
// once.
TEST_F(DamageTest, NodeThatCannotWorkStaysDestroyed) {
    Describe("hit_trigger_type = 0");
    EXPECT_FALSE(ActionManager::AddDamage(key, "p", knight, {})->IsPlaying());
    EXPECT_EQ(TakeError("未指明命中类型"), 1);
}

TEST_F(DamageTest, EffectsOwnAreaFeedsTheNode) {
    AddTemplate("area", R"({"components": [{"class": "HitDetector"}, {"class": "RectTester", "halfHeight": 6}]})");
    // These perform cells come after the ones that Describe writes itself, so 'area' takes the
    // place of 'fx' as the effect. The hits of the node then reach Watch through the simple action
    // that played the effect.
    Describe("hit_trigger_type = 2, hit_time = '0.3', max_num = 0", "effect_id = 'area', use_collider = '1|6|0|0'");
    const UnitHandle inside = WolfAt(1, 5);
    WolfAt(3, 1);
    Watch(ActionManager::Simple(key, "p", knight, {}));
    Advance(0.6f);
    EXPECT_THAT(EveryoneHit(), ElementsAre(inside));
}

TEST_F(DamageTest, WoundsHealAndKillInsideTheCallAndLeaveNoAction) {
    const UnitHandle wolf = WolfAt(0, 2), pet = SpawnHero("knight", {5, 0, 0});
    pet->ParentUnit = knight;
    const auto& wounds = Listen(EntityMessageType::Entity_Wound);
    const size_t actions = LiveActions::count();
    // Health changes before Wound returns, with no frame between. Healing stops at the full 1000:
    // 700 + 500 would be 1200.
    for (const auto& [change, hp] : {std::pair(0.f, 1000.f), {-300.f, 700.f}, {500.f, 1000.f}}) {
        ActionManager::Wound(wolf, pet, change, {}, "s");
        EXPECT_EQ(wolf->hp(), hp);
    }
    EXPECT_EQ(LiveActions::count(), actions);
    RunFrames();
    // Three calls give two messages, as a change of zero sends none. The pet's wound is reported
    // under the id of its ParentUnit.
    ASSERT_EQ(wounds.size(), 2u);
    EXPECT_EQ(wounds[0].Param().text(), fmt::format(R"({{"unique_id":"{}","damage":"-300"}})", knight->unique_id));

    Kill(wolf);
    EXPECT_FALSE(wolf->isLive());
    // Nothing can wound or kill a dead unit: both calls must return false for this to pass.
    EXPECT_FALSE(ActionManager::BecomeDead(knight, wolf) || ActionManager::Wound(wolf, knight, 5, {}, ""));
}

TEST_F(DamageTest, PeriodicBuffBurnsAndLayersOfAttackAreTakenBackTogether) {
    const UnitHandle wolf = WolfAt(0, 2);
    AddDamage("10", "type = 4, property_type = 1, param = -10");
    AddDamage("11", "type = 4, property_type = 3, param = 10");
    AddBuff("burn", "buff_time = 3.5, effective_time = 1, damage_id = '10'");
    AddBuff("rage", "buff_time = 5, max_layers = 3, damage_id = '11', revert = 1");
    ActionManager::AddBuff("burn", 1, wolf, knight);
    // Each layer adds 10 attack, and the fourth finds the limit of three reached, so it stays at
    // 130.
    for (const int attack : {110, 120, 130, 130}) {
        ActionManager::AddBuff("rage", 1, wolf, knight);
        Advance(1);
        EXPECT_EQ(wolf->attack(), attack);
    }
    // Now 5.2 seconds have passed since the first layer. All layers go together when its 5 seconds
    // are over; the later ones, added up to second 3, do not extend it.
    Advance(1.2f);
    EXPECT_EQ(wolf->attack(), 100);
    // The burn took 10 at 0, 1, 2 and 3 seconds, four times within its 3.5.
    EXPECT_EQ(wolf->hp(), 960);
}

TEST_F(DamageTest, AuraGivesItsRowsToWhoeverIsInsideAndTakesThemBack) {
    AddDamage("11", "type = 4, property_type = 3, param = 10");
    AddHighEffect(
        "aura",
        "higheff_type = 9, higheff_time = 0, target_type = 2, target_tag = 1, target_range = '2|3', damage_id = '11'");
    const UnitHandle wolf = WolfAt(0, 2);
    ActionManager::Guanghuan("aura", OnlyTarget(knight), knight);
    // The aura reaches 3 units in every direction, so z -2 behind the knight counts like z 2.
    // Leaving takes the bonus back, and a return gives it once, not on top of the old one.
    for (const auto& [z, attack] : {std::pair(2.f, 110), {4.f, 100}, {-2.f, 110}}) {
        wolf->transform().SetPosition({0, 0, z});
        RunFrames(3);
        EXPECT_EQ(wolf->attack(), attack) << z;
    }
    // The wolf is still in range here, so only the death of the aura's holder can end the bonus.
    Kill(knight);
    RunFrames(3);
    EXPECT_EQ(wolf->attack(), 100);
}

}  // namespace
}  // namespace vuror

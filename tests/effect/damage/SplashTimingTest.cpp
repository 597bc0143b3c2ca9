#include "DamageTest.h"

namespace vuror {
namespace {

using SplashTimingTest = DamageTest;

// Without a high effect the hop deals nothing and says so; the beam still hops and ends.
TEST_F(SplashTimingTest, AOneUnitBeamEndsHalfASecondAfterItsHop) {
    Describe("hit_trigger_type = 0", "effect_type = '5|2', effect_id = 'fx', effect_time = 9");
    const UnitHandle wolf = WolfAt(0, 5);
    const float hp = wolf->hp();
    const auto splash = ActionManager::SputteringLink(key, "p", knight, OnlyTarget(wolf), nullptr);
    Advance(0.45f);
    EXPECT_FALSE(splash->IsDestroyed());
    Advance(0.2f);
    EXPECT_TRUE(splash->IsDestroyed());
    EXPECT_EQ(wolf->hp(), hp);
    EXPECT_EQ(TakeError("highEffAction is null"), 1);
}

}  // namespace
}  // namespace vuror

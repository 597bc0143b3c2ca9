/*
 * Measures two effects on the wolf in exact numbers: the hit points an attacker loses when the
 * wolf's wounds are reflected, and the distance that a push carries the wolf.
 */
#include "StatusTest.h"
#include "unit/DataChangeManager.h"

namespace vuror {
namespace {

using ReflectionAndPushTest = StatusTest;

TEST_F(ReflectionAndPushTest, ReflectionAnswersEachWoundWithTheLastSkillHit) {
    AddKind("thorns", HighEffType::FanShang, "0.3", "higheff_time = 9");
    ActionManager::FanShang("thorns", OnlyTarget(wolf), wolf);
    RunFrames();
    EXPECT_TRUE(wolf->FanShang().IsInState());
    wolf->SetCachedData(CachedDataType::HitDamage, -300);
    const float hp = knight->hp();
    wolf->dataChange()->doWoundAction(-10, knight);
    RunFrames(3);
    // 0.3 of the cached 300 is 90, whereas 0.3 of the wound of 10 would be only 3. The cached hit
    // is not used up, so the next wound costs another 90.
    EXPECT_NEAR(knight->hp(), hp - 90, 0.01f);
    wolf->dataChange()->doWoundAction(-10, knight);
    RunFrames(3);
    EXPECT_NEAR(knight->hp(), hp - 180, 0.01f);
    // Its own wound returns nothing; a heal neither.
    wolf->dataChange()->doWoundAction(-10, wolf);
    wolf->dataChange()->doWoundAction(10, knight);
    RunFrames(3);
    EXPECT_NEAR(knight->hp(), hp - 180, 0.01f);
}

TEST_F(ReflectionAndPushTest, APushWithATimeLimitStopsAfterThirtyOneSteps) {
    AddKind("push", HighEffType::WeiYi, "0.5|100|1");
    const Vec3 start = wolf->position();
    Fire("push");
    Advance(0.95f);
    EXPECT_TRUE(wolf->WeiYi().IsInState());
    Advance(0.5f);
    EXPECT_FALSE(wolf->WeiYi().IsInState());
    // 31 steps of 0.5 each make 15.5.
    EXPECT_NEAR(Distance(Flat(start), Flat(wolf->position())), 15.5f, 0.01f);
}

}  // namespace
}  // namespace vuror

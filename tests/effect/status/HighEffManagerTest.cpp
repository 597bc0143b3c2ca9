/*
 * Checks when a high effect held by a unit starts, when it is refused and what ends it. Most cases
 * add rows first, let the knight carry them through Fire, move time on and read the result off the
 * wolf as layers of "mark" or as unit state. Fire already runs a frame, so an effect without delay
 * or trigger message shows its result right after it.
 */
#include "StatusTest.h"

namespace vuror {
namespace {

using HighEffManagerTest = StatusTest;

constexpr int kHit = EntityMessageType::Entity_HitTarget;

TEST_F(HighEffManagerTest, AnArmedEffectFiresOnItsHoldersMessagesOnly) {
    AddMarker("always", "trigger = 2");
    AddMarker("once", "trigger = 2, trigger_count = 1");
    const int listeners = EntityMessageManager::CallbackCount(kHit);
    Fire("once");
    Fire("always");

    // The wolf's message adds nothing, because the knight holds both effects. The knight's first
    // message adds one mark from each, its second only the one from "always", so 2 becomes 3.
    const std::pair<UnitHandle, int> hits[] = {{wolf, 0}, {knight, 2}, {knight, 3}};
    for (const auto& [sender, marks] : hits) {
        EntityMessageManager::SendMsg(kHit, sender->unique_id);
        RunFrames(3);
        EXPECT_EQ(Layers("mark"), marks);
    }
    knight->highEffManager()->OnExit();
    EXPECT_EQ(EntityMessageManager::CallbackCount(kHit), listeners);
}

TEST_F(HighEffManagerTest, TheCooldownRunsThroughTheDelayAndRemovalDoesNotCancelAStart) {
    AddMarker("slow", "cd_time = {3, 1}");
    Fire("slow");
    Advance(0.5f);
    knight->highEffManager()->RemoveHighEffect("slow");
    EXPECT_EQ(Layers("mark"), 0);
    // Refused, since only 0.5 s of the cooldown has passed and the removal did not reset it.
    Fire("slow");
    Advance(2.6f);
    EXPECT_EQ(Layers("mark"), 1);
    // About 3.1 s after the first start the 3 s cooldown is over. Counted from the end of the 1 s
    // delay, it would last until 4 s and refuse this start.
    Fire("slow");
    Advance(1.1f);
    EXPECT_EQ(Layers("mark"), 2);
}

TEST_F(HighEffManagerTest, AnInvincibleHolderStartsNoDebuff) {
    AddMarker("bane", "gain_type = 2");
    AddMarker("boon", "gain_type = 1");
    knight->WuDi().Add();
    Fire("bane");
    EXPECT_EQ(Layers("mark"), 0);
    Fire("boon");
    EXPECT_EQ(Layers("mark"), 1);
}

TEST_F(HighEffManagerTest, RemovalEndsEveryStartOfTheEffect) {
    AddKind("guard", HighEffType::WuDi, "60", "isAutoDestroy = 1");
    Fire("guard");
    Fire("guard");
    EXPECT_EQ(wolf->WuDi().count(), 2);
    knight->highEffManager()->RemoveHighEffect("guard");
    EXPECT_EQ(wolf->WuDi().count(), 0);
}

TEST_F(HighEffManagerTest, DeathFiresWhatWaitsForItAndEndsTheRest) {
    AddMarker("curse", "trigger = 9");
    AddKind("root", HighEffType::DingShen, "60");
    Fire("curse");
    Fire("root");
    Kill(knight);
    RunFrames(3);
    EXPECT_EQ(Layers("mark"), 1);
    EXPECT_TRUE(wolf->CanMove());
}

TEST_F(HighEffManagerTest, NothingReachesAPooledUnitsNextLife) {
    AddKind("freeze", HighEffType::Frozen, "60");
    AddKind("late", HighEffType::WuDi, "60", "target_type = 1, target_range = '4', cd_time = {0, 1}");
    AddBuff("curse", "buff_time = 0, buff_state = 7");
    Fire("freeze");
    Kill(wolf);
    wolf->highEffManager()->AddHighEffect("late", 1, knight);
    wolf->buffManager()->AddBuff_Local("curse", 1, knight);
    const Handle<SceneObject> body = wolf->object();
    map().ForceDespawnUnit(wolf);

    wolf = SpawnMonster();
    // Unless the pool hands out the same object again, the checks below would prove nothing about
    // leftovers.
    ASSERT_EQ(Handle<SceneObject>(wolf->object()), body);
    Advance(1.5f);
    EXPECT_EQ(wolf->state(), 0);
    EXPECT_FALSE(wolf->IsFrozenAnimation());
    EXPECT_EQ(Layers("curse"), 0);
}

TEST_F(HighEffManagerTest, BadRowsAreReportedAndDoNothing) {
    AddKind("trigger", HighEffType::YunXuan, "2", "trigger = 5");
    AddKind("outdated", HighEffType::BaoZha, "2");
    AddKind("timeless", HighEffType::YunXuan, "long");
    for (const char* id : {"trigger", "outdated", "timeless"}) Fire(id);
    RunFrames(2);
    EXPECT_EQ(TakeError("GetMessageType trigger=5 OutTime！"), 1);
    EXPECT_EQ(TakeError("8 已过时"), 1);
    EXPECT_EQ(TakeError("timeless needs 1 number"), 1);
    EXPECT_EQ(wolf->state(), 0);
}

}  // namespace
}  // namespace vuror

// What happens when effects meet: two starts in one frame, overlapping states, a full aura, a holder that this client
// does not simulate.

#include "StatusTest.h"

namespace vuror {
namespace {

using OverlapTest = StatusTest;

TEST_F(OverlapTest, ACooldownStartsWithTheFirstStepSoTwoStartsInOneFrameBothRun) {
    AddMarker("mark_twice", "cd_time = {3}");
    // Added directly, because Fire would run a frame in between and the first start would already
    // have begun the cooldown.
    knight->highEffManager()->AddHighEffect("mark_twice", 1, knight);
    knight->highEffManager()->AddHighEffect("mark_twice", 1, knight);
    RunFrames(2);
    EXPECT_EQ(Layers("mark"), 2);
    Advance(1);
    // About 1 s into the 3 s cooldown, so this start is refused and the marks stay at 2.
    Fire("mark_twice");
    RunFrames(2);
    EXPECT_EQ(Layers("mark"), 2);
}

TEST_F(OverlapTest, TwoStunsStartedInOneFrameBothHoldTheUnit) {
    AddKind("short", HighEffType::YunXuan, "2");
    AddKind("long", HighEffType::YunXuan, "3");
    knight->highEffManager()->AddHighEffect("short", 1, knight);
    knight->highEffManager()->AddHighEffect("long", 1, knight);
    RunFrames(3);
    EXPECT_EQ(wolf->YunXuan().count(), 2);
    // The 2 s stun has ended while the 3 s one still holds, so the end of one must not clear the
    // state for both.
    Advance(2.1f);
    EXPECT_TRUE(wolf->YunXuan().IsInState());
    EXPECT_FALSE(wolf->CanAction());
    Advance(1);
    EXPECT_FALSE(wolf->YunXuan().IsInState());
}

TEST_F(OverlapTest, InvincibilitiesAddUpWhileASecondImmunityIsRefused) {
    for (const char* id : {"guard1", "guard2"}) AddKind(id, HighEffType::WuDi, "3");
    for (const char* id : {"ward1", "ward2"}) AddKind(id, HighEffType::MoFaMianYi, "3");
    Fire("guard1");
    Fire("ward1");
    Advance(1);
    Fire("guard2");
    Fire("ward2");
    EXPECT_EQ(wolf->WuDi().count(), 2);
    EXPECT_EQ(wolf->MoFaMianYi().count(), 1);
    // About 3.1 s in, guard1 has ended, but guard2 began at 1 s and holds until 4 s. ward2 was
    // refused, not queued behind ward1, so no immunity is left.
    Advance(2.1f);
    EXPECT_TRUE(wolf->WuDi().IsInState());
    EXPECT_FALSE(wolf->MoFaMianYi().IsInState());
    Advance(1);
    EXPECT_FALSE(wolf->WuDi().IsInState());
}

TEST_F(OverlapTest, AnAuraAdmitsOneMoreThanItsLimitAndTheDeadKeepTheirPlaces) {
    AddBuff("mark", "buff_time = 0");
    AddHighEffect("aura",
                  "higheff_type = 9, higheff_time = 0, target_type = 2, target_tag = 1, target_range = '2|5', "
                  "max_num = 1, attach_buff = 'mark'");
    const UnitHandle wolves[] = {wolf, SpawnMonster("wolf"), SpawnMonster("wolf")};
    const auto marked = [&] {
        return std::ranges::count_if(wolves, [](UnitHandle unit) { return unit->buffManager()->IsHaveBuff("mark"); });
    };
    ActionManager::Guanghuan("aura", OnlyTarget(knight), knight);
    // They enter one at a time with frames in between, which fixes the order of admission: with
    // max_num = 1 the first two get the mark and wolves[2] does not.
    for (const UnitHandle& unit : wolves) {
        unit->transform().SetPosition({-20, 0, 2});
        RunFrames(2);
    }
    EXPECT_EQ(marked(), 2);

    Kill(wolves[0]);
    // wolves[2] leaves the range and returns so that it counts as a new entry. It is still turned
    // away, because the dead wolves[0] goes on holding one of the two places.
    wolves[2]->transform().SetPosition({-20, 0, 30});
    RunFrames(2);
    wolves[2]->transform().SetPosition({-20, 0, 2});
    RunFrames(2);
    EXPECT_FALSE(wolves[2]->buffManager()->IsHaveBuff("mark"));
}

TEST_F(OverlapTest, AnAuraAttachesItsHighEffectsOnlyWhileTheUnitLivesAndItsOwnOnesAtEveryEntry) {
    // Armed on a message that nothing sends here, so each one only stays registered.
    for (const char* id : {"a", "b", "c", "d"}) AddHighEffect(id, "trigger = 4, higheff_type = 1");
    AddDamage("900", "type = 4, property_type = 1, param = -100000");
    const auto aura = [this](const std::string& id, int radius, std::string_view damage) {
        AddHighEffect(id, fmt::format("higheff_type = 9, higheff_time = 0, target_type = 2, target_tag = 1, "
                                      "target_range = '2|{}', damage_id = '{}', attach_higheff = 'a,b', "
                                      "attach_self_higheff = 'c,d'",
                                      radius, damage));
        ActionManager::Guanghuan(id, OnlyTarget(knight), knight);
    };
    // Joins the ids it finds in a fixed order, so one comparison shows both what is registered and
    // what is not.
    const auto registered = [](UnitHandle unit) {
        std::string ids;
        for (const char* id : {"a", "b", "c", "d"}) ids += unit->highEffManager()->GetHighEffect(id) ? id : "";
        return ids;
    };

    aura("near", 3, "[]");
    wolf->transform().SetPosition({-20, 0, 2});
    RunFrames(2);
    EXPECT_EQ(registered(wolf), "ab");
    EXPECT_EQ(registered(knight), "cd");

    // A wider aura's own damage kills the next one as it enters, beyond the first aura: it gets nothing, and the
    // owner registers its own again.
    knight->highEffManager()->RemoveHighEffect("c");
    aura("far", 8, "900");
    const UnitHandle doomed = SpawnMonster("wolf");
    // Distance 6 from the knight is outside the radius 3 of "near" and inside the radius 8 of
    // "far".
    doomed->transform().SetPosition({-20, 0, 6});
    RunFrames(2);
    EXPECT_FALSE(doomed->isLive());
    EXPECT_EQ(registered(doomed), "");
    EXPECT_EQ(registered(knight), "cd");
}

TEST_F(OverlapTest, AnAuraAsksBeforeEachOfItsIdsWhetherItsOwnerStillLives) {
    for (const char* id : {"a", "c", "d"}) AddHighEffect(id, "trigger = 4, higheff_type = 1");
    AddDamage("900", "type = 4, property_type = 1, param = -100000");
    AddBuff("doom", "buff_time = 0, damage_id = '900'");
    for (const char* id : {"mark", "mark2"}) AddBuff(id, "buff_time = 0");
    const auto registered = [](UnitHandle unit) {
        std::string ids;
        for (const char* id : {"a", "c", "d"}) ids += unit->highEffManager()->GetHighEffect(id) ? id : "";
        for (const char* id : {"mark", "mark2"}) ids += unit->buffManager()->IsHaveBuff(id) ? id : "";
        return ids;
    };
    // The second of the attached buffs kills whoever enters. When that is the owner itself, standing in its own
    // aura, nothing more is attached to it; when it is another unit, the owner's own ones still come.
    const struct {
        const char* name;
        // Goes into target_type: 1 takes in the owner's own side and with it the owner, 2 its
        // enemies.
        int side;
        bool isOwnerDoomed;
    } cases[] = {{"self", 1, true}, {"enemies", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // At x = 20 the pair is 40 away from the knight at x = -20, which keeps him out of an aura
        // of radius 3.
        const UnitHandle owner = SpawnHero("knight", {20, 0, 0});
        const UnitHandle other = SpawnMonster("wolf", {20, 0, 30});
        AddHighEffect(c.name, fmt::format("higheff_type = 9, higheff_time = 0, target_type = {}, target_tag = 1, "
                                          "target_range = '2|3', attach_higheff = 'a', "
                                          "attach_buff = 'mark,doom,mark2', attach_self_higheff = 'c,d'",
                                          c.side));
        ActionManager::Guanghuan(c.name, OnlyTarget(owner), owner);
        other->transform().SetPosition({20, 0, 1});
        RunFrames(2);
        const UnitHandle doomed = c.isOwnerDoomed ? owner : other;
        EXPECT_FALSE(doomed->isLive());
        // Empty even though "mark" comes before "doom" in the list: death takes away what was
        // already attached, and "mark2" is not added after it.
        EXPECT_EQ(registered(doomed), "");
        if (!c.isOwnerDoomed) EXPECT_EQ(registered(owner), "cd");
        // Clears the pair away, since the next case spawns its own at the same places.
        owner->RemoveSelf();
        other->RemoveSelf();
        RunFrames(2);
    }
}

TEST_F(OverlapTest, ABuffOnAUnitThatAnotherPeerSimulatesIsOnlyRecorded) {
    AddDamage("10", "type = 4, property_type = 1, param = -10");
    AddBuff("burn", "buff_time = 1, effective_time = 0.5, damage_id = '10', buff_state = 7");
    // Listening has to begin before the buff is added, or its message would be missed.
    const auto& added = Listen(BattleMessageType::Battle_Action_AddBuff);
    wolf->SetUnitControlType(UnitControlType::Replay);
    Buff("burn");
    Advance(2);
    // Twice the buff_time of 1 s has passed, yet the layer remains and the hit points are
    // untouched: here the buff neither runs out nor deals its damage every 0.5 s. Its state and
    // its message still come through.
    EXPECT_EQ(Layers("burn"), 1);
    EXPECT_EQ(wolf->KongJu().count(), 1);
    EXPECT_EQ(wolf->hp(), 1000);
    EXPECT_EQ(added.size(), 1u);
}

}  // namespace
}  // namespace vuror

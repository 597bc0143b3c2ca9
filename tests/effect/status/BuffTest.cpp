/*
 * Checks how buffs stack, expire, attach others and get removed, mostly with the knight as caster
 * and the wolf as bearer. AddBuff and AddKind define rows, Buff and Fire then apply them, and
 * Layers gives the bearer's current layers, 0 when the buff is gone. Time moves only through
 * Advance, so expiry is checked just before and just after it is due. Listen starts recording
 * messages when it is called and therefore comes before the actions it observes.
 */
#include "StatusTest.h"
#include "platform/base/Json.h"

namespace vuror {
namespace {

using BuffTest = StatusTest;

TEST_F(BuffTest, AddingAndEndingAreAnnouncedOnceEach) {
    AddBuff("burn", "buff_time = 3.5, effective_time = 1, show_icon = 1, buff_icon = 'flame', buff_state = 7");
    // Held by reference, so the list shows the messages that arrive after this line; a copy would
    // stay empty.
    const auto& added = Listen(BattleMessageType::Battle_Action_AddBuff);
    const auto& removed = Listen(BattleMessageType::Battle_Action_RemoveBuff);
    const size_t actions = LiveActions::count();

    Buff("burn");
    Advance(2);
    // Applied again at 2 seconds, at its single layer. It must neither restart the 3.5 seconds nor
    // be announced: the buff is there at 3.4 and gone at 3.7.
    Buff("burn");
    Advance(1.4f);
    EXPECT_EQ(wolf->KongJu().count(), 1);
    EXPECT_THAT(wolf->buffManager()->GetShowBuffs(), testing::ElementsAre("burn"));
    Advance(0.3f);

    EXPECT_EQ(wolf->KongJu().count(), 0);
    EXPECT_EQ(LiveActions::count(), actions);
    ASSERT_EQ(added.size(), 1u);
    // The text is compared whole, so the order of the keys and the quotes around the numbers
    // count. unique_id carries the caster's id, the same as casterUnitUniqueId.
    EXPECT_EQ(added[0].Param().text(),
              fmt::format(R"({{"show_icon":"1","buff_icon":"flame","targetUnitUniqueId":"{0}",)"
                          R"("casterUnitUniqueId":"{1}","unique_id":"{1}","buff_time":"3.5","buff_id":"burn",)"
                          R"("layer":"1"}})",
                          wolf->unique_id, knight->unique_id));
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(ParseJson(removed[0].Param().text())["layer"], Value("0"));
}

TEST_F(BuffTest, LayersStackToTheCapAndGoInParts) {
    AddBuff("rage", "max_layers = 5, buff_time = 0");
    const auto& removed = Listen(BattleMessageType::Battle_Action_RemoveBuff);
    for (int i = 0; i < 7; ++i) Buff("rage");
    EXPECT_EQ(Layers("rage"), 5);

    // Half is rounded down: 5 loses 2, 3 loses 1, 2 loses 1, and a single layer loses none.
    // Halving alone therefore does not end a buff.
    for (const int left : {3, 2, 1, 1}) {
        ActionManager::RemoveBuff("rage", wolf, knight, BuffManager::kHalfTheLayers);
        EXPECT_EQ(Layers("rage"), left);
    }
    Advance(5);
    // Losing a part of the layers sends no removal message, and with buff_time = 0 the five
    // seconds do not end the buff either.
    EXPECT_TRUE(removed.empty());
    // Asking for more layers than the one left takes what is there and does not go below 0.
    ActionManager::RemoveBuff("rage", wolf, knight, 9);
    EXPECT_EQ(Layers("rage"), 0);
}

TEST_F(BuffTest, ClearingKindsTakeHalfOrAllOfTheNamedBuff) {
    // Here max_layers = 0 means no cap, so four applications give four layers.
    AddBuff("rage", "max_layers = 0, buff_time = 0");
    AddHighEffect("calm", "higheff_param = 'rage'");
    for (int i = 0; i < 4; ++i) Buff("rage");
    ActionManager::ClearHalfBuff("calm", OnlyTarget(wolf), knight);
    EXPECT_EQ(Layers("rage"), 2);
    ActionManager::ClearAllBuff("calm", OnlyTarget(wolf), knight);
    EXPECT_EQ(Layers("rage"), 0);
}

TEST_F(BuffTest, ConditionsInvincibilityAndChanceDecideWhatTakesHold) {
    // The invincibility stays on for all the rows. It refuses buff_type 2 but not 1, and rows
    // without a type take hold as well, so their result depends on their conditions or probability
    // alone.
    wolf->WuDi().Add();
    const std::pair<std::string, int> cases[] = {
        {"buff_type = 1", 1},        {"buff_type = 2", 0},       {"probability = 0", 0},
        {"conditions = {1, 22}", 1}, {"conditions = {1, 2}", 0}, {"conditions = {0, 1}", 1},
    };
    int row = 0;
    for (const auto& [cells, layers] : cases) {
        // An id for each row keeps the layers of one case out of the next.
        const std::string id = fmt::format("buff{}", ++row);
        AddBuff(id, cells);
        Buff(id);
        EXPECT_EQ(Layers(id), layers) << cells;
    }
}

TEST_F(BuffTest, AttachmentsComeAndGoWithTheirBuff) {
    // Left alone, the guard would last 60 seconds and the child without limit, so both being gone
    // after 1.1 seconds can only come from the parent's end.
    AddKind("guard", HighEffType::WuDi, "60", "target_type = 1, target_range = '4'");
    AddBuff("child", "buff_time = 0");
    AddBuff("parent", "buff_time = 1, attach_buff = 'child', attach_higheff = 'guard'");
    Buff("parent");
    Advance(0.5f);
    EXPECT_TRUE(wolf->WuDi().IsInState());
    EXPECT_EQ(Layers("child"), 1);
    Advance(0.6f);
    EXPECT_FALSE(wolf->WuDi().IsInState());
    EXPECT_EQ(Layers("child"), 0);
}

// Two buffs that attach each other would add layers forever. The pair without any cap stops after
// one layer each.
TEST_F(BuffTest, AttachmentLoopsEnd) {
    AddBuff("a", "max_layers = 0, attach_buff = 'b'");
    AddBuff("b", "max_layers = 0, attach_buff = 'a'");
    AddBuff("c", "max_layers = 0, attach_buff = 'd'");
    AddBuff("d", "max_layers = 3, attach_buff = 'c'");
    Buff("a");
    Buff("c");
    // c and d take turns until the cap: c1, d1, c2, d2, c3, d3, c4. The next d is refused at 3,
    // which ends the chain with c one ahead.
    EXPECT_THAT((std::array{Layers("a"), Layers("b"), Layers("c"), Layers("d")}), testing::ElementsAre(1, 1, 4, 3));
    // Ending goes round the loop as well: b takes its attached a along, and that must not call
    // back without end.
    wolf->buffManager()->OnBuffEnd("b");
    EXPECT_EQ(Layers("a"), 0);
}

TEST_F(BuffTest, ABuffOnATowerExpires) {
    AddBuff("crack", "buff_time = 1");
    wolf->SetTag("Building");
    Buff("crack");
    EXPECT_EQ(Layers("crack"), 0);
    // The ordinary way refuses a unit tagged Building, so the buff is added directly to test its
    // expiry there.
    wolf->buffManager()->AddBuff_Local("crack", 1, nullptr);
    EXPECT_EQ(Layers("crack"), 1);
    Advance(1.1f);
    EXPECT_EQ(Layers("crack"), 0);
}

// The dispel's count of 2 is shared by buffs and high effects, buffs first. Of the three good
// buffs the first dispel takes two; the second takes the last one and has one left for the high
// effect "first".
TEST_F(BuffTest, ADispelCountsBuffsFirstAndSparesTheOtherKind) {
    const std::string goods[] = {"good", "good2", "good3"};
    const auto goodsHeld = [&] {
        return std::ranges::count_if(goods, [&](const std::string& id) { return Layers(id) > 0; });
    };
    for (const std::string& id : goods) AddBuff(id, "buff_type = 1");
    AddBuff("bad", "buff_type = 2");
    for (const std::string& id : goods) Buff(id);
    Buff("bad");
    for (const std::string id : {"first", "second"}) {
        AddKind(id, HighEffType::Normal, "", "trigger = 2, gain_type = 1");
        wolf->highEffManager()->AddHighEffect(id, 1, wolf);
    }
    AddKind("dispel", HighEffType::QuSan, "2");
    AddKind("purify", HighEffType::JingHua, "0");

    Fire("dispel");
    EXPECT_EQ(goodsHeld(), 1);
    EXPECT_TRUE(wolf->highEffManager()->GetHighEffect("first")) << "the buffs took the whole count";
    Fire("dispel");
    EXPECT_EQ(goodsHeld(), 0);
    // The dispel leaves buff_type 2 alone, and the purify below does the reverse: it takes "bad"
    // and spares the remaining high effect.
    EXPECT_EQ(Layers("bad"), 1);
    EXPECT_FALSE(wolf->highEffManager()->GetHighEffect("first"));
    Fire("purify");
    EXPECT_EQ(Layers("bad"), 0);
    EXPECT_TRUE(wolf->highEffManager()->GetHighEffect("second"));
}

}  // namespace
}  // namespace vuror

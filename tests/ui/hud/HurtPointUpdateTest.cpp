#include "platform/ui/BitmapFont.h"
#include "platform/ui/Label.h"
#include "platform/ui/tween/Tweens.h"
#include "resource/ResourceManager.h"
#include "ui/hud/HudTest.h"
#include "ui/hud/HurtPointUpdate.h"

namespace vuror {
namespace {

constexpr std::string_view kNumber = R"({"name": "Number", "components": [
    {"class": "UIBattleFont", "wenzi": {"object": "Move/Word"}, "shuzi": {"object": "Move/Number"}},
    {"class": "HurtPointUpdate", "moveItem": {"object": "Move"}, "label": {"object": ""}}],
  "children": [{"name": "Move", "children": [
    {"name": "Word", "components": [{"class": "Label"}, {"class": "AlphaTween", "enabled": false, "to": 0}]},
    {"name": "Number", "components": [{"class": "Label"}, {"class": "AlphaTween", "enabled": false, "to": 0}]}]}]})";

class HurtPointUpdateTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        for (const char* font : {"GongjiFont", "DiaoxueFont", "BaojiFont", "BaojiFontLM", "HuixueFont"}) {
            AddTemplate(font, R"({"components": [{"class": "BitmapFont"}]})");
        }
    }
    Handle<HurtPointUpdate> NumberOver(UnitHandle unit) {
        const Handle<HurtPointUpdate> number = Add(kNumber)->GetComponent<HurtPointUpdate>();
        number->SetHero(unit);
        return number;
    }
    static Handle<BitmapFont> Font(const char* name) {
        return ResourceManager::LoadObject(name)->root()->GetComponent<BitmapFont>();
    }
};

TEST_F(HurtPointUpdateTest, EachKindHasItsFontAndOnlyTheTwoCritsTheirStyle) {
    struct Case {
        BattleFontType kind;
        const char* font;
        int spacing;
        int depth;
    };
    for (const auto& [kind, font, spacing, depth] : {Case{BattleFontType::BaoJiBL, "BaojiFont", -20, 100},
                                                     {BattleFontType::BaoJiLM, "BaojiFontLM", -20, 100},
                                                     {BattleFontType::BaoJi, "GongjiFont", -9, 0},
                                                     {BattleFontType::Miss, "GongjiFont", -9, 0},
                                                     {BattleFontType::ZhiLiao, "HuixueFont", -9, 0},
                                                     {BattleFontType::AttackLM, "DiaoxueFont", -9, 0}}) {
        const Handle<HurtPointUpdate> number = NumberOver(SpawnMonster());
        number->SetText(static_cast<int>(kind), "x", 120);
        const Handle<Label> shown = number->label->shuzi;
        EXPECT_EQ(shown->text(), "x120");
        EXPECT_EQ(shown->bitmapFont(), Font(font)) << font;
        EXPECT_EQ(shown->letterSpacing(), spacing) << font;
        EXPECT_EQ(shown->fontSize(), 33);
        EXPECT_EQ(shown->depth(), depth) << font;
    }
}

TEST_F(HurtPointUpdateTest, ANumberFollowsItsUnitAboveTheHeadAndGoesAfterItsFade) {
    const UnitHandle wolf = SpawnMonster("wolf", {-3, 0, 0});
    const Handle<HurtPointUpdate> number = NumberOver(wolf);
    EXPECT_FALSE(number->moveItem->activeSelf());
    RunFrames();
    EXPECT_TRUE(number->moveItem->activeSelf());
    for (const Vec3& place : {Vec3(-3, 0, 0), Vec3(2, 0, 4)}) {
        wolf->transform().SetPosition(place);
        RunFrames();
        const Vec2 head = OverField(place + Vec3(0, wolf->GetHeight(), 0));
        EXPECT_THAT(PositionOf("Number"), IsAt(head.x, head.y + 2, 0, 0.01f));
    }

    number->FadeOut();
    Advance(0.1f);
    EXPECT_TRUE(number->label->shuzi->object().GetComponent<AlphaTween>()->enabled());
    Advance(0.15f);
    EXPECT_FALSE(number);
}

}  // namespace
}  // namespace vuror

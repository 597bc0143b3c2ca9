/*
 * Checks the numbers that rise over a unit when it is hit or healed: the style of each kind, the
 * place above the head, the fade and the hiding in fog. Each test builds a number from one
 * template, ties it to a unit with SetHero and then runs frames. The fixture is also the battle's
 * presenter, so its fog member decides what the battle hears about fog. In the fog test that
 * answer reaches the unit's bar, and the number has to follow the bar.
 */
#include "battle/BattlePresenter.h"
#include "platform/ui/BitmapFont.h"
#include "platform/ui/Label.h"
#include "platform/ui/tween/Tweens.h"
#include "resource/ResourceManager.h"
#include "skill/action/ActionManager.h"
#include "ui/hud/HudTest.h"
#include "ui/hud/HurtPointUpdate.h"
#include "ui/hud/UIBloodBar.h"

namespace vuror {
namespace {

// Move carries both labels, so switching it hides or shows the whole number. The fades start
// disabled, since an enabled one would take the labels towards alpha 0 before FadeOut is called.
constexpr std::string_view kNumber = R"({"name": "Number", "components": [
    {"class": "UIBattleFont", "wenzi": {"object": "Move/Word"}, "shuzi": {"object": "Move/Number"}},
    {"class": "HurtPointUpdate", "moveItem": {"object": "Move"}, "label": {"object": ""}}],
  "children": [{"name": "Move", "children": [
    {"name": "Word", "components": [{"class": "Label"}, {"class": "AlphaTween", "enabled": false, "to": 0}]},
    {"name": "Number", "components": [{"class": "Label"}, {"class": "AlphaTween", "enabled": false, "to": 0}]}]}]})";

class HurtPointUpdateTest : public HudTest, protected BattlePresenter {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The numbers load their fonts by name, so a template has to exist for each name before
        // the first SetText.
        for (const char* font : {"GongjiFont", "DiaoxueFont", "BaojiFont", "BaojiFontLM", "HuixueFont"}) {
            AddTemplate(font, R"({"components": [{"class": "BitmapFont"}]})");
        }
        Install(this);
    }
    void TearDown() override {
        // The presenter is this fixture, so it is taken out before the base tears the battle down
        // and before the fixture itself goes.
        Install(nullptr);
        HudTest::TearDown();
    }
    // Until a test sets fog the optional is empty, which is neither masked nor clear.
    std::optional<bool> IsMaskedByFog(int /*x*/, int /*y*/) override { return fog; }
    Handle<HurtPointUpdate> NumberOver(UnitHandle unit) {
        const Handle<HurtPointUpdate> number = Add(kNumber)->GetComponent<HurtPointUpdate>();
        number->SetHero(unit);
        return number;
    }
    static Handle<BitmapFont> Font(const char* name) {
        return ResourceManager::LoadObject(name)->root()->GetComponent<BitmapFont>();
    }

    std::optional<bool> fog;
};

TEST_F(HurtPointUpdateTest, EachKindHasItsFontAndOnlyTheTwoCritsTheirStyle) {
    struct Case {
        BattleFontType kind;
        const char* font;
        int spacing;
        int depth;
    };
    // BaoJi shares the plain font, spacing and depth with Miss. Only the BL and LM kinds get the
    // tight spacing of -20 and the depth of 100.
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
    // Hidden until the first frame has placed it, so it never shows at the spot where it was
    // created.
    EXPECT_FALSE(number->moveItem->activeSelf());
    RunFrames();
    EXPECT_TRUE(number->moveItem->activeSelf());
    for (const Vec3& place : {Vec3(-3, 0, 0), Vec3(2, 0, 4)}) {
        wolf->transform().SetPosition(place);
        RunFrames();
        // The unit's height is added in the world before projecting, and the gap of 2 afterwards
        // in the UI's units, so the gap does not depend on the distance to the camera.
        const Vec2 head = OverField(place + Vec3(0, wolf->GetHeight(), 0));
        EXPECT_THAT(PositionOf("Number"), IsAt(head.x, head.y + 2, 0, 0.01f));
    }

    number->FadeOut();
    Advance(0.1f);
    EXPECT_TRUE(number->label->shuzi->object().GetComponent<AlphaTween>()->enabled());
    // 0.25 seconds after FadeOut the number has destroyed itself, and its handle reads as empty.
    Advance(0.15f);
    EXPECT_FALSE(number);
}

TEST_F(HurtPointUpdateTest, TheFogHidesTheNumbersOfAUnitWhoseBarItHides) {
    // The unit's render component keeps the bar that the scripts make for it.
    Do(R"(CharacterViewCtrl = {CreateHudBar = function(unit)
        local object = Engine.SceneObject.Instantiate(VurorUdidaz.Resource.ResourceManager.LoadObject("hud_bar"))
        local bar = object:GetComponent("UIBloodBar")
        bar:SetTargetUnit(unit)
        return bar
    end})");
    AddTemplate("hud_bar", R"({"components": [{"class": "UIBloodBar"}],
        "children": [{"name": "Back", "components": [{"class": "Sprite"}]}]})");
    SetScene("", {"monster_2 = {{{'wolf', 2, 1}}}"});
    StartBattle("isShowHudBar = true", "selfHeros = Team('knight')");
    RunFrames(2);
    const UnitHandle wolf = map().GetUnit(4);
    // Stops the test here if the unit or its bar is missing, since the lines below use both.
    ASSERT_TRUE(wolf && wolf->mHpBar());
    const Handle<UIBloodBar> bar = wolf->mHpBar().As<UIBloodBar>();

    fog = true;
    // The bar may take some frames to notice the fog, up to 15 here. It has to be hidden before
    // the number is made, so that the number starts out over a hidden unit.
    RunUntil([&] { return bar->IsHiddenByFog(); }, 15 * kFrame);
    const Handle<HurtPointUpdate> number = NumberOver(wolf);
    // In clear view one frame is enough to show a number, so after three frames only the fog can
    // be keeping it hidden.
    RunFrames(3);
    EXPECT_FALSE(number->moveItem->activeSelf()) << "placed, but not shown";
    fog = false;
    // No frame runs between this wait and the check after it, and that is what ties the number to
    // the very frame in which the bar changes.
    RunUntil([&] { return !bar->IsHiddenByFog(); }, 15 * kFrame);
    EXPECT_TRUE(number->moveItem->activeSelf()) << "shown in the frame the bar shows";
    fog = true;
    RunUntil([&] { return bar->IsHiddenByFog(); }, 15 * kFrame);
    EXPECT_FALSE(number->moveItem->activeSelf()) << "hidden in the frame the bar hides";

    // Its bar goes with its death, and the unit lies where the fog hid it.
    ActionManager::Wound(wolf, nullptr, -1e6f, {}, "");
    RunFrames();
    ASSERT_FALSE(wolf->mHpBar());
    ASSERT_TRUE(number);
    EXPECT_FALSE(number->moveItem->activeSelf()) << "still hidden once the bar has gone";
}

}  // namespace
}  // namespace vuror

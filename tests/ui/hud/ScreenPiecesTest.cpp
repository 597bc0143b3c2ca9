/*
 * Checks small pieces of the battle screen: the combat power bar, a monster entry, the test
 * buttons, screen effects, health fills, labels over an anchor, widget groups and the blood bar's
 * visibility. Most tests build their widget from JSON, call its methods and run frames or taps
 * before reading the result. The blood bar tests share a fixture with a hero and a bar bound to
 * him, and steer the bar through messages, game states and the hero's death. Templates and script
 * tables are defined before the calls that look for them.
 */
#include "battle/GameManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/events/EventListener.h"
#include "scripting/Util.h"
#include "skill/action/ActionManager.h"
#include "ui/hud/BattleWidgets.h"
#include "ui/hud/HudTest.h"
#include "ui/hud/KorvoHud.h"
#include "ui/hud/UIBloodBar.h"
#include "ui/widget/UIEffectMgr.h"

namespace vuror {
namespace {

using testing::ElementsAre;

TEST_F(HudTest, TheCombatPowerBarGrowsHoldsTwiceAndShrinks) {
    const Handle<UICombatEffectsUpdateView> view = Add(R"({"name": "Power", "components": [
        {"class": "UICombatEffectsUpdateView", "zhandouli": {"object": "Bar"}, "Atkadd": {"object": "Change"},
         "eff": {"object": "Glow"}}],
      "children": [{"name": "Bar"}, {"name": "Change", "active": false, "components": [{"class": "Label"}]},
                   {"name": "Glow", "components": [{"class": "Engine.ParticleSystem"}]}]})")
                                                       ->GetComponent<UICombatEffectsUpdateView>();
    const auto changeShown = [&] { return view->Atkadd->object().activeSelf(); };
    view->SetEffIndex(1);
    // The bar grows by 10 a frame, so 19 frames reach 190. Only its height changes, while the
    // other two scales stay at 200.
    RunFrames(19);
    EXPECT_EQ(view->h, 190);
    EXPECT_THAT(view->zhandouli->transform().localScale(), IsAt(200, 190, 200));
    RunFrames();
    EXPECT_EQ(view->h, 200);
    EXPECT_FALSE(changeShown());
    // Reaching 200 and showing the change are two steps: the label and the glow come one frame
    // after the full height.
    RunFrames();
    EXPECT_TRUE(changeShown()) << "at the top the change shows and the glow plays";
    EXPECT_TRUE(view->eff->isPlaying());

    // Still inside the two holds, which last one second together, so the height has not moved.
    Advance(0.9f);
    EXPECT_TRUE(changeShown()) << "two holds of 0.5 s";
    EXPECT_EQ(view->h, 200);
    // 1.3 seconds in all is past both holds, so the label is gone and the bar is already
    // shrinking.
    Advance(0.4f);
    EXPECT_FALSE(changeShown());
    EXPECT_LT(view->h, 200);
    RunUntil([&] { return !view->isShow; }, 2);
    EXPECT_EQ(view->h, 0);
    EXPECT_THAT(view->zhandouli->transform().localScale(), IsAt(200, 0, 200));
    EXPECT_EQ(view->efftime, 0.5f) << "ready for the next change";
}

TEST_F(HudTest, AMonsterEntrysTouchTakesOnlyTheLastHandler) {
    const Handle<UIGuaiWuItem> item = Show(R"({"name": "Entry", "components": [
        {"class": "UIGuaiWuItem", "kuan": {"object": "Frame"}, "name": {"object": "Name"},
         "describe": {"object": "About"}, "touch": {"object": "Touch"}, "tips": {"object": "Tips"}}],
      "children": [{"name": "Frame", "components": [{"class": "Sprite"}]},
                   {"name": "Name", "components": [{"class": "Label"}]},
                   {"name": "About", "components": [{"class": "Label"}]},
                   {"name": "Tips"},
                   {"name": "Touch", "components": [{"class": "Widget", "touchable": true, "size": [100, 100]}]}]})")
                                          ->GetComponent<UIGuaiWuItem>();
    // The entry accepts a null first argument. The 3 becomes the ending of the frame's sprite
    // name.
    item->SetItem(nullptr, 3, "狼", "一只狼");
    EXPECT_EQ(item->kuan->spriteName(), "public_avatar_frame3");
    EXPECT_EQ(item->name->text(), "狼");
    EXPECT_EQ(item->describe->text(), "一只狼");
    item->ShowTips(false);
    EXPECT_FALSE(item->tips->activeSelf());

    std::vector<std::string> presses;
    item->SetButtonCloseRankingOnClick([&](Handle<SceneObject>, bool down) { presses.push_back(down ? "a" : "-"); });
    // This replaces the first handler. Were both kept, one tap would record four entries, because
    // a tap calls the handler once for down and once for up.
    item->SetButtonCloseRankingOnClick([&](Handle<SceneObject>, bool down) { presses.push_back(down ? "b" : "-"); });
    Tap({0, 0});
    EXPECT_THAT(presses, ElementsAre("b", "-"));
}

TEST_F(HudTest, TheTestModeBarMakesNamedButtonsWithOneHandlerEach) {
    // CreateButtons makes its buttons from this template, so it has to be registered first.
    AddTemplate("TestButton",
                R"({"layer": "UI", "components": [{"class": "Widget", "touchable": true, "size": [60, 40]}],
        "children": [{"name": "Text", "layer": "UI", "components": [{"class": "Label"}]}]})");
    const Handle<UITestModeView> bar = Show(R"({"name": "TestBar", "components": [
        {"class": "UITestModeView", "mRoot": {"object": "Buttons"}}], "children": [{"name": "Buttons"}]})")
                                           ->GetComponent<UITestModeView>();
    bar->CreateButtons(3);
    ASSERT_EQ(bar->GetButtonCount(), 3);
    std::vector<std::string> names;
    for (const Handle<SceneObject>& button : bar->mButtons) names.push_back(button->name());
    EXPECT_THAT(names, ElementsAre("0", "1", "2"));
    // The index picks the button, and the text goes to the label on its child named Text.
    bar->SetLabelText(1, "跳过");
    EXPECT_EQ(Get<Label>("TestBar/Buttons/1/Text")->text(), "跳过");

    // Moved to a place of its own, so that a tap at -200 has a known target.
    bar->mButtons[0]->transform().SetLocalPosition({-200, 0, 0});
    int first = 0;
    int second = 0;
    bar->AddButtonCallback(0, [&](Handle<SceneObject>) { ++first; });
    bar->AddButtonCallback(0, [&](Handle<SceneObject>) { ++second; });
    Tap({-200, 0});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The handler passed here is null, yet the one that was set is removed, so removal goes by the
    // index alone.
    bar->RemoveButtonCallback(0, nullptr);
    Tap({-200, 0});
    EXPECT_EQ(second, 1);

    // The handle is taken before the bar goes, since mButtons cannot be read afterwards. It turns
    // empty because the buttons are destroyed with the bar.
    const Handle<SceneObject> button = bar->mButtons[2];
    DestroyImmediate(&bar->object());
    EXPECT_FALSE(button);
}

TEST_F(HudTest, AScreenEffectWithoutATemplateIsLookedForOnce) {
    // The manager remembers what it failed to find, so it is dropped first to keep earlier lookups
    // out of this test.
    UIEffectMgr::Instance().SingletonDestroy();
    const Handle<SceneObject> screen = SceneObject::Create("Screen");
    EXPECT_FALSE(UIEffectMgr::Instance().PlayEffect(eUIEffectType::QualityLevelUp, screen->transform(), 1, 1));
    EXPECT_EQ(TakeError("key=qualitylevelup"), 1);
    TakeError("QualityLevelUp");
    // The first failure is remembered, so the second request fails too but looks for nothing and
    // logs nothing.
    EXPECT_FALSE(UIEffectMgr::Instance().PlayEffect(eUIEffectType::QualityLevelUp, screen->transform(), 1, 2));
    EXPECT_EQ(TakeError("qualitylevelup") + TakeError("QualityLevelUp"), 0) << "it stays missing";
    EXPECT_EQ(screen->transform().childCount(), 0);
    // Without a new manager the effect would stay marked as missing, and the template added next
    // would never be found.
    UIEffectMgr::Instance().SingletonDestroy();

    AddTemplate("QualityLevelUp", R"({"name": "Glow"})");
    const auto unnamed = static_cast<eUIEffectType>(5);
    EXPECT_FALSE(UIEffectMgr::Instance().PlayEffect(unnamed, screen->transform(), 1, 3));
    EXPECT_EQ(TakeError("key=5"), 1) << "a kind without a name is looked for by its number";
    TakeError("5");
    EXPECT_TRUE(UIEffectMgr::Instance().PlayEffect(eUIEffectType::QualityLevelUp, screen->transform(), 1, 3));
    EXPECT_EQ(screen->transform().childCount(), 1);
    // Clears the effect that was played, so that the manager does not carry it beyond this test.
    UIEffectMgr::Instance().ClearEffect();
}

TEST_F(HudTest, AHealthFillGlidesToItsNewRatio) {
    const Handle<UIHealthbar> bar = Add(R"({"name": "Health", "components": [{"class": "Sprite"},
        {"class": "UIHealthbar"}]})")
                                        ->GetComponent<UIHealthbar>();
    const Handle<Sprite> fill = bar->object().GetComponent<Sprite>();
    // Answers whether a change was already running and marks it as running in the same call, so
    // two calls in a row give false and then true.
    EXPECT_FALSE(bar->CheckDoing());
    EXPECT_TRUE(bar->CheckDoing()) << "the first asker marks it running";

    bar->SlowChange(50, 100);
    // The fill starts full at 1 and heads for 50/100, so after three frames it has to be somewhere
    // between.
    RunFrames(3);
    EXPECT_GT(fill->fillAmount(), 0.5f);
    EXPECT_LT(fill->fillAmount(), 1);
    Advance(0.3f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
    EXPECT_FALSE(bar->m_isDoing);

    Util::SetVariable("_G", "Health", bar);
    // Marks the bar as running again, so that the false expected next can only come from
    // SlowChange.
    bar->CheckDoing();
    // From the scripts health and maximum arrive in one table. 30/60 is the 0.5 already shown, so
    // the change is over at once.
    Do("Health:SlowChange({30, 60})");
    EXPECT_FALSE(bar->m_isDoing) << "no glide to the ratio it shows";
    // The same health against a maximum of 120 is 0.25, so this time the bar does glide.
    Do("Health:SlowChange({30, 120})");
    Advance(0.4f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
    EXPECT_EQ(bar->m_maxHp, 120);
}

TEST_F(HudTest, AHeadUpLabelFollowsItsAnchorWithAnOffset) {
    const Handle<KorvoHudTarget> anchor = Make<KorvoHudTarget>("Anchor");
    anchor->transform().SetPosition({2, 0, 1});
    const Handle<KorvoBloodHud> label =
        Add(R"({"name": "Label", "components": [{"class": "KorvoBloodHud"}]})")->GetComponent<KorvoBloodHud>();
    label->uiCamera = uiCamera;
    label->SetParam(anchor, battleCamera);
    label->SetOffset(0, 1.5f);
    RunFrames();
    // The offset of 1.5 is a height in the world, added to the anchor before projection, and not a
    // shift on the screen.
    const Vec2 over = OverField({2, 1.5f, 1});
    EXPECT_THAT(PositionOf("Label"), IsAt(over.x, over.y, 0, 0.01f));
    EXPECT_EQ(label->transform().position().z, 0);
}

TEST_F(HudTest, AWidgetsGroupColoursAndFadesEveryWidgetBelowIt) {
    const Handle<KorvoWidgetsGroup> group = Add(R"({"name": "Group", "components": [{"class": "KorvoWidgetsGroup"}],
        "children": [{"name": "Icon", "components": [{"class": "Sprite", "color": "#FF0000"}]},
                     {"name": "Hidden", "active": false, "components": [{"class": "Label"}]}]})")
                                                ->GetComponent<KorvoWidgetsGroup>();
    ASSERT_EQ(group->widgets.size(), 2u) << "inactive ones included";
    // Only alpha is replaced, so the icon keeps its red. SetColor below overwrites the whole
    // colour, on the inactive label too.
    group->SetAlpha(0.5f);
    EXPECT_EQ(Get<Sprite>("Group/Icon")->color(), (Color{1, 0, 0, 0.5f}));
    group->SetColor(kBlue);
    EXPECT_EQ(Get<Label>("Group/Hidden")->color(), kBlue);

    const Handle<KorvoWidgetsGroup> empty = Make<KorvoWidgetsGroup>("Empty");
    empty->SetAlpha(0.2f);
    EXPECT_EQ(empty->alpha(), 1) << "nothing is stored without widgets";
}

/// A bar over a hero that plays in a battle, with the show message in reach.
class BarStateTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The scripts' setting must allow blood bars before the bar exists; otherwise a hidden
        // node could be due to the setting and not to the game state.
        Do("PrefsSettings = {isShowBlood = function() return true end}");
        hero = SpawnHero();
        // No battle is playing, so the node starts hidden and each test decides what brings it up.
        GameManager::SetGameState(GameState::Game_None);
        bar = Add(R"({"name": "Bar", "components": [{"class": "UIBloodBar", "inCombat": true,
            "node": {"object": "Node"}}], "children": [{"name": "Node"}]})")
                  ->GetComponent<UIBloodBar>();
        bar->SetTargetUnit(hero);
        RunFrames();
    }

    UnitHandle hero;
    Handle<UIBloodBar> bar;
};

TEST_F(BarStateTest, ItsNodeShowsOnlyWhileTheBattlePlaysOrWhenTheScreenAsks) {
    EXPECT_FALSE(bar->node->activeSelf()) << "no battle is playing";
    UIMessageManager::SendMsg(UIMessageType::UI_StopView_ShowHP, false);
    RunFrames(2);
    EXPECT_FALSE(bar->node->activeSelf());
    // The message shows the node although no battle is playing, so a direct request outweighs the
    // game state until that state is set again.
    UIMessageManager::SendMsg(UIMessageType::UI_StopView_ShowHP, true);
    RunFrames(2);
    EXPECT_TRUE(bar->node->activeSelf());

    // Setting the same state again is enough to have the node decided anew, which drops the
    // earlier request to show it.
    GameManager::SetGameState(GameState::Game_None);
    RunFrames(2);
    EXPECT_FALSE(bar->node->activeSelf()) << "each state change decides again";
    GameManager::SetGameState(GameState::Game_CutScene);
    RunFrames(2);
    EXPECT_TRUE(bar->node->activeSelf()) << "a cut scene counts as play";
}

TEST_F(BarStateTest, ItHidesAtDeathAndWhenItsUnitIsGone) {
    ActionManager::Wound(hero, nullptr, -1e6f, {}, "");
    RunFrames();
    EXPECT_FALSE(bar->object().activeSelf());
    // The bar is switched on by hand, so the second check proves that UpdateView hides it by
    // itself when the unit is gone.
    bar->object().SetActive(true);
    bar->UpdateView();
    EXPECT_FALSE(bar->object().activeSelf());
}

}  // namespace
}  // namespace vuror

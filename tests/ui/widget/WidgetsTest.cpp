/*
 * Drives small game widgets by touches and script calls and checks the outcome in the scene, the
 * drawn picture or the notes. Where a widget asks the game's scripts for something, the test puts
 * small Lua tables in their place, and their functions answer with fixed values or pass their
 * arguments to `note`. Gestures use coordinates with the origin in the middle of the screen.
 * Several tests also destroy an object that a widget still refers to and then carry on using the
 * widget.
 */
#include "content/TestContent.h"
#include "platform/animation/Skeleton2D.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/base/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"
#include "scripting/Util.h"
#include "ui/support/ScriptedUiTest.h"
#include "ui/widget/NightexplorationBtn.h"
#include "ui/widget/ObjectsHelper.h"
#include "ui/widget/SkeletonSystem.h"
#include "ui/widget/SmallWidgets.h"

namespace vuror {
namespace {

using WidgetsTest = ScriptedUiTest;

TEST_F(WidgetsTest, DraggingATextureTurnsItsModelAgainstTheDrag) {
    const Handle<SceneObject> model = SceneObject::Create("Model");
    const Handle<TextureRotatable> rotatable =
        Show(R"({"components": [{"class": "TextureWidget"}]})")->AddComponent<TextureRotatable>();
    rotatable->SetData(model, 300, 300);
    // Setting the same data again must not make the drag count twice.
    rotatable->SetData(model, 300, 300);
    Drag({140, 0}, {10, 20});
    // The pointer goes 130 to the left and the model turns by plus 130. The 20 upwards have no
    // effect.
    EXPECT_THAT(model->transform().localEulerAngles(), IsAt(0, 130, 0, 0.05f));
    DestroyImmediate(model);
    // The model is gone but the widget still takes the drag, which must do no harm.
    Drag({140, 0}, {10, 20});
}

TEST_F(WidgetsTest, ABackgroundFitsItsContentOnce) {
    Show(R"({"name": "Bg", "components": [{"class": "Sprite"},
            {"class": "AdjustBgSize", "BgWidget": {"object": ""}, "targetWidget": {"object": "Text"}}],
        "children": [{"name": "Text", "components": [{"class": "Widget", "size": [200, 50]}]}]})");
    // Changed after the page was shown, and too late to count: the fit below still uses the width
    // of 200.
    Get<Widget>("Bg/Text")->SetWidth(500);
    Get<AdjustBgSize>("Bg")->SetSize({10.7f, 20.2f});
    // Fractions are dropped before the margins of 100 and 40 are added: 10 + 100 and 20 + 40.
    EXPECT_EQ(Get<Widget>("Bg")->size(), Vec2(110, 60));
    RunFrames();
    // 200 + 100 and 50 + 40. This fit replaces the size that was set by hand above.
    EXPECT_EQ(Get<Widget>("Bg")->size(), Vec2(300, 90));
}

TEST_F(WidgetsTest, ArrowsGlideTheBarAndStayAliveAtBothEnds) {
    Show(R"({"name": "A", "components": [{"class": "ScrollBar"}, {"class": "ClickToDragBtn", "interval": 0.4,
            "scrollbar": {"object": ""}, "leftBtn": {"object": "L"}, "rightBtn": {"object": "R"}}], "children": [
        {"name": "L", "position": [-100, 0], "components": [{"class": "Widget", "touchable": true}]},
        {"name": "R", "position": [100, 0], "components": [{"class": "Widget", "touchable": true}]}]})");
    const Handle<ScrollBar> bar = Get<ScrollBar>("A");
    Tap({100, 0});
    RunFrames(5);
    // Caught halfway through the first step of 0.4, so that the next tap arrives while the bar is
    // still gliding.
    EXPECT_NEAR(bar->value(), 0.2f, 1e-3f);
    // The steps add up although the first was interrupted: 0.4 + 0.4 gives 0.8. The next one stops
    // at 1, and the way back starts from there, giving 0.6 and not the 0.8 that an uncapped goal
    // of 1.2 would give. The lower end works alike: 0 and then 0.4.
    for (const auto& [x, expected] :
         {std::pair{100, 0.8f}, {100, 1.0f}, {-100, 0.6f}, {-100, 0.2f}, {-100, 0.0f}, {100, 0.4f}}) {
        Tap({x, 0});
        Advance(0.8f);
        EXPECT_NEAR(bar->value(), expected, kFrame + 1e-3f);
    }
}

TEST_F(WidgetsTest, ADraggedItemSwapsWithAnotherOrSnapsBack) {
    // The item is a child of its slot, so the slot's position tells where the item has to return
    // to.
    const auto showSlot = [&](std::string_view name, int x, std::string_view color) {
        Show(fmt::format(R"({{"name": "{}", "position": [{}, 0], "children": [{{"name": "Item", "tag": "Item",
            "components": [{{"class": "Sprite", "color": "{}"}}, {{"class": "DragItem"}}]}}]}})",
                         name, x, color));
    };
    showSlot("Left", -100, "#FF0000");
    showSlot("Right", 100, "#00FF00");
    Show(
        R"({"name": "Plain", "position": [0, 200], "components": [{"class": "Sprite"}, {"class": "BoxCollider", "size": [50, 50, 1]}]})");

    // Onto nothing, and onto something that is not an item.
    for (const Vec2& drop : {Vec2{-100, -200}, Vec2{0, 200}}) {
        Drag({-100, 0}, drop);
        EXPECT_THAT(PositionOf("Left/Item"), IsAt(-100, 0, 0));
        EXPECT_THAT(PositionOf("Plain"), IsAt(0, 200, 0));
    }
    Press({-100, 0});
    // Stops 10 short of the other item's centre, so the items overlap, and red at this point means
    // that the dragged one is drawn on top.
    MoveTo({90, 0}, 3);
    EXPECT_THAT(ColorAt(Draw(), {90, 0}), LooksLike(kRed));
    Release();
    const Image picture = Draw();
    // The samples lie 45 outside the slot centres. On the right that is 55 from the drop at 90, so
    // they look at the slots rather than at the place of release.
    EXPECT_THAT(ColorAt(picture, {-145, 0}), LooksLike(kGreen));
    EXPECT_THAT(ColorAt(picture, {145, 0}), LooksLike(kRed));
}

TEST_F(WidgetsTest, AFollowerStaysOverItsChapterObject) {
    const Handle<Camera> chapterCamera = MakeCamera();
    const Handle<SceneObject> gate = SceneObject::Create("Gate");
    // `ui` and `chapter` are not set yet, so the function has no camera to give. The frames run
    // before they are shared show that the follower can wait for them.
    Do("CameraRoot = {}; function CameraRoot.GetCamera(kind) return kind == 3 and ui or kind == 5 and chapter end");
    Show(R"({"name": "F", "components": [{"class": "FollowChapterItem"}]})");
    Get<FollowChapterItem>("F")->SetItem(gate, {0, 25, 0});
    RunFrames();

    Share("ui", uiCamera);
    Share("chapter", chapterCamera);
    gate->transform().SetPosition({2, 0, 0});
    RunFrames();
    // The screen is 800 wide and the UI has its origin in the middle, hence the 400. The height is
    // just the offset of 25, as the gate stands level with the camera's centre.
    EXPECT_THAT(PositionOf("F"), IsAt(chapterCamera->WorldToScreen({2, 0, 0}).x - 400, 25, 0, 0.05f));
}

TEST_F(WidgetsTest, HoldingAHeroButtonPicksUpAnIconAndDroppingItPlacesTheHero) {
    Show(R"({"name": "hero7", "components": [{"class": "Widget"}, {"class": "NightexplorationBtn"}]})");
    Share("icon", Show(R"({"name": "Icon"})"));
    // The index 2.9 must reach SetHeroModel as the whole number 2, and -1 stands for a point where
    // no hero can be placed.
    Do(R"(NightExplorTool = {GetTargetPosIndex = function(point) return point.x > 500 and 2.9 or -1 end}
        NightExplorationViewCtrl = {SetIconObject = function(name) note("icon", name); return icon end,
            GetComponentInChild = function() note("started") end, DestroyHeroItemHead = note, SetHeroModel = note})");
    Press({0, 0});
    // Let go before the hold time is over, so no icon is asked for.
    RunFrames(3);
    Release();
    EXPECT_EQ(TakeNotes(), "");

    // Both drops clear the icon, noted as "true", but only the one on the right goes on to place
    // the hero.
    for (const auto& [x, drop] : {std::pair{200, "true hero7,2"}, {-200, "true"}}) {
        Press({0, 0});
        Advance(0.3f);
        EXPECT_EQ(TakeNotes(), "icon,hero7 started");
        MoveTo({x, 0});
        // The pointer moves in a picture 800 wide and the UI measures 1136 across, so 200 becomes
        // 284.
        EXPECT_THAT(PositionOf("Icon"), IsAt(static_cast<float>(x) * 1136 / 800, 0, 0, 0.05f));
        Release();
        EXPECT_EQ(TakeNotes(), drop);
    }
}

TEST_F(WidgetsTest, ADropIsResolvedOnceEvenWhenTheScriptsEndTheDragWhileAsked) {
    const Handle<SceneObject> button =
        Show(R"({"name": "hero7", "components": [{"class": "Widget"}, {"class": "NightexplorationBtn"}]})");
    Share("button", button->GetComponent<NightexplorationBtn>());
    Share("icon", Show(R"({"name": "Icon"})"));
    // The script ends the drag from inside the question that the end of the drag asks, so
    // OnDragEnd is entered a second time before the first call is done.
    Do(R"(NightExplorTool = {GetTargetPosIndex = function() button:OnDragEnd(); return 3 end}
        NightExplorationViewCtrl = {SetIconObject = function() return icon end, GetComponentInChild = function() end,
            DestroyHeroItemHead = note, SetHeroModel = note})");
    Press({0, 0});
    Advance(0.3f);
    MoveTo({200, 0});
    Release();
    // The icon is cleared by both calls, yet the hero is placed once.
    EXPECT_EQ(TakeNotes(), "true true hero7,3");
    // A later tap must find no drag left over to finish.
    Tap({-300, 100});
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(WidgetsTest, PagesMoveOnlyTheSliderOfAChild) {
    const Handle<SceneObject> page = Show(R"({"name": "P", "children": [
        {"name": "Bar", "components": [{"class": "ProgressBar"}]},
        {"name": "Scroll", "components": [{"class": "ScrollBar"}]},
        {"name": "Slide", "components": [{"class": "Slider"}]}]})");
    const std::string id = ObjectsHelper::SpawnPageID();
    ObjectsHelper::SetPageID(id, page);
    for (const char* child : {"Bar", "Scroll", "Slide"}) ObjectsHelper::SetUISlider(id, child, 0.75f);
    // A scroll bar and a slider can both be fetched as a ProgressBar, so finding one is not
    // enough: only a real Slider may take the value.
    EXPECT_FLOAT_EQ(Get<ProgressBar>("P/Bar")->value(), 0);
    EXPECT_FLOAT_EQ(Get<ProgressBar>("P/Scroll")->value(), 0);
    EXPECT_FLOAT_EQ(Get<ProgressBar>("P/Slide")->value(), 0.75f);
}

TEST_F(WidgetsTest, PagesFindTheirChildrenByPathAndFallBackOnTheRoot) {
    const Handle<SceneObject> page = Show(R"({"name": "P", "components": [{"class": "Label"}],
        "children": [{"name": "Box", "children": [{"name": "Title", "components": [{"class": "Label"}]}]}]})");
    Share("page", page);
    // The second path matches no child and falls back on the page's own label. The unknown id and
    // the box without a slider are passed over without an error.
    Do(R"(id = ObjectsHelper.SpawnPageID(); ObjectsHelper.SetPageID(id, page)
        ObjectsHelper.SetUILabel(id, "Box/Title", 7); ObjectsHelper.SetUILabel(id, "Typo", "root")
        ObjectsHelper.SetUILabel("unknown", "", "never"); ObjectsHelper.SetUISlider(id, "Box", 1))");
    const std::string id = Eval("id").text();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{12}"));
    EXPECT_EQ(Get<Label>("P/Box/Title")->text(), "7");
    EXPECT_EQ(Get<Label>("P")->text(), "root");

    DestroyImmediate(page->Find("Box/Title"));
    // The child behind this path has been destroyed. The call must not fall back on the root here,
    // or it would switch off the whole page.
    ObjectsHelper::SetGameObjectActive(id, "Box/Title", false);
    EXPECT_TRUE(page->activeSelf());
    const Handle<SceneObject> remade = SceneObject::Create("Title", page->transform().Find("Box"));
    // A destroyed child is not kept as the answer; the path is searched again and finds its
    // successor.
    EXPECT_EQ(ObjectsHelper::GetChildObjectByPath(id, "Box/Title"), remade);

    remade->SetName("Renamed");
    // The name no longer matches, so this answer comes from the earlier search, which is
    // remembered by path.
    EXPECT_EQ(ObjectsHelper::GetChildObjectByPath(id, "Box/Title"), remade);
    // Setting the page again drops what was remembered. The path is searched afresh, finds nothing
    // by that name and ends at the root.
    ObjectsHelper::SetPageID(id, page);
    EXPECT_EQ(ObjectsHelper::GetChildObjectByPath(id, "Box/Title"), page);
    ObjectsHelper::ClearPageID(id);
    EXPECT_FALSE(ObjectsHelper::GetPageByID(id));
}

TEST_F(WidgetsTest, ASkeletonPlayerHoldsOneObjectAtATime) {
    // Has to live as long as the test loads templates.
    const TestContent registersLoaders;
    const auto files = std::make_shared<LooseFiles>();
    files->AddBytes("Prefab/Puppet/Fox_Prefab.template",
                    R"({"components": [{"class": "Skeleton2D", "animationName": "idle"}]})");
    files->AddBytes("Prefab/Puppet/Rock_Prefab.template", "{}");
    BuiltinResources::Mount(files);

    // "Fox" leads to the file Fox_Prefab in the puppet folder. The second call names no animation,
    // so the template's own "idle" stays.
    Do(R"(player = SkeletonSystem.New(); first = player:Play("Fox", false, "run"); second = player:Play("Fox", true))");
    const Handle<Skeleton2D> skeleton = Scene::FindFirst<Skeleton2D>();
    // Playing again destroys the object of the play before, even when the name is the same.
    EXPECT_EQ(Eval("IsNull(first)"), Value(true));
    EXPECT_EQ(skeleton->animationName(), "idle");
    EXPECT_TRUE(skeleton->loop);

    // Changes the animation on the object already there, so the same skeleton handle stays valid.
    Do(R"(player:PlayByGo(second, false, "jump"))");
    EXPECT_EQ(skeleton->animationName(), "jump");
    EXPECT_FALSE(skeleton->loop);

    // A template without a skeleton still gives an object and replaces the fox; the lack of one is
    // only logged.
    EXPECT_FALSE(Eval(R"(player:Play("Rock", true, ""))").isNull());
    EXPECT_FALSE(skeleton);
    EXPECT_EQ(TakeError("puppet动作没有绑定,文件：Rock"), 1);
    // The second call is reached only because the first gives nil, so this covers both names.
    EXPECT_TRUE(Eval(R"(player:Play("", true, "") or player:Play("Missing", true, ""))").isNull());
    EXPECT_EQ(TakeError("puppet文件名错误: "), 1);
}

}  // namespace
}  // namespace vuror

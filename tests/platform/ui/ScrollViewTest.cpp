/*
 * Drives a scrolling list with injected pointer and wheel input, then reads back its position, its
 * scroll bar, the clicked rows and the drawn pixels. The fixture builds one view over ten rows,
 * and the scrolling cases measure `scrolled()`, which runs from 0 at the top to 700 at the end, as
 * 1000 units of rows pass through a window of 300. The input helpers run their own frames, and
 * Advance gives springs and glides time to settle before a value is compared. The last case checks
 * where grids and tables put their children.
 */
#include "platform/ui/layout/ScrollView.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/CenterOnChild.h"
#include "platform/ui/layout/ChildLayout.h"
#include "platform/ui/support/UiTest.h"

namespace vuror::platform {
namespace {

/// A view of 300 × 300 over ten rows of 100, each a button 200 wide, with a scroll bar at x = 170.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The bar is a sibling of the view, not its child, because scrolling moves the view's own
        // transform and would carry the bar along.
        Add(R"({"name": "Page", "children": [
            {"name": "View", "components": [{"class": "Panel", "size": [300, 300]},
                                            {"class": "ScrollView", "verticalBar": {"object": "Bar"}}],
             "children": [{"name": "Grid", "components": [{"class": "GridLayout", "arrangement": "Vertical"}]}]},
            {"name": "Bar", "position": [170, 0], "components": [
                {"class": "Sprite", "size": [20, 300], "color": "#303030"},
                {"class": "ScrollBar", "direction": "TopToBottom", "foreground": {"object": "Bar/Handle"}}],
             "children": [{"name": "Handle", "components": [{"class": "Sprite", "size": [20, 300], "color": "#00FF00"}]}]}]})");
        const AssetRef<Template> row = Read(R"({"components": [
            {"class": "Sprite", "size": [200, 100], "color": "#0000FF"}, {"class": "Button"}],
            "children": [{"name": "Text", "components": [{"class": "Label", "depth": 1, "fontSize": 32}]}]})");
        grid = root->object().Find("Page/View/Grid");
        for (int i = 0; i < 10; ++i) {
            const Handle<SceneObject> item = UiObjects::AddChild(grid, row->root());
            item->GetComponentInChildren<Label>()->SetText(fmt::format("第{}位英雄", i + 1));
            item->GetComponent<Button>()->onClick.Add([this, i] { clicked.push_back(i); });
        }
        view = Get<ScrollView>("Page/View");
        bar = Get<ScrollBar>("Page/Bar");
        RunFrames();
    }

    /// How far the top of the content is above the top of the view.
    float scrolled() const { return view->transform().localPosition().y - 100; }

    Handle<SceneObject> grid;
    Handle<ScrollView> view;
    Handle<ScrollBar> bar;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, DraggingScrollsTheClippedContentInsteadOfClicking) {
    // The first row is centred on the grid's origin, so its top is at 50. The view's transform has
    // to stand at y = 100 to bring that to the window's top edge at 150, and scrolled() takes this
    // 100 off.
    EXPECT_EQ(scrolled(), 0);
    const int rebuilds = view->panel()->rebuildCount();
    // At x = 130 the pointer is beside the buttons, which end at 100, so the empty part of the
    // view must take the drag too.
    Drag({130, -100}, {130, 40});
    Advance(1);
    EXPECT_NEAR(scrolled(), 140, 0.1f);
    EXPECT_EQ(view->panel()->rebuildCount(), rebuilds);
    // The clip window moves against the transform by the same amount, so it stays put on the
    // screen while the content passes through it.
    EXPECT_THAT(view->panel()->viewCenter() + Vec2(view->transform().localPosition()), IsNear(Vec2(0, 0), 0.01f));
    // 140 of the 700 units of travel give 0.2, and a window of 300 over 1000 units of content
    // gives a handle of 0.3.
    EXPECT_NEAR(bar->value(), 0.2f, 0.001f);
    EXPECT_NEAR(bar->barSize(), 0.3f, 0.001f);

    // This drag starts on a row and must not count as a click. It brings the offset to 170, where
    // the row with index 1 spans y from 120 to 220. The tap at 140 hits it; the tap at 160 is on
    // the same row but above the window's edge at 150.
    Drag({0, 0}, {40, 30});
    Tap({0, 140});
    Tap({0, 160});
    EXPECT_THAT(clicked, testing::ElementsAre(1));
    const Image picture = Draw();
    // The row with index 4 spans -180 to -80 here, so only the clip at -150 separates the blue
    // pixel from the black one.
    EXPECT_THAT(ColorAt(picture, {-95, -148}), LooksLike(kBlue));
    EXPECT_THAT(ColorAt(picture, {-95, -152}), LooksLike(kBlack));
    // The handle is 90 long and has 210 to travel. At 170 / 700 its top is about 51 below the
    // bar's, so it covers y from about 99 to 9.
    EXPECT_THAT(ColorAt(picture, {170, 50}), LooksLike(kGreen));
}

TEST_F(ScrollViewTest, AFlickGlidesOnEvenInAPauseUntilItIsCaught) {
    Time::SetScale(0);
    Flick({0, -100}, {0, 20});
    RunFrames(3);
    // The pointer itself moved 120, so anything above 150 comes from the glide after the release.
    EXPECT_GT(scrolled(), 150);
    Press({0, 0});
    const float caught = scrolled();
    RunFrames(5);
    EXPECT_EQ(scrolled(), caught);
}

TEST_F(ScrollViewTest, BothEndsResistAndSpringBack) {
    Press({0, 100});
    MoveTo({0, -100}, 10);
    // The pointer pulls 200 past the top, but the content gives way by clearly less than that.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-40), testing::Gt(-120)));
    Release();
    Advance(1);
    EXPECT_NEAR(scrolled(), 0, 0.02f);

    // The three strokes add up to 840, more than the 700 there are, so the content must reach its
    // end.
    for (int i = 0; i < 3; ++i) Flick({0, -140}, {0, 140});
    Advance(2);
    EXPECT_NEAR(scrolled(), 700, 0.02f);
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(bar->value(), 1);

    view->dragEffect = ScrollView::DragEffect::None;
    // The pointer is still down when the offset is checked, so the content is held at the end and
    // not sprung back to it.
    Press({0, 0});
    MoveTo({0, 100}, 3);
    EXPECT_NEAR(scrolled(), 700, 0.02f);
}

TEST_F(ScrollViewTest, TheBarAndTheWheelMoveTheContent) {
    // Moving the handle 105 of its 210 units of travel is half the way, hence 350 of 700.
    Drag({170, 140}, {170, 35});
    EXPECT_NEAR(scrolled(), 350, 1);
    Tap({170, -145});
    EXPECT_NEAR(scrolled(), 700, 0.02f);

    Hover({0, 0});
    Input::InjectScroll(2);
    Advance(2);
    EXPECT_NEAR(scrolled(), 700 - 160, 5);
}

TEST_F(ScrollViewTest, ContentThatShrinksComesBackIntoViewAndHidesTheBar) {
    // The loop below ends only if Destroy takes a child out of its parent at once. The last two
    // rows are left, still at the far end of the grid until Reposition closes it up.
    view->ScrollTo({0, 1});
    while (grid->transform().childCount() > 2) UiObjects::Destroy(grid->transform().child(0)->object());
    grid->GetComponent<GridLayout>()->Reposition();
    RunFrames();
    EXPECT_NEAR(scrolled(), 0, 0.02f);
    EXPECT_EQ(bar->alpha(), 0);

    view->panel()->SetSize({300, 400});
    RunFrames();
    // The taller window has its top at 200 instead of 150. Content that fits stays aligned to the
    // top, and scrolled() still takes off the old 100, so it reads 50.
    EXPECT_NEAR(scrolled(), 50, 0.02f);
}

TEST_F(ScrollViewTest, ALitModelBendsInMidAnimationBehindTheClippedList) {
    Geometry arm;
    arm.AddRect({-4, -0.5f, 4, 1}, {}, kRed);
    arm.AddRect({0, -0.5f, 4, 1}, {}, kRed);
    // The first four vertices keep the default skin entry and the other four follow bone 1, the
    // elbow.
    arm.skin.resize(4);
    arm.skin.resize(8, {.bones = {1}});
    const Handle<SceneObject> model = SceneObject::Create("Model");
    const Handle<SkinnedMeshRenderer> skin = model->AddComponent<SkinnedMeshRenderer>();
    skin->SetMesh(MakeAsset<Mesh>("arm", arm, std::vector<Mat4>(2, Mat4(1))));
    skin->SetBones({model->transform(), SceneObject::Create("Elbow", model->transform())->transform()});
    skin->SetSharedMaterial(Material::Stock(ShaderNames::kLit));

    const AssetRef<AnimationClip> raise = MakeAsset<AnimationClip>("raise");
    raise->SetCurve("Elbow", "localPosition.y", Curve::Linear(0, 0, 2, 4));
    const Handle<ClipPlayer> player = model->AddComponent<ClipPlayer>();
    player->AddClip(raise);
    player->Play("raise");

    const Handle<Camera> worldCamera = MakeCamera();
    worldCamera->cullingMask = Layers::Mask("Default");
    // The world is drawn first, and the UI camera then clears depth alone, so the model stays
    // visible around the list.
    worldCamera->depth = -1;
    uiCamera->clearMode = ClearMode::DepthOnly;
    const auto colorOf = [&](const Image& picture, Vec3 point) {
        return ColorAt(picture, Vec2(worldCamera->WorldToScreen(point)) - ToScreen({0, 0}));
    };
    const float unlit = colorOf(Draw(), {-3, 0, 0}).r;
    SceneObject::Create("Sun")->AddComponent<Light>();
    view->MoveBy({0, 50});
    Advance(1);

    const Image picture = Draw();
    // The elbow rises 2 units a second. After about a second the right half spans y from 1.5 to
    // 2.5, which covers 2.1 and leaves y = 0 empty.
    EXPECT_GT(colorOf(picture, {2.5f, 2.1f, 0}).r, unlit + 0.1f);
    EXPECT_THAT(colorOf(picture, {2.5f, 0, 0}), LooksLike(kBlack));
    EXPECT_THAT(colorOf(picture, {-1.8f, 0, 0}), LooksLike(kBlue));
    EXPECT_GT(CountPixels(picture, LooksLike(kWhite)), 1500);
    EXPECT_THAT(ColorAt(picture, {0, 155}), LooksLike(kBlack));
}

TEST_F(ScrollViewTest, CenteringComesToRestOnTheNearestChild) {
    const Handle<CenterOnChild> center = grid->AddComponent<CenterOnChild>();
    // A hidden row is passed over: from 170 the nearest rest is that of the row above it.
    grid->transform().child(3)->object().SetActive(false);
    Advance(1);
    int changes = 0;
    center->onCenter.Add([&] { ++changes; });
    Drag({0, -100}, {0, 70});
    Advance(1);
    // A row with index i is centred at an offset of 100 * (i - 1). From 170 the hidden row's 200
    // would be nearest; of the others, 100 is closer than 300.
    EXPECT_EQ(center->centeredObject()->transform().siblingIndex(), 2);
    EXPECT_NEAR(scrolled(), 100, 0.02f);
    Drag({0, 0}, {0, 30});
    Advance(1);
    EXPECT_NEAR(scrolled(), 100, 0.02f);
    // The second drag ends at 130 and falls back to the same row, which is no new centering.
    EXPECT_EQ(changes, 1);
}

TEST_F(UiTest, GridsAndTablesPlaceTheirActiveChildren) {
    const std::string children = R"("children": [
        {"name": "A", "components": [{"class": "Widget", "size": [40, 20]}]}, {"name": "Off", "active": false},
        {"name": "B", "components": [{"class": "Widget", "size": [10, 60], "pivot": "TopLeft"}]},
        {"name": "C", "components": [{"class": "Widget", "size": [80, 10]}]}]})";
    Show(R"({"name": "G", "components": [{"class": "GridLayout", "maxPerLine": 2, "cellSize": [50, 30],
                                          "centered": true}], )" +
         children);
    // B takes the second of four 50 × 30 cells. Had the inactive child been counted, B would be in
    // the third.
    EXPECT_THAT(PositionOf("G/B"), IsAt(25, 15, 0));
    EXPECT_THAT(PositionOf("G/C"), IsAt(-25, -15, 0));
    Show(R"({"name": "T", "components": [{"class": "TableLayout", "columns": 2, "spacing": [4, 6]}], )" + children);
    EXPECT_THAT(PositionOf("T/A"), IsAt(20, -10, 0));
    // The first column is as wide as C, 80, and the gap is 4. B's pivot is its top left corner, so
    // its position is that corner.
    EXPECT_THAT(PositionOf("T/B"), IsAt(84, 0, 0));
    // The first row is as high as B, 60. After the gap of 6, C's top is at -66 and its middle at
    // -71.
    EXPECT_THAT(PositionOf("T/C"), IsAt(40, -71, 0));
}

}  // namespace
}  // namespace vuror::platform

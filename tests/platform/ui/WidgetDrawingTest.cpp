/*
 * Draws small widget trees and checks single pixels, pixel counts and panel counters. The
 * fixture's two-sprite texture and atlas are stored in `assets`, where the JSON descriptions find
 * them by name. A case usually shows a tree, changes one property and draws again, because a
 * picture is a snapshot that later changes don't touch. Colours are chosen so that a wrong order,
 * clip or texture region shows up as another colour at the sampled point.
 */
#include "platform/os/Screen.h"
#include "platform/render/Texture.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/support/UiTest.h"

namespace vuror::platform {
namespace {

class WidgetDrawingTest : public UiTest {
protected:
    /// "frame" is blue inside a red border of 4 pixels; "halves" is green on its left and white on its right.
    void SetUp() override {
        UiTest::SetUp();
        Image image(32, 32);
        // The pixels are set in the upper half of the image, y from 16 to 31, while the atlas
        // rectangles below start at y = 0: atlas rectangles count from the top, image rows from
        // the bottom.
        for (int y = 16; y < 32; ++y) {
            for (int x = 0; x < 16; ++x) {
                image.SetPixel(x, y, x >= 4 && x < 12 && y >= 20 && y < 28 ? kBlue : kRed);
                image.SetPixel(x + 16, y, x < 8 ? kGreen : kWhite);
            }
        }
        // The sheet has to be in `assets` before the atlas is read, as the atlas description
        // refers to it by name.
        assets["sheet"] = MakeAsset<Texture>("sheet", std::move(image));
        assets["atlas"] = Read(R"({"components": [{"class": "Atlas", "texture": {"asset": "sheet"}, "sprites": {
            "frame": {"rect": [0, 0, 16, 16], "border": [4, 4, 4, 4]}, "halves": {"rect": [16, 0, 16, 16]}}}]})");
    }
};

TEST_F(WidgetDrawingTest, SlicingKeepsTheBorderAndFlippingMirrors) {
    Show(R"({"name": "A", "components": [{"class": "Sprite", "atlas": {"asset": "atlas"}, "spriteName": "frame",
                                          "size": [200, 100]}]})");
    const Handle<Sprite> sprite = Get<Sprite>("A");
    Image picture = Draw();
    // Sliced, the border stays 4 units wide on a 200 × 100 sprite, so -98 and 48 are just inside
    // it and the middle is stretched blue.
    EXPECT_THAT(ColorAt(picture, {-98, 0}), LooksLike(kRed));
    EXPECT_THAT(ColorAt(picture, {0, 48}), LooksLike(kRed));
    EXPECT_THAT(ColorAt(picture, {-75, 35}), LooksLike(kBlue));
    EXPECT_THAT(ColorAt(picture, {-102, 0}), LooksLike(kBlack));

    sprite->SetSliced(false);
    // Stretched as a whole, the border takes 4 of 16 pixels, a quarter of each side: 50 units
    // across and 25 down. The point that was blue now lies in the corner.
    EXPECT_THAT(ColorAt(Draw(), {-75, 35}), LooksLike(kRed));
    sprite->SetSpriteName("halves");
    EXPECT_THAT(ColorAt(Draw(), {-50, 0}), LooksLike(kGreen));
    sprite->SetFlipX(true);
    EXPECT_THAT(ColorAt(Draw(), {50, 0}), LooksLike(kGreen));
    sprite->SetGrey(true);
    // Grey keeps the brightness of the colour, and pure green weighs about 0.59 in it.
    EXPECT_THAT(ColorAt(Draw(), {50, 0}), LooksLike({0.59f, 0.59f, 0.59f}));
    sprite->SetRequestedSize(std::nullopt);
    // Without a requested size the sprite falls back to its 16 pixels in the atlas.
    EXPECT_EQ(sprite->width(), 16);
    sprite->SetSpriteName("unknown");
    EXPECT_THAT(ColorAt(Draw(), {0, 0}), LooksLike(kBlack));
}

TEST_F(WidgetDrawingTest, EachFillUncoversItsOwnQuarter) {
    using Fill = PictureWidget::Fill;
    struct Case {
        Fill fill;
        Vec2 shown;
    };
    Show(R"({"name": "A", "components": [{"class": "Sprite", "fillAmount": 0.25}]})");
    for (const Case& c : {Case{Fill::LeftToRight, {-40, 0}},
                          {Fill::RightToLeft, {40, 0}},
                          {Fill::BottomToTop, {0, -40}},
                          {Fill::TopToBottom, {0, 40}},
                          {Fill::Clockwise, {45, 45}},
                          {Fill::Anticlockwise, {-45, 45}}}) {
        SCOPED_TRACE(static_cast<int>(c.fill));
        Get<Sprite>("A")->SetFill(c.fill);
        const Image picture = Draw();
        EXPECT_THAT(ColorAt(picture, c.shown), LooksLike(kWhite));
        // A quarter of the default 100 × 100 sprite is 2500 pixels. The sampled point shows that
        // the right part is filled, and the count that nothing else is.
        EXPECT_NEAR(CountPixels(picture, LooksLike(kWhite)), 2500, 30);
    }
}

TEST_F(WidgetDrawingTest, PanelDepthOutranksWidgetDepthAndAlphaIsInherited) {
    Show(R"({"name": "Front", "components": [{"class": "Panel", "depth": 2}], "children": [
        {"name": "Group", "components": [{"class": "Widget"}], "children": [
            {"name": "Green", "position": [50, 0], "components": [{"class": "Sprite", "color": "#00FF00", "depth": -5}]}]}]})");
    Show(R"({"name": "Back", "components": [{"class": "Panel", "depth": 1}], "children": [
        {"name": "Red", "components": [{"class": "Sprite", "color": "#FF0000", "depth": 9}]},
        {"name": "Blue", "components": [{"class": "Sprite", "color": "#0000FF"}]}]})");
    Image picture = Draw();
    // Red and blue share a panel, where the higher widget depth wins. Green has the lowest widget
    // depth of all but covers red at x = 25, because its panel is in front.
    EXPECT_THAT(ColorAt(picture, {-25, 0}), LooksLike(kRed));
    EXPECT_THAT(ColorAt(picture, {25, 0}), LooksLike(kGreen));

    Get<Panel>("Front")->SetAlpha(0.5f);
    Get<Widget>("Front/Group")->SetAlpha(0.5f);
    // The alphas of panel and group multiply to 0.25. The point at x = 75 is beyond the red and
    // blue sprites, which end at 50, so black is behind it.
    EXPECT_THAT(ColorAt(Draw(), {75, 0}), LooksLike({0, 0.25f, 0}));

    Get<Sprite>("Back/Red")->SetEnabled(false);
    EXPECT_THAT(ColorAt(Draw(), {-25, 0}), LooksLike(kBlue));
    DestroyImmediate(root->object().Find("Back/Blue"));
    EXPECT_THAT(ColorAt(Draw(), {-25, 0}), LooksLike(kBlack));
}

TEST_F(WidgetDrawingTest, NestedClipsIntersectAndSoftEdgesFade) {
    Show(R"({"name": "Outer", "components": [{"class": "Panel", "size": [200, 100]}], "children": [
        {"name": "Inner", "position": [100, 0], "components": [{"class": "Panel", "size": [100, 300]}], "children": [
            {"name": "Sheet", "components": [{"class": "Sprite", "size": [700, 500]}]}]}]})");
    // Outer leaves x from -100 to 100 and y from -50 to 50; Inner leaves x from 50 to 150. What
    // both let through is 50 × 100.
    EXPECT_NEAR(CountPixels(Draw(), LooksLike(kWhite)), 50 * 100, 10);

    Get<Panel>("Outer")->SetSoftness({0, 20});
    // The point is 10 below the top edge at 50, halfway through a fade of 20.
    EXPECT_THAT(ColorAt(Draw(), {75, 40}), LooksLike({0.5f, 0.5f, 0.5f}, 0.06f));
}

TEST_F(WidgetDrawingTest, APanelDrawsEachRunOnceAndRebuildsOnlyAfterAChange) {
    Show(R"({"name": "P", "components": [{"class": "Panel", "size": [300, 300]}], "children": [
        {"name": "A", "components": [{"class": "Sprite", "atlas": {"asset": "atlas"}, "spriteName": "frame"}]},
        {"name": "B", "components": [{"class": "Sprite", "atlas": {"asset": "atlas"}, "spriteName": "halves", "depth": 1}]},
        {"name": "C", "components": [{"class": "Label", "text": "x", "depth": 5},
                                     {"class": "Anchor", "left": 3.3}]}]})");
    const Handle<Panel> panel = Get<Panel>("P");
    RunFrames();
    // A and B are neighbours in depth and share an atlas, so they go out in one call; the label
    // needs the second.
    EXPECT_EQ(panel->drawCallCount(), 2);
    EXPECT_EQ(Graphics::statistics().drawCalls, 2);

    const int rebuilds = panel->rebuildCount();
    // Neither moving the whole panel nor setting the name a sprite already has may count as a
    // change. The label's anchor is worked out again inside the moved panel, with fractions in
    // both numbers, and must not pass for a change either.
    panel->transform().SetLocalPosition({13.7f, 5, 0});
    Get<Sprite>("P/A")->SetSpriteName("frame");
    RunFrames(3);
    EXPECT_EQ(panel->rebuildCount(), rebuilds);

    Get<Sprite>("P/B")->SetDepth(9);
    RunFrames(3);
    // B moves from below the label to above it. The atlas run is split into A, label, B, which
    // costs one rebuild and a third call.
    EXPECT_EQ(panel->rebuildCount(), rebuilds + 1);
    EXPECT_EQ(panel->drawCallCount(), 3);
}

TEST_F(WidgetDrawingTest, QueuesFollowDepthWithinTheBandThatAViewStartsAt) {
    // The view and its inner list get one panel each, the list's 3 deeper, so that it falls
    // between First at 200 and Second at 300.
    const auto show = [&](std::string_view name, int depth, int queue) {
        Show(fmt::format(R"({{"name": "{}", "components": [{{"class": "Sprite"}},
            {{"class": "Panel", "depth": {}, "queueMode": "StartAt", "startingQueue": {}}}], "children": [
            {{"name": "List", "components": [{{"class": "Panel", "depth": {}}}, {{"class": "Sprite"}}]}}]}})",
                         name, depth, queue, depth + 3));
    };
    show("Top", 100, 4001);
    // Second is made before First, so that the order checked below must come from depth and not
    // from creation. Top has the lowest depth but a band of its own, so its queue stays the
    // highest.
    show("Second", 300, 2001);
    show("First", 200, 2001);
    const auto queueOf = [&](std::string_view path) { return Get<Sprite>(path)->renderQueue().value_or(-1); };
    EXPECT_EQ(queueOf("Top"), 4001);
    EXPECT_EQ(queueOf("First"), 2001);
    EXPECT_GT(queueOf("First/List"), queueOf("First") + 1);
    EXPECT_GT(queueOf("Second"), queueOf("First/List"));
    EXPECT_LT(queueOf("Second/List"), 3000);

    Get<Sprite>("Top")->SetAlpha(0);
    RunFrames(2);
    // A sprite that is fully transparent isn't drawn and has no queue, which queueOf turns into
    // -1.
    EXPECT_EQ(queueOf("Top"), -1);
}

TEST_F(WidgetDrawingTest, ReplacementsAreFollowedAndDestroyedTexturesAreHarmless) {
    Show(R"({"name": "A", "components": [{"class": "Sprite", "atlas": {"asset": "atlas"}, "spriteName": "frame"}],
        "children": [{"name": "T", "position": [200, 0],
                      "components": [{"class": "TextureWidget", "mainTexture": {"asset": "sheet"}}]}]})");
    EXPECT_THAT(ColorAt(Draw(), {0, 0}), LooksLike(kBlue));
    // Without a size the widget takes the texture's 32 × 32. The point is 8 left of and 8 above
    // its middle, which is pixel (8, 24), inside the blue.
    EXPECT_THAT(ColorAt(Draw(), {192, 8}), LooksLike(kBlue));

    const Handle<Atlas> atlas = Get<Sprite>("A")->atlas();
    atlas->SetReplacement(Read(R"({"components": [{"class": "Atlas", "texture": {"asset": "sheet"},
        "sprites": {"frame": {"rect": [16, 0, 8, 8]}}}]})")
                              ->root()
                              ->GetComponent<Atlas>());
    // The replacement is held by the atlas alone once the temporary template is gone, and it has
    // to survive this release.
    Global<AssetStore>().ReleaseUnreferenced();
    EXPECT_THAT(ColorAt(Draw(), {0, 0}), LooksLike(kGreen));
    // The two atlases now replace each other. Running a frame shows that following them comes to
    // an end.
    atlas->replacement()->SetReplacement(atlas);
    RunFrames();

    DestroyImmediate(assets["sheet"]);
    // With the shared texture gone, neither widget draws and the whole screen is background.
    EXPECT_EQ(CountPixels(Draw(), LooksLike(kBlack)), 800 * 600);
}

TEST_F(WidgetDrawingTest, AnchoredLayoutsSurviveAResize) {
    root->scaling = UiRoot::Scaling::Fit;
    root->designSize = {400, 300};
    Show(R"({"name": "Bar", "components": [{"class": "Sprite", "size": [1, 40], "color": "#0000FF"},
                                           {"class": "Anchor", "left": 10, "right": 10, "top": 0}], "children": [
        {"name": "Close", "components": [{"class": "Sprite", "size": [20, 20], "color": "#FF0000"},
                                         {"class": "Anchor", "right": 5}]},
        {"name": "Corner", "components": [{"class": "Anchor", "toScreen": true, "left": 0, "bottom": 7}]}]})");
    struct Case {
        int width, height;
        Vec2 half;
    };
    // Fit uses the smaller of the two ratios to 400 × 300. At 1000 × 300 these are 2.5 and 1, so a
    // unit is one pixel and half the screen is {500, 150}; at 800 × 600 both are 2.
    for (const Case& c : {Case{800, 600, {200, 150}}, {1000, 300, {500, 150}}, {400, 600, {200, 300}}}) {
        Screen::SetResolution(c.width, c.height, false);
        RunFrames(2);
        EXPECT_EQ(Get<Sprite>("Bar")->width(), c.half.x * 2 - 20);
        EXPECT_THAT(PositionOf("Bar/Corner"), IsAt(-c.half.x, 7 - c.half.y, 0, 0.05f));
        const Image picture = Draw();
        // The bar ends 10 from the screen's edge and Close 5 further in, so Close covers 15 to 35
        // from the edge. The point at 12 is bar alone, and the one at 8 is past its end.
        EXPECT_THAT(ColorAt(picture, c.half - Vec2{25, 20}), LooksLike(kRed));
        EXPECT_THAT(ColorAt(picture, c.half - Vec2{12, 2}), LooksLike(kBlue));
        EXPECT_THAT(ColorAt(picture, c.half - Vec2{8, 2}), LooksLike(kBlack));
    }
}

}  // namespace
}  // namespace vuror::platform

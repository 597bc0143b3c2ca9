/*
 * Fills a wrapping grid from the scripts and checks which entries get bound, in what order, and
 * where the view comes to rest. ShowGrid builds the page, and the script call `SetParam` then
 * hands over the template, the binder, the number of entries and the one-based entry to seek. The
 * binder notes every index it gets, so TakeNotes tells the order of binding, while Visible reads
 * the labels that are really in view. TakeNotes also empties the list, so a check covers only what
 * was bound since the one before.
 */
#include "ui/list/ListTest.h"
#include "ui/list/UISimpleWrapGrid.h"

namespace vuror {
namespace {

class SimpleWrapGridTest : public ListTest {
protected:
    // Replaces the page of an earlier call, so `view`, `items` and the script's `grid` refer to
    // the new one from here on.
    void ShowGrid(Vec2 size, std::string_view movement, int perLine = 1) {
        ShowList(size, fmt::format(R"({{"class": "ScrollView", "movement": "{}"}})", movement),
                 fmt::format(R"({{"class": "UISimpleWrapGrid", "maxPerLine": {}}})", perLine));
    }
};

TEST_F(SimpleWrapGridTest, ASeekPastTheLastPageEndsFlushWithTheFarEdge) {
    ShowGrid({100, 550}, "Vertical");
    Do("grid:SetParam(item, bind, 20, 18)");
    // A view of 550 can touch six lines of 100, and the pool holds one line more.
    EXPECT_EQ(items->childCount(), 7);
    // Binding starts at 15, the last useful first line, and runs to the end; the seventh item is
    // then left for 14, the line before.
    EXPECT_EQ(TakeNotes(), "15 16 17 18 19 20 14");
    // 20 lines of 100 less the view of 550 leave 1450 to scroll.
    EXPECT_THAT(view->transform().localPosition(), IsAt(0, 1450, 0));

    ShowGrid({550, 100}, "Horizontal");
    Do("grid:SetParam(item, bind, 20, 18)");
    EXPECT_EQ(TakeNotes(), "15 16 17 18 19 20 14");
    // A horizontal list moves its view the other way along its axis, hence the minus.
    EXPECT_THAT(view->transform().localPosition(), IsAt(-1450, 0, 0));

    ShowGrid({100, 500}, "Vertical");
    Do("grid:SetParam(item, bind, 20, 20)");
    EXPECT_EQ(Visible(), Range(16, 20));

    // 15 is the last useful seek, not past it: its line comes first and the view does not move on to the edge.
    ShowGrid({100, 550}, "Vertical");
    Do("grid:SetParam(item, bind, 20, 15)");
    // 14 lines of 100 lie before entry 15, and 1400 is still short of the far edge at 1450.
    EXPECT_THAT(view->transform().localPosition(), IsAt(0, 1400, 0));
}

TEST_F(SimpleWrapGridTest, APartialLastLineShowsNoEntryTwice) {
    ShowGrid({300, 250}, "Vertical", 3);
    Do("grid:SetParam(item, bind, 10, 4)");
    // Four lines of three would be twelve cells, but the last line has only entry 10. Its two
    // empty cells are passed over before the binding wraps round to the first line.
    EXPECT_EQ(TakeNotes(), "4 5 6 7 8 9 10 1 2 3");
    EXPECT_EQ(Visible(), Range(4, 10));
}

TEST_F(SimpleWrapGridTest, DraggingReachesBothEndsWithTheSameFewObjects) {
    ShowGrid({200, 250}, "Vertical", 2);
    Do("grid.cullContent = true; grid:SetParam(item, bind, 41, 1)");
    RunFrames();
    // Counted once the pool is full, so that the last check shows that scrolling made and dropped
    // no object.
    const size_t objects = Scene::objectCount();
    TakeNotes();

    Drag({0, -100}, {0, 100});
    // The pool of four lines already holds 1 to 8. Moving on by 200 brings lines three to five
    // into view, so only the fifth needs binding.
    EXPECT_EQ(TakeNotes(), "9 10");
    EXPECT_EQ(Visible(), Range(5, 10));
    FlickToEnd({0, 1});
    EXPECT_EQ(Visible(), Range(37, 41));
    // 41 entries in pairs take 21 lines, the last one half full, which makes 2100.
    EXPECT_NEAR(view->transform().localPosition().y, 2100 - 250, 0.1f);
    FlickToEnd({0, -1});
    EXPECT_EQ(Visible(), Range(1, 6));
    EXPECT_NEAR(view->transform().localPosition().y, 0, 0.1f);
    EXPECT_EQ(Scene::objectCount(), objects);
}

TEST_F(SimpleWrapGridTest, AShortListIgnoresTheSeekAndAnEmptyOneHasNoItems) {
    ShowGrid({100, 550}, "Vertical");
    // The notes are cleared between the two fills, so only the second is read. Its five entries
    // need 500 of the 550, so there is nothing to seek and binding starts at 1.
    Do("grid:SetParam(item, bind, 20, 10); notes = {}; grid:SetParam(item, bind, 5, 4)");
    EXPECT_EQ(TakeNotes(), "1 2 3 4 5");
    FlickToEnd({0, 1}, 1);
    EXPECT_NEAR(view->transform().localPosition().y, 0, 0.1f);
    Do("grid:SetParam(item, bind, 0, 1)");
    EXPECT_EQ(items->childCount(), 0);

    // A view that moves freely gives the grid no single direction to wrap in, and no items are
    // made.
    ShowGrid({100, 550}, "Unrestricted");
    Do("grid:SetParam(item, bind, 5, 1)");
    EXPECT_EQ(items->childCount(), 0);
}

TEST_F(SimpleWrapGridTest, ItsSettingsStayAsStored) {
    ShowList({100, 550}, R"({"class": "ScrollView", "movement": "Vertical"})",
             R"({"class": "UISimpleWrapGrid", "dataCount": -2, "seekIndex": 0})");
    const Handle<UISimpleWrapGrid> grid = items->object().GetComponent<UISimpleWrapGrid>();
    // The description leaves out maxPerLine, and the odd values are kept as they are rather than
    // corrected on loading. The fill below must still work with them, one entry to a line.
    EXPECT_EQ(grid->maxPerLine, 0);
    EXPECT_EQ(grid->dataCount, -2);
    EXPECT_EQ(grid->seekIndex, 0);
    Do("grid:SetParam(item, bind, 3, 1)");
    EXPECT_EQ(TakeNotes(), "1 2 3");
    EXPECT_EQ(Visible(), Range(1, 3));
}

TEST_F(SimpleWrapGridTest, CellsSmallerThanOneKeepTheirSize) {
    ShowList({1, 2}, R"({"class": "ScrollView", "movement": "Vertical"})",
             R"({"class": "UISimpleWrapGrid", "maxPerLine": 1, "cellWidth": 0.5, "cellHeight": 0.5})");
    Do("grid:SetParam(item, bind, 20, 1)");
    // Five cells of 0.5 fit the view of 2; the pool has one line more.
    ASSERT_EQ(items->childCount(), 6);
    EXPECT_EQ(TakeNotes(), "1 2 3 4 5 6");
    // The step stays 0.5; cells rounded up to whole units would lie 1 apart.
    for (int i = 0; i < 6; ++i) EXPECT_THAT(items->child(i)->localPosition(), IsAt(0, -0.5f * i, 0)) << i;
}

TEST_F(SimpleWrapGridTest, OnlyTheItemsAlreadyThereAreSwitchedOn) {
    ShowGrid({100, 550}, "Vertical");
    Do("grid:SetParam(item, bind, 3, 1)");
    // Switched off by hand to see that a refill switches a reused item on again.
    items->child(0)->object().SetActive(false);
    const AssetRef<Template> hidden =
        Read(R"({"active": false, "components": [{"class": "Label", "size": [100, 100]}]})");
    Share("hidden", hidden->root());
    Do("grid:SetParam(hidden, bind, 5, 1)");
    ASSERT_EQ(items->childCount(), 5);
    std::vector<bool> active;
    for (int i = 0; i < 5; ++i) active.push_back(items->child(i)->object().activeSelf());
    // The first three items are reused and active. The last two are new copies of the inactive
    // template and stay as it is.
    EXPECT_THAT(active, testing::ElementsAre(true, true, true, false, false));
}

TEST_F(SimpleWrapGridTest, ACallbackMayRefillOrDestroyTheGrid) {
    ShowGrid({100, 250}, "Vertical");
    // A view of 250 has a pool of four lines, so entry 5 is first bound during the drag. The
    // refill therefore happens inside the grid's own update, which has to cope with the list
    // shrinking from 20 to 2.
    Do("grid:SetParam(item, function(_, index) if index == 5 then grid:SetParam(item, bind, 2, 1) end end, 20, 1)");
    Drag({0, -100}, {0, 100});
    Advance(1);
    EXPECT_EQ(Visible(), Range(1, 2));

    Share("page", page);
    // Here the callback destroys the grid along with its page while the grid is still binding.
    Do(R"(grid:SetParam(item, function(_, index)
        if index == 5 then Engine.Object.DestroyImmediate(page) end end, 20, 1))");
    Drag({0, -100}, {0, 100});
    EXPECT_FALSE(page);
}

}  // namespace
}  // namespace vuror

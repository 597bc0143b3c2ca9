/*
 * Checks the list views that show long data through a small pool of item copies, moving and
 * rebinding copies as the user scrolls. The tests fill a view from script or directly, scroll it
 * by drags and flicks, and compare the entries in view with the indices that the bind callback
 * noted. Reading the notes also empties them, so each check sees only the binds since the last
 * one. The final test covers the timed mask of a buff icon.
 */
#include "platform/ui/Sprite.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/ChildLayout.h"
#include "ui/list/ListItems.h"
#include "ui/list/ListTest.h"
#include "ui/list/UIBetterGridView.h"
#include "ui/list/UIBetterListView.h"
#include "ui/list/UIBetterScrollView.h"

namespace vuror {
namespace {

class BetterViewsTest : public ListTest {
protected:
    /// Three columns and two rows in view, so a pool of 12.
    void ShowGrid(std::string_view scrollView = R"({"class": "ScrollView"})") {
        ShowList({300, 200}, scrollView, R"({"class": "UIBetterGridView", "maxPerLine": 3})");
    }
    // Counts labels, one to an item, and relies on the search passing over inactive objects:
    // hidden copies stay in the pool but not in this number.
    int activeItems() const { return static_cast<int>(items->object().GetComponentsInChildren<Label>().size()); }
};

TEST_F(BetterViewsTest, AFreshGridSizesItsPoolForItsDirectionAndBindsEachItemOnce) {
    ShowList({300, 600}, R"({"class": "ScrollView"})", R"({"class": "UIBetterGridView", "maxPerLine": 3})");
    Do("grid:SetParam(item, bind, 100, 0)");
    // The height of 600 shows six lines of three, and two more lines are kept in reserve: 8 * 3 =
    // 24. By the same sum a height of 200 gives 12.
    EXPECT_EQ(items->childCount(), 24);
    EXPECT_EQ(Eval("#notes"), Value(24));
    EXPECT_EQ(Visible(), Range(0, 17));
    // Slots run from 0 to 23, so 24 is the first without an item and answers -1.
    EXPECT_EQ(Eval("grid:GetItemDataIndex(24)"), Value(-1));
}

TEST_F(BetterViewsTest, WholeLinesAreRecycledAsFarAsTheDataGoes) {
    for (const bool vertical : {true, false}) {
        // The way the finger moves to go further into the data: up in a vertical list, left in a
        // horizontal one.
        const Vec2 onward = vertical ? Vec2{0, 1} : Vec2{-1, 0};
        ShowList(vertical ? Vec2{300, 200} : Vec2{200, 300},
                 fmt::format(R"({{"class": "ScrollView", "movement": {}}})", vertical ? 1 : 0),
                 R"({"class": "UIBetterGridView", "maxPerLine": 3})");
        Do("grid:SetParam(item, bind, 50, 0); notes = {}");
        Drag(onward * -90.0f, onward * 90.0f);
        // 180 is more than one line of 100 but less than two, so just one line leaves the view and
        // comes back with the next three entries.
        EXPECT_EQ(TakeNotes(), "12 13 14");
        FlickToEnd(onward);
        // 50 entries end in a line of two, 48 and 49, so the last two lines hold five.
        EXPECT_EQ(Visible(), Range(45, 49));
        FlickToEnd(-onward);
        EXPECT_EQ(Visible(), Range(0, 5));
        EXPECT_EQ(items->childCount(), 12);
    }
}

TEST_F(BetterViewsTest, EverySeekLeavesAllEntriesWithinReach) {
    struct Case {
        int count, seek;
        std::vector<int> shown;
    };
    // A seek goes to the start of the entry's line: 31 lies in the line from 30. Entry 49 leaves
    // only 48 and 49 in view, while 11 entries fit in the pool of 12 and the last line comes with
    // the one before it. A seek past the data, 70 of 50, starts at 0.
    for (const Case& c : {Case{50, 31, Range(30, 35)},
                          {50, 49, Range(48, 49)},
                          {11, 4, Range(3, 8)},
                          {11, 10, Range(6, 10)},
                          {50, 70, Range(0, 5)}}) {
        SCOPED_TRACE(fmt::format("{} of {}", c.seek, c.count));
        ShowGrid();
        Do(fmt::format("grid:SetParam(item, bind, {}, {})", c.count, c.seek));
        EXPECT_EQ(Visible(), c.shown);
        // Both indices lie outside the data in each case, so neither call may move the list.
        Do("grid:Seek(-1); grid:Seek(50)");
        EXPECT_EQ(Visible(), c.shown);
        FlickToEnd({0, -1});
        EXPECT_EQ(Visible(), Range(0, 5));
    }
}

TEST_F(BetterViewsTest, RefillingAfterAScrollLeavesNoHolesAndNoSpareCopies) {
    ShowGrid();
    Do("grid:SetParam(item, bind, 50, 0)");
    // Recycles the first line to 12, 13 and 14, so the copies are no longer in data order when the
    // shorter list arrives.
    Drag({0, -90}, {0, 90});
    Do("grid:SetParam(item, bind, 5, 0)");
    EXPECT_EQ(Visible(), Range(0, 4));
    EXPECT_EQ(activeItems(), 5);

    Do("grid:Clear(); grid:SetParam(item, bind, 0, 0)");
    EXPECT_EQ(activeItems(), 0);
    Do("grid:SetParam(item, bind, 50, 0)");
    // Still 12: the copies hidden by the empty list are used again, not joined by a second set.
    EXPECT_EQ(items->childCount(), 12);
    EXPECT_EQ(activeItems(), 12);

    // A negative count is refused with a log line. The second call asks for only 2 items, and the
    // drag after it must not wake the other ten.
    Do("grid:InitView(-1, 3, 0); grid:InitView(50, 2, 0)");
    EXPECT_TRUE(Logged("==> InitListView !! 参数不正确!"));
    Drag({0, -90}, {0, 90});
    EXPECT_EQ(activeItems(), 2);
}

TEST_F(BetterViewsTest, ACallbackMayClearOrDestroyTheGrid) {
    for (const char* action : {"grid:Clear()", "Engine.Object.DestroyImmediate(grid.mScroll.object)"}) {
        ShowGrid();
        // The first fill binds 0 to 11 and passes the condition by. Entry 12 is the first recycled
        // one, so the action strikes in the middle of a line, and 13 and 14 must not be bound
        // after it.
        Do(fmt::format("grid:SetParam(item, function(_, index) if index > 11 then note(index); {} end end, 50, 0)",
                       action));
        FlickToEnd({0, 1}, 1);
        EXPECT_EQ(TakeNotes(), "12");
    }
}

TEST_F(BetterViewsTest, TheBarOfTheBetterScrollViewSpansTheWholeList) {
    ShowGrid(R"({"class": "UIBetterScrollView", "betterGrid": {"object": "View/Grid"},
                 "verticalBar": {"object": "Bar"}})");
    Do("grid:SetParam(item, bind, 10, 0)");
    const Bounds bounds = view.As<UIBetterScrollView>()->ComputeBetterGridViewRealBounds();
    // Ten entries need four lines of 100: from the top at 100 down to -300, although only two
    // lines are in view.
    EXPECT_THAT(bounds.min, IsAt(0, -300, 0));
    EXPECT_THAT(bounds.max, IsAt(450, 100, 0));

    Do("grid:SetParam(item, bind, 300, 0)");
    const Handle<ScrollBar> bar = Get<ScrollBar>("Page/Bar");
    // 300 entries make 100 lines, 10000 long, of which the view shows 200: 0.02. The drag of 98 is
    // then 98 / 9800 = 0.01 of the way.
    EXPECT_FLOAT_EQ(bar->barSize(), 0.02f);
    Drag({0, -49}, {0, 49});
    EXPECT_NEAR(bar->value(), 0.01f, 1e-4f);
    Tap({350, -198});
    EXPECT_EQ(Visible(), Range(294, 299));
    // 300 entries fill their lines, so the line after the last would start exactly at the count: none moves there.
    const Handle<UIBetterGridView> grid = items->object().GetComponent<UIBetterGridView>();
    for (int slot = 0; slot < 12; ++slot) EXPECT_LT(grid->GetItemDataIndex(slot), 300) << slot;
    EXPECT_EQ(activeItems(), 12);
    Tap({350, 0});
    EXPECT_EQ(Visible(), Range(147, 152));
}

TEST_F(BetterViewsTest, TheListViewMovesOneItemAtATime) {
    ShowList({300, 100}, R"({"class": "ScrollView", "movement": "Horizontal"})",
             R"({"class": "UIBetterListView", "mAuto": false, "OpenLog": true, "m_Grid": {"object": "View/Grid"}},
                {"class": "GridLayout", "arrangement": "Vertical", "cellSize": [7, 7]})");
    // Six copies for a pool of five, so one is left over and has to be hidden.
    for (int i = 0; i < 6; ++i) UiObjects::AddChild(items->object(), item->root());
    const Handle<UIBetterListView> list = items->object().GetComponent<UIBetterListView>();
    list->SetDelegate(Eval("bind").As<RecyclingView::ItemCallback>(), nullptr);
    list->InitView(3, 5, 0);
    EXPECT_EQ(TakeNotes(), "");

    // The slot past the data keeps what it showed: here nothing yet.
    list->InitView(20, 5, 18);
    EXPECT_EQ(Visible(), (std::vector<int>{18, 19, -1}));
    // The layout was declared vertical with cells of 7 by 7. The list turns it to its own
    // direction and sets the cell width to 100, but leaves the height.
    EXPECT_EQ(list->mGrid()->arrangement, GridLayout::Arrangement::Horizontal);
    EXPECT_EQ(list->mGrid()->cellSize, Vec2(100, 7));
    FlickToEnd({1, 0});
    EXPECT_EQ(Visible(), Range(0, 2));
    EXPECT_EQ(activeItems(), 5);
    EXPECT_TRUE(Logged("==>UpdateItem : FALSE 1"));

    // Throws away the binds made by the seek and the flick, so that only those of the next drag
    // are read.
    TakeNotes();
    Drag({100, 0}, {-100, 0});
    EXPECT_EQ(TakeNotes(), "5");
}

TEST_F(BetterViewsTest, TheListHidesOnlyWhatLiesBeyondItsPoolAndLeavesTheRestAsItIs) {
    ShowList({300, 100}, R"({"class": "ScrollView", "movement": "Horizontal"})", R"({"class": "UIBetterListView"})");
    for (int i = 0; i < 7; ++i) UiObjects::AddChild(items->object(), item->root());
    const Handle<UIBetterListView> list = items->object().GetComponent<UIBetterListView>();
    list->SetDelegate(Eval("bind").As<RecyclingView::ItemCallback>(), nullptr);
    const auto shown = [this] {
        std::vector<bool> active;
        for (int i = 0; i < items->childCount(); ++i) active.push_back(items->child(i)->object().activeSelf());
        return active;
    };
    // A script has hidden the third item, which then shows no entry after the seek.
    items->child(2)->object().SetActive(false);
    const Vec3 hiddenAt = items->child(2)->localPosition();
    list->InitView(20, 5, 18);
    // The first five are the pool and keep the state they had, the hidden third included; the last
    // two lie beyond it and are switched off.
    const std::vector<bool> expected{true, true, false, true, true, false, false};
    EXPECT_EQ(shown(), expected);

    // Recycling moves and binds the hidden item like the others, and shows or hides none of them.
    FlickToEnd({1, 0});
    EXPECT_NE(items->child(2)->localPosition(), hiddenAt);
    EXPECT_EQ(shown(), expected);
    FlickToEnd({-1, 0});
    EXPECT_EQ(shown(), expected);
}

TEST_F(BetterViewsTest, ABuffMaskEmptiesOnGameTimeAndThenHides) {
    Show(R"({"name": "Buff", "components": [{"class": "UIBuffItem", "mask": {"object": "Mask"}}],
        "children": [{"name": "Mask", "components": [{"class": "Sprite", "fill": "Clockwise"}]}]})");
    const Handle<UIBuffItem> buff = Get<UIBuffItem>("Buff");
    buff->SetDuration(1);
    buff->StartCD();
    Advance(0.5f);
    // Stops game time while the picture is drawn, so the frames this takes do not eat into the
    // remaining half.
    Time::SetScale(0);
    EXPECT_THAT(ColorAt(Draw(), {20, 0}), LooksLike(kWhite));
    EXPECT_NEAR(buff->mask->fillAmount(), 0.5f, 1e-3f);
    Time::SetScale(1);
    // 0.5 and 0.6 make 1.1, just past the duration of 1, which is when the mask hides.
    Advance(0.6f);
    EXPECT_FALSE(buff->mask->object().activeSelf());

    // Without a mask the time still runs, for the scripts that read it.
    Show(R"({"name": "Bare", "components": [{"class": "UIBuffItem"}]})");
    const Handle<UIBuffItem> bare = Get<UIBuffItem>("Bare");
    bare->SetDuration(1);
    bare->StartCD();
    Advance(0.5f);
    EXPECT_NEAR(bare->curTime, 0.5f, 0.05f);
}

}  // namespace
}  // namespace vuror

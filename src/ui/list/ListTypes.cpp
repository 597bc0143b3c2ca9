/*
 * Describes the list components to the type registry, tying registered names to C++ members.
 * RegisterListTypes is the entry point: it hands the registry to one helper for the wrap grid and
 * one for the recycling views, then registers the scroll view and the item components itself. The
 * names are strings, so renaming a member in C++ leaves its registered name as it was.
 * VisibleToScripts is set on the wrap grid, the better grid, the scroll view and the two item
 * components.
 */
#include "ui/list/ListTypes.h"

#include "platform/base/TypeRegistry.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/layout/CenterOnChild.h"
#include "platform/ui/layout/ChildLayout.h"
#include "ui/list/ListItems.h"
#include "ui/list/UIBetterGridView.h"
#include "ui/list/UIBetterListView.h"
#include "ui/list/UIBetterScrollView.h"
#include "ui/list/UISimpleWrapGrid.h"

namespace vuror {
namespace {

void RegisterSimpleWrapGrid(TypeRegistry& types) {
    using Grid = UISimpleWrapGrid;
    // SortHorizontal and SortVertical go in as static methods, since they are called without a
    // grid.
    types.Class<Grid, Behaviour>("UISimpleWrapGrid")
        .Field("cullContent", &Grid::cullContent)
        .Field("dataCount", &Grid::dataCount)
        .Field("maxPerLine", &Grid::maxPerLine)
        .Field("cellWidth", &Grid::cellWidth)
        .Field("cellHeight", &Grid::cellHeight)
        .Field("hideInactive", &Grid::hideInactive)
        .Field("seekIndex", &Grid::seekIndex)
        .Field("cacheline", &Grid::cacheline)
        .Property("onInitializeItem", &Grid::onInitializeItem)
        .Property("onItemchange", &Grid::onItemchange)
        .Method("SetParam", &Grid::SetParam)
        .Method("SetDataCount", &Grid::SetDataCount)
        .Method("SortBasedOnScrollMovement", &Grid::SortBasedOnScrollMovement)
        .Method("SortAlphabetically", &Grid::SortAlphabetically)
        .Method("WrapContent", &Grid::WrapContent)
        .StaticMethod("SortHorizontal", &Grid::SortHorizontal)
        .StaticMethod("SortVertical", &Grid::SortVertical)
        .VisibleToScripts();
}

void RegisterRecyclingViews(TypeRegistry& types) {
    // Goes in before the two views that name it as their parent. OnFirstFrame reads mAuto,
    // dataCount and itemCount, so values stored in them before the first frame start the view
    // without an outside call to InitView.
    types.Class<RecyclingView, Behaviour>("RecyclingView")
        .Field("dataCount", &RecyclingView::dataCount)
        .Field("itemCount", &RecyclingView::itemCount)
        .Field("mAuto", &RecyclingView::mAuto)
        .Field("cullContent", &RecyclingView::cullContent)
        .Field("OpenLog", &RecyclingView::OpenLog);

    using Grid = UIBetterGridView;
    // Registered ahead of the grid, whose arrangement field has this type.
    types.Enum<Grid::Arrangement>("UIBetterGridView.Arrangement", {{"Horizontal", Grid::Arrangement::Horizontal},
                                                                   {"Vertical", Grid::Arrangement::Vertical}});
    // Seek, SetDelegate, GetItemDataIndex and several others are inherited from RecyclingView but
    // registered here, so they are part of the grid's entry and not of the base's or the list
    // view's.
    types.Class<Grid, RecyclingView>("UIBetterGridView")
        .Field("arrangement", &Grid::arrangement)
        .Field("itemWidth", &Grid::itemWidth)
        .Field("itemHeight", &Grid::itemHeight)
        .Field("maxPerLine", &Grid::maxPerLine)
        .Property("mTrans", &Grid::mTrans)
        .Property("mPanel", &Grid::mPanel)
        .Property("mScroll", &Grid::mScroll)
        .Method("SetParam", &Grid::SetParam)
        .Method("SetDelegate", &Grid::SetDelegate, {nullptr})
        .Method("InitView", &Grid::InitView)
        .Method("Seek", &Grid::Seek)
        .Method("GetItemDataIndex", &Grid::GetItemDataIndex)
        .Method("Clear", &Grid::Clear)
        .Method("OnUpdate", &Grid::OnUpdate)
        .Method("WrapContent", &Grid::WrapContent)
        .Method("SortBasedOnScrollMovement", &Grid::SortBasedOnScrollMovement)
        .Method("ResetChildPositions", &Grid::ResetChildPositions)
        .VisibleToScripts();

    // The counts and flags are registered on the parent, RecyclingView, and are not repeated here.
    types.Class<UIBetterListView, RecyclingView>("UIBetterListView")
        .Field("itemSize", &UIBetterListView::itemSize)
        .Field("mHorizontal", &UIBetterListView::mHorizontal)
        .Field("m_Grid", &UIBetterListView::m_Grid)
        .Field("m_Center", &UIBetterListView::m_Center);
}

}  // namespace

void RegisterListTypes(TypeRegistry& types) {
    RegisterSimpleWrapGrid(types);
    RegisterRecyclingViews(types);
    // The parent named here, ScrollView, is not registered by this function, which is why the UI
    // package's types have to come first.
    types.Class<UIBetterScrollView, ScrollView>("UIBetterScrollView")
        .Field("betterGrid", &UIBetterScrollView::betterGrid)
        .Method("SetDragAmountBetterGrid", &UIBetterScrollView::SetDragAmountBetterGrid)
        .Method("OnScrollBarBetterGrid", &UIBetterScrollView::OnScrollBarBetterGrid)
        .VisibleToScripts();
    // Writing the duration field does the same as SetDuration: it stores the number and leaves
    // curTime alone. StartCD is what rewinds the clock and shows the mask.
    types.Class<UIBuffItem, Behaviour>("UIBuffItem")
        .Field("bufferTexture", &UIBuffItem::bufferTexture)
        .Field("mask", &UIBuffItem::mask)
        .Field("curTime", &UIBuffItem::curTime)
        .Field("duration", &UIBuffItem::duration)
        .Method("SetDuration", &UIBuffItem::SetDuration)
        .Method("StartCD", &UIBuffItem::StartCD)
        .VisibleToScripts();
    types.Class<UIButtonParameters, Behaviour>("UIButtonParameters")
        .Property("parameter", &UIButtonParameters::parameter)
        .VisibleToScripts();
}

}  // namespace vuror

/*
 * Describes the scroll view, the centring component, the child layouts and the anchor to the type
 * registry, which gives scripts access to them under names that begin with "UI.".
 * RegisterLayoutTypes is the way in and hands the larger groups to two helpers. Each enum is
 * registered just ahead of the class whose field has that type, and ChildLayout ahead of the two
 * layouts that name it as their base. A member that is not listed here is not registered, so a new
 * public field needs its own entry.
 */
#include "platform/ui/layout/LayoutTypes.h"

#include "platform/ui/CallbackListValue.h"
#include "platform/ui/Panel.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Anchor.h"
#include "platform/ui/layout/CenterOnChild.h"
#include "platform/ui/layout/ChildLayout.h"
#include "platform/ui/layout/ScrollView.h"

namespace vuror::platform {
namespace {

void RegisterScrollView(TypeRegistry& types) {
    using Movement = ScrollView::Movement;
    using DragEffect = ScrollView::DragEffect;
    using BarVisibility = ScrollView::BarVisibility;
    // The strings are separate from the C++ enumerators: renaming an enumerator leaves the
    // registered name as it was, and a new enumerator has no name until it is added to the list.
    types
        .Enum<Movement>("UI.ScrollMovement", {{"Horizontal", Movement::Horizontal},
                                              {"Vertical", Movement::Vertical},
                                              {"Unrestricted", Movement::Unrestricted},
                                              {"Custom", Movement::Custom}})
        .VisibleToScripts();
    types
        .Enum<DragEffect>("UI.DragEffect", {{"None", DragEffect::None},
                                            {"Momentum", DragEffect::Momentum},
                                            {"MomentumAndSpring", DragEffect::MomentumAndSpring}})
        .VisibleToScripts();
    types
        .Enum<BarVisibility>("UI.BarVisibility",
                             {{"Always", BarVisibility::Always}, {"WhenNeeded", BarVisibility::WhenNeeded}})
        .VisibleToScripts();
    // Grab, Drag, Release and TurnWheel are left out because they belong to the input camera; the
    // methods registered here move the view without a pointer. UpdateScrollbars comes with a value
    // for its one parameter, recalculateBounds, which has no default in its C++ declaration.
    types.Class<ScrollView, Behaviour>("UI.ScrollView")
        .Field("movement", &ScrollView::movement)
        .Field("customMovement", &ScrollView::customMovement)
        .Field("dragEffect", &ScrollView::dragEffect)
        .Field("restrictWithinPanel", &ScrollView::restrictWithinPanel)
        .Field("rubberBand", &ScrollView::rubberBand)
        .Field("horizontalBar", &ScrollView::horizontalBar)
        .Field("verticalBar", &ScrollView::verticalBar)
        .Field("barVisibility", &ScrollView::barVisibility)
        .Property("panel", &ScrollView::panel)
        .Property("isDragging", &ScrollView::isDragging)
        .Property("isMoving", &ScrollView::isMoving)
        .Event("released", &ScrollView::released)
        .Method("MoveBy", &ScrollView::MoveBy)
        .Method("SpringBy", &ScrollView::SpringBy)
        .Method("StopSpring", &ScrollView::StopSpring)
        .Method("ResetToStart", &ScrollView::ResetToStart)
        .Method("ScrollTo", &ScrollView::ScrollTo)
        .Method("MoveIntoBounds", &ScrollView::MoveIntoBounds)
        .Method("InvalidateBounds", &ScrollView::InvalidateBounds)
        .Method("UpdateScrollbars", &ScrollView::UpdateScrollbars, {true})
        .VisibleToScripts();

    // The description is kept in a variable because it is needed again below, where a free
    // function adds the callback list to it.
    auto center = types.Class<CenterOnChild, Behaviour>("UI.CenterOnChild");
    center.Property("centeredObject", &CenterOnChild::centeredObject)
        .Method("CenterOn", &CenterOnChild::CenterOn)
        .Method("Recenter", &CenterOnChild::Recenter)
        .VisibleToScripts();
    AddCallbackField(center, "onCenter", &CenterOnChild::onCenter);
}

void RegisterChildLayouts(TypeRegistry& types) {
    // ChildLayout is abstract, as its Place is pure virtual, so this entry serves as the base of
    // the grid and the table. Both name it as their second type argument and list only what they
    // add, not hideInactive or Reposition.
    types.Class<ChildLayout, Behaviour>("UI.ChildLayout")
        .Field("hideInactive", &ChildLayout::hideInactive)
        .Method("Reposition", &ChildLayout::Reposition)
        .VisibleToScripts();

    using Arrangement = GridLayout::Arrangement;
    types
        .Enum<Arrangement>("UI.GridArrangement",
                           {{"Horizontal", Arrangement::Horizontal}, {"Vertical", Arrangement::Vertical}})
        .VisibleToScripts();
    types.Class<GridLayout, ChildLayout>("UI.GridLayout")
        .Field("arrangement", &GridLayout::arrangement)
        .Field("cellSize", &GridLayout::cellSize)
        .Field("maxPerLine", &GridLayout::maxPerLine)
        .Field("centered", &GridLayout::centered)
        .VisibleToScripts();

    using Direction = TableLayout::Direction;
    types.Enum<Direction>("UI.TableDirection", {{"Down", Direction::Down}, {"Up", Direction::Up}}).VisibleToScripts();
    // The field direction has the enum registered just above, which is a different type from the
    // grid's Arrangement.
    types.Class<TableLayout, ChildLayout>("UI.TableLayout")
        .Field("columns", &TableLayout::columns)
        .Field("direction", &TableLayout::direction)
        .Field("spacing", &TableLayout::spacing)
        .VisibleToScripts();
}

}  // namespace

void RegisterLayoutTypes(TypeRegistry& types) {
    RegisterScrollView(types);
    RegisterChildLayouts(types);
    types.Class<Anchor, Behaviour>("UI.Anchor")
        .Field("left", &Anchor::left)
        .Field("right", &Anchor::right)
        .Field("top", &Anchor::top)
        .Field("bottom", &Anchor::bottom)
        .Field("target", &Anchor::target)
        .Field("toScreen", &Anchor::toScreen)
        .Method("Apply", &Anchor::Apply)
        .VisibleToScripts();
}

}  // namespace vuror::platform

/*
 * Derives the scroll range from the grid's entry count and cell size instead of from the items
 * present. The box from ComputeBetterGridViewRealBounds() serves both directions:
 * UpdateScrollbars() turns the view's place in it into bar values, and SetDragAmountBetterGrid()
 * turns bar values back into a clip offset. OnScrollBarBetterGrid() starts the second and ignores
 * bar changes raised while it runs.
 */
#include "ui/list/UIBetterScrollView.h"

#include <cmath>

#include "platform/ui/Panel.h"
#include "platform/ui/controls/ProgressBar.h"
#include "ui/list/UIBetterGridView.h"

namespace vuror {

Bounds UIBetterScrollView::ComputeBetterGridViewRealBounds() const {
    Bounds bounds;
    if (!betterGrid || !panel()) return bounds;
    const auto perLine = static_cast<float>(betterGrid->perLine());
    // Ten entries at three a line give ceil(3.33) = 4 lines, so with cells of 100 by 50 the far
    // corner lies 300 to the right of and 200 below the near one.
    const float lines = std::ceil(static_cast<float>(betterGrid->dataCount) / perLine);
    if (lines < 0) return bounds;

    const Vec2 corner = panel()->viewSize() / 2.0f;
    bounds.Include({corner, 0});
    bounds.Include({corner + Vec2{perLine, -lines} * Vec2{betterGrid->itemWidth, betterGrid->itemHeight}, 0});
    return bounds;
}

void UIBetterScrollView::UpdateScrollbars(bool recalculateBounds) {
    if (!panel()) return;
    if (recalculateBounds) InvalidateBounds();

    const Bounds list = ComputeBetterGridViewRealBounds();
    for (const Axis axis : {kAxisX, kAxisY}) {
        const Handle<ScrollBar> bar = axis == kAxisX ? horizontalBar : verticalBar;
        if (!bar || !panel() || list.size()[axis] <= 0) continue;
        // Integer division drops an odd unit: a view of 601 with a softness of 10 gives a half of
        // 290 and a visible length of 580.
        const int evenHalf = RoundToInt(panel()->viewSize()[axis]) / 2;
        const float half = static_cast<float>(evenHalf) - panel()->softness()[axis];
        const float center = panel()->viewCenter()[axis];
        UpdateBar(*bar, center - half - list.min[axis], list.max[axis] - (center + half), list.size()[axis], 2 * half,
                  axis == kAxisY);
    }
}

void UIBetterScrollView::SetDragAmountBetterGrid(float x, float y, bool updateScrollbars) {
    StopSpring();
    const Bounds list = ComputeBetterGridViewRealBounds();
    // Also covers a missing grid or panel, whose bounds are empty, so panel() can be used below.
    if (list.size().x == 0 || list.size().y == 0) return;

    const Vec2 inset = panel()->viewSize() / 2.0f - panel()->softness();
    const Vec2 low = Vec2(list.min) + inset;
    const Vec2 high = Vec2(list.max) - inset;
    const Vec2 center = panel()->viewCenter();
    // y runs upwards, so its ends are swapped to make 0 the top. An axis that cannot move keeps
    // its current centre.
    const Vec2 wanted{CanMove(kAxisX) ? Lerp(low.x, high.x, x) : center.x,
                      CanMove(kAxisY) ? Lerp(high.y, low.y, y) : center.y};

    // The content moves opposite to the clip offset, which keeps the view in place while the list
    // slides under it.
    if (!updateScrollbars) transform().SetLocalPosition(transform().localPosition() + Vec3{center - wanted, 0});
    panel()->SetClipOffset(wanted - panel()->baseClipCenter());
    if (updateScrollbars && !isExpired()) UpdateScrollbars(!isDragging());
}

void UIBetterScrollView::OnScrollBarBetterGrid() {
    if (std::exchange(ignoresCallbacks_, true)) return;
    RunGuarded("scrolling", this, [this] { SetDragAmountBetterGrid(barValues().x, barValues().y, false); });
    ignoresCallbacks_ = false;
}

void UIBetterScrollView::OnFirstFrame() {
    ConnectBars({this, &UIBetterScrollView::OnScrollBarBetterGrid});
    rubberBand = false;
}

}  // namespace vuror

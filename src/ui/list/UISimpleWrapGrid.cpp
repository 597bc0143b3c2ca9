/*
 * Lays a pool of items over a long list and moves them along as the view scrolls. SetParam() sizes
 * the pool, then a sort fills mChildren and ResetChildPositions() places and binds the items and
 * scrolls to seekIndex; after that, clip moves of the panel lead to WrapContent(). An item's
 * position alone encodes its entry, through PositionOf() and IndexAt(). Binding runs a callback
 * that may lay the list out again, so the loops compare layoutCount_ with the value they started
 * with.
 */
#include "ui/list/UISimpleWrapGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiObjects.h"
#include "platform/ui/layout/ScrollView.h"
#include "ui/list/ListSupport.h"

namespace vuror {
namespace {

template <class T>
int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int UISimpleWrapGrid::SortHorizontal(const Transform& a, const Transform& b) {
    return Compare(b.localPosition().y, a.localPosition().y);
}

int UISimpleWrapGrid::SortVertical(const Transform& a, const Transform& b) {
    return Compare(a.localPosition().x, b.localPosition().x);
}

void UISimpleWrapGrid::OnFirstFrame() {
    if (!CacheScrollView()) return;
    // First, so that a callback that fails below does not leave a list that never wraps.
    mPanel->onClipMove = {this, &UISimpleWrapGrid::OnMove};
    SortBasedOnScrollMovement();
    WrapContent();
}

// Looked up afresh on each call. False means that there is no scroll view or that it moves neither
// purely horizontally nor purely vertically; mHorizontal then keeps its old value.
bool UISimpleWrapGrid::CacheScrollView() {
    mPanel = object().GetComponentInParent<Panel>();
    mScroll = mPanel ? mPanel->object().GetComponent<ScrollView>() : nullptr;
    if (!mScroll) return false;
    const ScrollView::Movement movement = mScroll->movement;
    if (movement != ScrollView::Movement::Horizontal && movement != ScrollView::Movement::Vertical) return false;
    mHorizontal = movement == ScrollView::Movement::Vertical;
    return true;
}

int UISimpleWrapGrid::GetShowMaxCount() const {
    return ShownCount(mPanel->viewSize()[axis()], cellSize()[axis()], perLine());
}

Vec3 UISimpleWrapGrid::PositionOf(int64_t index) const {
    // Adding perLine() before the second remainder keeps the cell from going negative: with three
    // a line, index -1 gives cell 2 and line -1, one line before the first.
    const int64_t cell = (index % perLine() + perLine()) % perLine();
    const int64_t line = (index - cell) / perLine();
    return {(mHorizontal ? Vec2{cell, -line} : Vec2{line, -cell}) * cellSize(), 0};
}

// The inverse of PositionOf(); rounding to the nearest cell absorbs small float errors.
int64_t UISimpleWrapGrid::IndexAt(Vec3 position) const {
    const int64_t column = RoundToInt(position.x / cellSize().x);
    const int64_t row = RoundToInt(-position.y / cellSize().y);
    return mHorizontal ? row * perLine() + column : column * perLine() + row;
}

bool UISimpleWrapGrid::IsOvertaken(int layout) const {
    return isExpired() || layoutCount_ != layout || !mPanel || !mScroll;
}

void UISimpleWrapGrid::SetParam(Handle<SceneObject> itemTemplate, ItemCallback onItemChange, int count, int seek) {
    if (!CacheScrollView()) return;
    dataCount = count;
    seekIndex = seek;
    mObj = itemTemplate;
    onItemchange = std::move(onItemChange);
    // One line more than the view shows, plus the spare ones: 12 shown at three a line with a
    // cacheline of 1 give 12 + 3 * 2 = 18 items, or fewer when there are fewer entries.
    RecycleItems(std::min(dataCount, ToInt(GetShowMaxCount() + perLine() * (1.0 + cacheline))));
    SortBasedOnScrollMovement();
}

void UISimpleWrapGrid::RecycleItems(int itemCount) {
    for (int i = 0; i < itemCount && !isExpired(); ++i) {
        // Only the items already there are switched on: a new copy of the template comes as the template is.
        if (const Handle<Transform> child = transform().child(i)) {
            child->object().SetActive(true);
        } else if (!UiObjects::AddChild(object(), mObj)) {
            break;
        }
    }
    // Backwards, so that removing a child cannot shift those still to be visited. A negative count
    // empties the pool.
    for (int i = transform().childCount() - 1; i >= std::max(itemCount, 0); --i) {
        if (const Handle<Transform> child = transform().child(i)) UiObjects::Destroy(child->object());
    }
}

void UISimpleWrapGrid::SortBasedOnScrollMovement() {
    if (!isExpired() && CacheScrollView()) SortAndLayOut(mHorizontal ? &SortVertical : &SortHorizontal);
}

void UISimpleWrapGrid::SortAlphabetically() {
    if (CacheScrollView())
        SortAndLayOut([](const Transform& a, const Transform& b) { return Compare(a.name(), b.name()); });
}

void UISimpleWrapGrid::SortAndLayOut(Comparison compare) {
    mChildren = transform().children();
    if (hideInactive) std::erase_if(mChildren, [](Handle<Transform> child) { return !child->object().activeSelf(); });
    // Stable, so that items that compare equal keep their child order.
    std::ranges::stable_sort(mChildren, [compare](auto a, auto b) { return compare(*a, *b) < 0; });
    ResetChildPositions();
}

void UISimpleWrapGrid::ResetChildPositions() {
    if (!CacheScrollView()) return;
    const int layout = ++layoutCount_;
    const int shown = GetShowMaxCount();
    const int64_t lastSeek = int64_t{dataCount} - shown + perLine();
    const int64_t firstLine = (std::max<int64_t>(std::min<int64_t>(seekIndex, lastSeek), 1) - 1) / perLine();

    for (int64_t i = 0; i < std::ssize(mChildren); ++i) {
        const Handle<Transform> item = mChildren[i];
        if (!item) continue;
        // Items that would lie past the end take the entries just before the first line.
        const int64_t index = firstLine * perLine() + i;
        // In that last case, with 18 items, the eleventh would get index 100 and takes 82 instead.
        item->SetLocalPosition(PositionOf(index < dataCount ? index : index - std::ssize(mChildren)));
        UpdateItem(*item);
        if (IsOvertaken(layout)) return;
    }

    const float cell = cellSize()[axis()];
    const float view = mPanel->viewSize()[axis()];
    const bool isAtEnd = dataCount >= shown && seekIndex > lastSeek;
    // Past lastSeek the view goes further, so that the last line ends at its edge: cells of 100 in
    // a view of 350 add 100 * 4 - 350 = 50.
    const float stickingOut = isAtEnd ? cell * (std::floor(view / cell) + 1) - view : 0;
    const float distance = stickingOut + static_cast<float>(firstLine) * cell;
    // ResetScroll() goes back to offset zero before MoveBy() heads for the target; wrapping in
    // between would rebind items for a place that is only passed.
    bWrapPause = true;
    ResetScroll();
    mScroll->InvalidateBounds();
    mScroll->MoveBy(mHorizontal ? Vec2{0, distance} : Vec2{-distance, 0});
    bWrapPause = false;
}

void UISimpleWrapGrid::ResetScroll() {
    Transform& scrolled = mScroll->transform();
    scrolled.SetLocalPosition(scrolled.localPosition() + Vec3{mPanel->clipOffset(), 0});
    mPanel->SetClipOffset({0, 0});
    mScroll->StopSpring();
}

void UISimpleWrapGrid::UpdateItem(Transform& item) {
    // A copy, because the callback may replace onItemchange while it runs.
    const ItemCallback bind = onItemchange;
    bind(item.object(), ToInt(static_cast<double>(IndexAt(item.localPosition()) + 1)));
}

void UISimpleWrapGrid::WrapContent() {
    const int layout = layoutCount_;
    if (bWrapPause || IsOvertaken(layout)) return;
    const float cell = cellSize()[axis()];
    // Half the pool's length: 18 items at three a line with cells of 100 give 6 * 100 / 2 = 300.
    const float extent = cell * std::ceil(static_cast<float>(mChildren.size()) / static_cast<float>(perLine())) / 2;
    const ViewSpan view(*mPanel, transform(), axis());
    const auto isEntry = [this](Vec3 position) { return IndexAt(position) >= 0 && IndexAt(position) < dataCount; };

    bool allWithin = true;
    // By index: updating an item may lay the list out again.
    for (size_t i = 0; i < mChildren.size(); ++i) {  // NOLINT(modernize-loop-convert)
        const Handle<Transform> item = mChildren[i];
        if (!item) continue;
        Vec3 candidate = item->localPosition();
        const float drift = view.DistanceFromCenter(candidate);
        if (std::abs(drift) > extent) {
            // Jumps by the whole pool length, along the scroll axis only: with an extent of 300, a
            // drift of 320 becomes -280.
            candidate[axis()] -= std::copysign(2 * extent, drift);
            if (isEntry(candidate)) {
                item->SetLocalPosition(candidate);
                UpdateItem(*item);
            } else {
                allWithin = false;
            }
        }
        if (IsOvertaken(layout)) return;
        if (cullContent && item) view.Cull(item->object(), view.DistanceFromCenter(candidate), cell);
    }
    if (IsOvertaken(layout)) return;
    // Scrolling is restricted only when some item had no entry to jump to, which happens near an
    // end of the list.
    mScroll->restrictWithinPanel = !allWithin;
    mScroll->InvalidateBounds();
}

}  // namespace vuror

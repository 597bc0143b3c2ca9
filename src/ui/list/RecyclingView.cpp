/*
 * Shows a long run of entries with a small pool of child objects. Start and Seek lead to SeekTo,
 * which collects and lays out the pool, wraps it against the view and binds the items. After that
 * the panel's onClipMove leads through OnMove to WrapContent, and RecycleLines moves lines from
 * one end of the pool to the other. mChildren and mChildrenDataIndex run side by side, slot by
 * slot. A callback may replace the pool or destroy the view, so loops that call out stop once
 * IsOvertaken notices it.
 */
#include "ui/list/RecyclingView.h"

#include <algorithm>
#include <numeric>

#include "core/log/ClientLogger.h"
#include "platform/ui/layout/ScrollView.h"
#include "ui/list/ListSupport.h"

namespace vuror {

Handle<Panel> RecyclingView::mPanel() const {
    if (!m_Panel) m_Panel = object().GetComponentInParent<Panel>();
    return m_Panel;
}

Handle<ScrollView> RecyclingView::mScroll() const {
    if (!m_Scroll && mPanel()) m_Scroll = mPanel()->object().GetComponent<ScrollView>();
    return m_Scroll;
}

void RecyclingView::SetDelegate(ItemCallback onItemChange, ItemCallback onClickItem) {
    m_pItemChangeCallBack = std::move(onItemChange);
    if (onClickItem) m_pOnClickItemCallBack = std::move(onClickItem);
}

int RecyclingView::GetItemDataIndex(int slot) const {
    return slot >= 0 && slot < poolSize() ? mChildrenDataIndex[slot] : -1;
}

void RecyclingView::ClickItem(Handle<Transform> item, int index) const {
    // A copy, since the callback may set another delegate or destroy the view while it runs, and
    // the stored one would go with it. Bind does the same.
    const ItemCallback relay = m_pOnClickItemCallBack;
    relay(item, index);
}

void RecyclingView::Bind(Handle<Transform> item, int index) const {
    const ItemCallback bind = m_pItemChangeCallBack;
    if (item) bind(item, index);
}

void RecyclingView::OnFirstFrame() {
    if (mAuto) InitView(dataCount, itemCount, m_seekIndex);
}

void RecyclingView::Start(int count, int poolCount, int seekIndex, bool binds) {
    m_dataIndex = -1;
    itemCount = poolCount;
    dataCount = count;
    // Has to be set before the seek, because checkDataIndex measures against it. With a count of 0
    // the seek is refused and no pool is collected.
    m_MaxCount = count;
    ++poolRevision_;
    SeekTo(std::max(seekIndex, 0), binds);
}

void RecyclingView::Seek(int seekIndex) {
    SeekTo(seekIndex, true);
}

void RecyclingView::SeekTo(int seekIndex, bool binds) {
    if (!checkDataIndex(seekIndex)) {
        if (OpenLog) ClientLogger::Info("==> Seek : 超出边界!!!");
        return;
    }
    mAuto = false;
    m_seekIndex = seekIndex;
    if (OpenLog) {
        ClientLogger::Info("==> Seek : m_seekIndex = {}, itemCount = {}, m_MaxCount = {}", seekIndex, itemCount,
                           m_MaxCount);
    }

    // A pool that holds all the data never recycles, so it has to start at the first entry and be scrolled.
    const bool holdsAll = itemCount >= dataCount;
    const int line = seekIndex / perLine();
    // SortBasedOnScrollMovement raises the revision once by itself, so this is the number to
    // expect after it. A different one means that the pool was replaced in the meantime.
    const int pool = poolRevision_ + 1;
    SortBasedOnScrollMovement(holdsAll ? 0 : line * perLine());
    if (!IsOvertaken(pool) && holdsAll && line > 0 && mScroll()) {
        mScroll()->MoveBy(-lineStep() * static_cast<float>(line));
        if (mScroll()) mScroll()->MoveIntoBounds();
    }
    if (!IsOvertaken(pool)) WrapContent();

    for (int slot = 0; binds && !IsOvertaken(pool) && slot < poolSize(); ++slot) {
        if (checkDataIndex(mChildrenDataIndex[slot])) Bind(mChildren[slot], mChildrenDataIndex[slot]);
    }
}

void RecyclingView::SortBasedOnScrollMovement(int firstIndex) {
    const int pool = ++poolRevision_;
    const std::vector<Handle<Transform>> children = transform().children();
    const auto size = Clamp<ptrdiff_t>(std::min(dataCount, itemCount), 0, std::ssize(children));
    mChildren.assign(children.begin(), children.begin() + size);
    mChildrenDataIndex.clear();
    // Indices may run past the data: with 10 entries, a pool of 4 from entry 8 on gets 8, 9, 10
    // and 11, and the default ShowCollected hides the last two. The sum is done in double because
    // it could overflow an int.
    for (int slot = 0; slot < size; ++slot) mChildrenDataIndex.push_back(ToInt(static_cast<double>(firstIndex) + slot));

    // Walks all the children, not just the pool: one beyond it gets the index -1 and is hidden by
    // default.
    for (int i = 0; i < std::ssize(children); ++i) {
        if (children[i]) ShowCollected(children[i]->object(), i);
        if (IsOvertaken(pool)) return;
    }
    // CacheScrollView sets the axis that ResetChildPositions lays the slots out along, so it has
    // to run first.
    CachePanel();
    CacheScrollView();
    OnPoolCollected();
    ResetChildPositions();
}

void RecyclingView::ShowCollected(SceneObject& child, int index) {
    child.SetActive(checkDataIndex(GetItemDataIndex(index)));
}

void RecyclingView::CachePanel() {
    if (mPanel()) mPanel()->onClipMove = {this, &RecyclingView::OnMove};
}

bool RecyclingView::CacheScrollView() {
    const Handle<ScrollView> scroll = mScroll();
    if (!scroll) return false;
    scroll->restrictWithinPanel = true;
    scroll->dragEffect = ScrollView::DragEffect::MomentumAndSpring;
    const bool isHorizontal = scroll->movement == ScrollView::Movement::Horizontal;
    if (!isHorizontal && scroll->movement != ScrollView::Movement::Vertical) return false;
    SetAxis(isHorizontal ? kAxisX : kAxisY);
    return true;
}

Vec3 RecyclingView::lineStep() const {
    return axis() == kAxisX ? Vec3{cellSize().x, 0, 0} : Vec3{0, -cellSize().y, 0};
}

void RecyclingView::ResetChildPositions() {
    for (int slot = 0; slot < poolSize(); ++slot) {
        if (!mChildren[slot]) continue;
        const int line = slot / perLine();
        const int cell = slot % perLine();
        mChildren[slot]->SetLocalPosition({(axis() == kAxisY ? Vec2{cell, -line} : Vec2{line, -cell}) * cellSize(), 0});
        OnSlotPlaced(slot);
    }
    if (mScroll()) mScroll()->ResetToStart();
}

void RecyclingView::RecycleLines(const ViewSpan& view, float extent) {
    const int pool = poolRevision_;
    // How far the line of a slot lies beyond the middle of the view, the way the entries run.
    const auto depthOf = [&](int slot) {
        // On the vertical axis y falls as the entries run on, so the sign is turned: a row 200
        // below the middle has a depth of 200. An empty handle counts as lying in the middle.
        const float distance = mChildren[slot] ? view.DistanceFromCenter(mChildren[slot]->localPosition()) : 0;
        return axis() == kAxisX ? distance : -distance;
    };
    const auto goesOn = [&] { return !IsOvertaken(pool) && !mChildren.empty(); };
    const auto lastLine = [this] { return (poolSize() - 1) / perLine() * perLine(); };

    bool hasMoved = false;
    while (goesOn() && depthOf(0) < -extent && UpdateItem(false, 0)) hasMoved = true;
    while (goesOn() && depthOf(lastLine()) > extent && UpdateItem(true, lastLine())) hasMoved = true;
    if (hasMoved && !isExpired() && mScroll()) mScroll()->InvalidateBounds();
}

void RecyclingView::MoveSlots(int source, int count, int target) {
    target = std::min(target, poolSize() - count);
    // Both lists are turned alike, which keeps items and entries paired. Moving slot 0 of [a, b,
    // c, d] to slot 3 gives [b, c, d, a], so the other slots keep their order.
    const auto move = [&](auto& slots) {
        const auto at = [&](int slot) { return slots.begin() + slot; };
        if (target < source) {
            std::rotate(at(target), at(source), at(source + count));
        } else {
            std::rotate(at(source), at(source + count), at(target + count));
        }
    };
    move(mChildren);
    move(mChildrenDataIndex);
    std::iota(mChildrenDataIndex.begin() + target, mChildrenDataIndex.begin() + target + count, m_dataIndex);
}

}  // namespace vuror

/*
 * Recycles single items along one axis. InitView checks the counts and starts the pool.
 * WrapContent recycles from the pool's ends and then, with cullContent set, switches items on or
 * off by their distance from the view. UpdateItem puts one item beyond the opposite end and binds
 * it to the entry that follows there.
 */
#include "ui/list/UIBetterListView.h"

#include "core/log/ClientLogger.h"
#include "platform/ui/layout/ChildLayout.h"
#include "ui/list/ListSupport.h"

namespace vuror {

void UIBetterListView::InitView(int count, int poolCount, int seekIndex) {
    // A pool larger than the data is refused here, and the view keeps the state it had.
    if (poolCount < 0 || count < poolCount) {
        if (OpenLog) ClientLogger::Info("==> InitListView !! 参数不正确!");
        return;
    }
    if (OpenLog) ClientLogger::Info("==> InitListView !! dataCount = {} _seekIndex = {}", count, seekIndex);
    Start(count, poolCount, seekIndex, true);
}

void UIBetterListView::CacheGridView() {
    if (!m_Grid) return;
    m_Grid->arrangement = mHorizontal ? GridLayout::Arrangement::Horizontal : GridLayout::Arrangement::Vertical;
    m_Grid->cellSize[axis()] = static_cast<float>(itemSize);
}

void UIBetterListView::WrapContent() {
    if (!mPanel()) return;
    const int pool = poolRevision_;
    const ViewSpan view(*mPanel(), transform(), axis());
    // Six items of 100 give an extent of 300. The product is taken in 64 bits, since a large
    // itemSize could overflow an int.
    RecycleLines(view, static_cast<float>(int64_t{itemSize} * poolSize()) / 2);

    // Recycling runs bind callbacks, so the revision read before it tells whether the pool is
    // still the one to cull.
    for (int slot = 0; cullContent && !IsOvertaken(pool) && slot < poolSize(); ++slot) {
        const Handle<Transform> item = mChildren[slot];
        if (!item || !checkDataIndex(mChildrenDataIndex[slot])) continue;
        view.Cull(item->object(), view.DistanceFromCenter(item->localPosition()), static_cast<float>(itemSize));
    }
}

bool UIBetterListView::UpdateItem(bool toFront, int source) {
    const int target = toFront ? 0 : poolSize() - 1;
    const int sourceData = mChildrenDataIndex[source];
    const int targetData = mChildrenDataIndex[target];
    if (OpenLog) {
        ClientLogger::Info("==>UpdateItem {} !!!", toFront == mHorizontal ? 2 : 1);
        ClientLogger::Info("==>UpdateItem : _sourceIndex = {}, _targetIndex = {}", source, target);
        ClientLogger::Info("==>UpdateItem : realSourceIndex = {}, realTargetIndex = {}", sourceData, targetData);
    }
    const Handle<Transform> item = mChildren[source];
    // With entry 0 at the front or the last entry at the back there is nothing left to bring in,
    // and false ends the loop in RecycleLines.
    if (!mChildren[target] || (toFront ? targetData <= 0 : targetData >= m_MaxCount - 1)) {
        if (OpenLog) ClientLogger::Info("==>UpdateItem : FALSE 1");
        return false;
    }

    if (OpenLog) ClientLogger::Info("==>UpdateItem : m_dataIndex = {}", m_dataIndex);
    m_dataIndex = targetData + (toFront ? -1 : 1);
    // Has to precede MoveSlots, after which the target slot holds this item and no longer its
    // neighbour.
    item->SetLocalPosition(mChildren[target]->localPosition() + (toFront ? -lineStep() : lineStep()));
    MoveSlots(source, 1, target);
    if (OpenLog) {
        ClientLogger::Info("==> {}UpdateItem : item.localPosition   = {}", name(),
                           Value(item->localPosition()).ToText());
    }

    // A moved item keeps its state: the list never shows or hides what it recycles.
    if (checkDataIndex(m_dataIndex)) Bind(item, m_dataIndex);
    return true;
}

}  // namespace vuror

/*
 * Fills a view with a limited pool of cells and reuses them line by line. SetParam sizes the pool,
 * reuses or creates the items and goes on to Initialise, as InitView does with a pool count from
 * its caller; the base class then collects and places the slots. WrapContent hands half the pool's
 * length to RecycleLines, which calls UpdateItem for a line that has gone too far. UpdateItem
 * places the line, reorders the slots, then shows and binds the items, in that order.
 */
#include "ui/list/UIBetterGridView.h"

#include "core/log/ClientLogger.h"
#include "platform/ui/UiObjects.h"
#include "ui/list/ListSupport.h"

namespace vuror {

int UIBetterGridView::GetShowMaxCount() const {
    const bool isKnown = arrangement == Arrangement::Horizontal || arrangement == Arrangement::Vertical;
    return isKnown && mPanel() ? ShownCount(mPanel()->viewSize()[axis()], cellSize()[axis()], perLine()) : 0;
}

void UIBetterGridView::SetParam(Handle<SceneObject> itemTemplate, ItemCallback onItemChange, int count, int seekIndex) {
    const bool isFresh = !m_pItemChangeCallBack;
    const int pool = ++poolRevision_;
    m_pItemChangeCallBack = std::move(onItemChange);
    CacheScrollView();
    // One line more than the view can show, capped by the data: a height of 250, rows of 100 and 3
    // per line give 9 + 3 = 12 items.
    const int poolCount = std::min(ToInt(static_cast<double>(GetShowMaxCount()) + perLine()), count);

    for (const Handle<Transform>& child : transform().children()) {
        if (child) child->object().SetActive(false);
    }
    for (int i = 0; i < poolCount && !IsOvertaken(pool); ++i) {
        const Handle<Transform> child = transform().child(i);
        const Handle<SceneObject> item = child ? child->object() : UiObjects::AddChild(object(), itemTemplate);
        if (!item) break;
        item->SetActive(true);
        if (item) Bind(item->transform(), i);
    }
    if (IsOvertaken(pool)) return;

    // A seek past the end would be refused, and leave the new items in a heap.
    if (seekIndex >= count) seekIndex = 0;
    // On a first fill from entry 0 the loop above has just bound these same entries, so a second
    // binding is left out. A seek further on puts other entries into the same items, which then
    // have to be bound again.
    Initialise(count, poolCount, seekIndex, !isFresh || seekIndex > 0);
}

void UIBetterGridView::Initialise(int count, int poolCount, int seekIndex, bool binds) {
    if (count < 0 || poolCount < 0) return ClientLogger::Info("==> InitListView !! 参数不正确!");
    if (OpenLog) {
        ClientLogger::Info("==> InitView !! dataCount = {} _seekIndex = {} arrangement = {}", count, seekIndex,
                           arrangement == Arrangement::Vertical ? "Vertical" : "Horizontal");
    }
    Start(count, poolCount, seekIndex, binds);
}

void UIBetterGridView::Clear() {
    // With this at 0 checkDataIndex refuses every index, so Seek does nothing until the view is
    // started again. The revision raised below ends loops that still run over the old pool.
    m_MaxCount = 0;
    m_dataIndex = 0;
    m_seekIndex = 0;
    mChildren.clear();
    mChildrenDataIndex.clear();
    ++poolRevision_;
}

void UIBetterGridView::WrapContent() {
    if (itemCount >= dataCount || !mPanel()) return;
    // The two layouts round differently when the pool's last line is not full.
    const int64_t length =
        axis() == kAxisY ? int64_t{itemHeight} * (poolSize() / perLine()) : int64_t{itemWidth} * poolSize() / perLine();
    // With 7 slots, 3 per line and cells of 100, rows give a length of 200 and columns 233, so the
    // extents are 100 and 116.5.
    RecycleLines(ViewSpan(*mPanel(), transform(), axis()), static_cast<float>(length) / 2);
}

bool UIBetterGridView::UpdateItem(bool toFront, int source) {
    const int target = toFront ? 0 : poolSize() - perLine();
    if (target < 0) return false;
    // Take 14 entries and 12 slots showing 0 to 11, at 3 per line. Going to the back gives 9 + 3 =
    // 12, so the line gets 12, 13 and 14, and ShowLine hides the last. The next try gives 15 and
    // is refused, which ends the loop in RecycleLines.
    const int64_t next = int64_t{mChildrenDataIndex[target]} + (toFront ? -perLine() : perLine());
    if (next < 0 || next >= m_MaxCount) return false;
    if (OpenLog) {
        ClientLogger::Info("=============>UpdateItem : TRUE !!!");
        ClientLogger::Info("==>UpdateItem : m_dataIndex = {}", m_dataIndex);
        ClientLogger::Info("==>UpdateItem : _sourceIndex = {}, _targetIndex = {}", source, target);
    }

    m_dataIndex = static_cast<int>(next);
    // The pool's last line may be partly filled, and then fewer slots move.
    const int count = std::min(perLine(), poolSize() - source);
    // Finds items and neighbours by their old slots, so it has to come before MoveSlots. That in
    // turn numbers the line from m_dataIndex, which is why it is set above.
    PlaceLine(source, count, target, toFront ? -lineStep() : lineStep());
    MoveSlots(source, count, target);
    ShowLine(target, count);

    if (OpenLog) {
        ClientLogger::Info("===================> Update Children Start");
        LogSlots("mChildren", 1);
        ClientLogger::Info("===================> Update Children End");
    }
    return true;
}

void UIBetterGridView::PlaceLine(int source, int count, int target, Vec3 step) {
    for (int k = 0; k < count; ++k) {
        const Handle<Transform> item = mChildren[source + k];
        const Handle<Transform> neighbour = mChildren[target + k];
        if (!item || !neighbour) continue;
        item->SetLocalPosition(neighbour->localPosition() + step);
        if (!OpenLog) continue;
        ClientLogger::Info("==>UpdateItem : {} changed by {}", source + k, target + k);
        ClientLogger::Info("==>UpdateItem : {} {}", item->name(), Value(item->localPosition()).ToText());
    }
}

/// All of the line is shown or hidden before any of it is bound.
void UIBetterGridView::ShowLine(int first, int count) {
    const int pool = poolRevision_;
    for (int slot = first; slot < first + count && !IsOvertaken(pool); ++slot) {
        if (mChildren[slot]) mChildren[slot]->object().SetActive(checkDataIndex(mChildrenDataIndex[slot]));
    }
    for (int slot = first; slot < first + count && !IsOvertaken(pool); ++slot) {
        if (checkDataIndex(mChildrenDataIndex[slot])) Bind(mChildren[slot], mChildrenDataIndex[slot]);
    }
}

void UIBetterGridView::OnPoolCollected() {
    if (!OpenLog) return;
    ClientLogger::Info("===================> Sort Start ");
    LogSlots("mChildren", 1);
    LogSlots("mChildrenRow", perLine());
    ClientLogger::Info("===================> Sort End ");
}

void UIBetterGridView::OnSlotPlaced(int slot) {
    if (!OpenLog) return;
    ClientLogger::Info("==>ResetChildPositions : {} {} {} {}", mChildren[slot]->name(), slot / perLine(),
                       slot % perLine(), Value(mChildren[slot]->localPosition()).ToText());
}

void UIBetterGridView::LogSlots(std::string_view list, int stride) const {
    // A stride of perLine() logs the first slot of each line: 12 slots at 3 per line give slots 0,
    // 3, 6 and 9, numbered 0 to 3.
    for (size_t slot = 0; slot < mChildren.size(); slot += stride) {
        if (mChildren[slot]) ClientLogger::Info("{} : {} {}", list, slot / stride, mChildren[slot]->name());
    }
}

}  // namespace vuror

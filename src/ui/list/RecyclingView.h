#pragma once
// What the better grid view and the better list view share: a pool of items, the children of their object, kept in
// display order beside the entry that each one shows. Entries count from 0.

#include <vector>

#include "platform/ui/Element.h"

namespace vuror::platform {
class Panel;
class ScrollView;
}  // namespace vuror::platform

namespace vuror {

class ViewSpan;

class RecyclingView : public Behaviour {
public:
    /// It may refill, clear or destroy the view.
    using ItemCallback = Delegate<void(Handle<Transform> item, int index)>;

    int dataCount = -1;
    int itemCount = -1;
    /// Whether it initialises itself from the counts above in its first frame.
    bool mAuto = false;
    /// Only the list view culls.
    bool cullContent = false;
    bool OpenLog = false;

    Handle<Transform> mTrans() const { return transform(); }
    /// The nearest one at or above its object, and the scroll view beside that.
    Handle<Panel> mPanel() const;
    Handle<ScrollView> mScroll() const;

    /// An empty click callback keeps the stored one.
    void SetDelegate(ItemCallback onItemChange, ItemCallback onClickItem);
    virtual void InitView(int count, int poolCount, int seekIndex) = 0;
    /// Shows and binds the entries from the line of that one on. An index outside the data changes nothing.
    void Seek(int seekIndex);
    /// -1 for a slot outside the pool.
    int GetItemDataIndex(int slot) const;
    void ClickItem(Handle<Transform> item, int index) const;
    bool checkDataIndex(int dataIndex) const { return dataIndex >= 0 && dataIndex < m_MaxCount; }

    /// Takes the first children as the pool, showing the entries from `firstIndex` on, and lays them out.
    void SortBasedOnScrollMovement(int firstIndex);
    void ResetChildPositions();
    virtual void WrapContent() = 0;
    void OnUpdate() { WrapContent(); }

protected:
    void OnFirstFrame() override;
    virtual void OnMove(Handle<Panel> /*panel*/) { WrapContent(); }

    virtual Axis axis() const = 0;
    virtual void SetAxis(Axis axis) = 0;
    virtual int perLine() const = 0;
    virtual Vec2 cellSize() const = 0;
    /// Child `index` of the object has just been taken into the pool or left out of it. By default every child that
    /// shows an entry is shown and every other one hidden.
    virtual void ShowCollected(SceneObject& child, int index);
    /// The pool has been collected and is about to be laid out.
    virtual void OnPoolCollected() {}
    virtual void OnSlotPlaced(int /*slot*/) {}
    /// Moves the line that starts at slot `source` to the front or the back; false when the data ends there.
    virtual bool UpdateItem(bool toFront, int source) = 0;

    /// Takes the counts and seeks, with or without binding the items.
    void Start(int count, int poolCount, int seekIndex, bool binds);
    bool CacheScrollView();
    /// Recycles the lines that are further than `extent` from the middle of the view. Always from the pool's ends, so
    /// that no jump of the view can open a gap in it.
    void RecycleLines(const ViewSpan& view, float extent);
    /// From one line to the next.
    Vec3 lineStep() const;
    int poolSize() const { return static_cast<int>(mChildren.size()); }
    /// Moves `count` slots from `source` to `target`, where they show the entries from `m_dataIndex` on.
    void MoveSlots(int source, int count, int target);
    void Bind(Handle<Transform> item, int index) const;
    /// Whether a callback has destroyed the view or replaced its pool since that one was collected.
    bool IsOvertaken(int pool) const { return isExpired() || poolRevision_ != pool; }

    std::vector<Handle<Transform>> mChildren;
    std::vector<int> mChildrenDataIndex;
    int m_MaxCount = 0;
    /// The entry last given to a recycled line.
    int m_dataIndex = -1;
    int m_seekIndex = 0;
    ItemCallback m_pItemChangeCallBack;
    int poolRevision_ = 0;

private:
    void SeekTo(int seekIndex, bool binds);
    void CachePanel();

    ItemCallback m_pOnClickItemCallBack;
    mutable Handle<Panel> m_Panel;
    mutable Handle<ScrollView> m_Scroll;
};

}  // namespace vuror

#pragma once
// Shows any number of entries in a scroll view with a small pool of items, the children of its object. An item that
// drifts out of the pool's extent jumps to the other side and is bound to the entry that its new position stands for.

#include <vector>

#include "platform/ui/Element.h"

namespace vuror::platform {
class Panel;
class ScrollView;
}  // namespace vuror::platform

namespace vuror {

class UISimpleWrapGrid : public Behaviour {
public:
    /// Entries count from 1. It may refill or destroy the grid.
    using ItemCallback = Delegate<void(Handle<SceneObject> item, int luaIndex)>;

    bool cullContent = false;
    int dataCount = 10;
    /// Below 1 it lays out one cell a line.
    int maxPerLine = 0;
    float cellWidth = 100;
    float cellHeight = 100;
    bool hideInactive = false;
    /// The entry, from 1, to bring to the start of the view.
    int seekIndex = 1;
    /// Spare lines beyond the one that the pool always has.
    int cacheline = 0;
    /// Kept for the scripts; the grid never calls it.
    Delegate<void(Handle<SceneObject> item, int wrapIndex, int realIndex)> onInitializeItem;
    ItemCallback onItemchange;

    void SetParam(Handle<SceneObject> itemTemplate, ItemCallback onItemChange, int count, int seek);
    /// Nothing changes on screen until the next sort or wrap.
    void SetDataCount(int count) { dataCount = count; }
    virtual void SortBasedOnScrollMovement();
    virtual void SortAlphabetically();
    virtual void WrapContent();

    /// By falling y, despite the name.
    static int SortHorizontal(const Transform& a, const Transform& b);
    /// By rising x, despite the name.
    static int SortVertical(const Transform& a, const Transform& b);

protected:
    void OnFirstFrame() override;

    virtual void OnMove(Handle<Panel> /*panel*/) { WrapContent(); }
    virtual void ResetChildPositions();
    virtual void UpdateItem(Transform& item);
    virtual void ResetScroll();

private:
    using Comparison = int (*)(const Transform&, const Transform&);

    bool CacheScrollView();
    int GetShowMaxCount() const;
    void RecycleItems(int itemCount);
    void SortAndLayOut(Comparison compare);
    /// Whether a callback has destroyed the grid or laid it out anew since that layout.
    bool IsOvertaken(int layout) const;

    Axis axis() const { return mHorizontal ? kAxisY : kAxisX; }
    int perLine() const { return std::max(maxPerLine, 1); }
    /// Scripts keep both sizes above 0; one that is not counts as 1, so that nothing is divided by it.
    Vec2 cellSize() const { return {cellWidth > 0 ? cellWidth : 1, cellHeight > 0 ? cellHeight : 1}; }
    /// Entries count from 0 here.
    Vec3 PositionOf(int64_t index) const;
    int64_t IndexAt(Vec3 position) const;

    Handle<Panel> mPanel;
    Handle<ScrollView> mScroll;
    /// Set when the view moves vertically, so that each line runs horizontally.
    bool mHorizontal = false;
    std::vector<Handle<Transform>> mChildren;
    bool bWrapPause = false;
    Handle<SceneObject> mObj;
    int layoutCount_ = 0;
};

}  // namespace vuror

#pragma once
// A recycling list of one column or one row, over the items that its template already holds.

#include "ui/list/RecyclingView.h"

namespace vuror::platform {
class CenterOnChild;
class GridLayout;
}  // namespace vuror::platform

namespace vuror {

class UIBetterListView : public RecyclingView {
public:
    int itemSize = 100;
    /// Taken from the scroll view whenever the pool is sorted.
    bool mHorizontal = false;
    /// When set, it is given the list's direction and item size.
    Handle<GridLayout> m_Grid;
    /// Stored with the template; the list does not use it.
    Handle<CenterOnChild> m_Center;

    Handle<GridLayout> mGrid() const { return m_Grid; }
    /// Refuses a pool that is larger than the data.
    void InitView(int count, int poolCount, int seekIndex) override;
    void WrapContent() override;

private:
    Axis axis() const override { return mHorizontal ? kAxisX : kAxisY; }
    void SetAxis(Axis axis) override { mHorizontal = axis == kAxisX; }
    int perLine() const override { return 1; }
    Vec2 cellSize() const override { return {itemSize, itemSize}; }
    /// Only the children beyond the pool are hidden; the others stay as they are.
    void ShowCollected(SceneObject& child, int index) override {
        if (index >= itemCount) child.SetActive(false);
    }
    void OnPoolCollected() override { CacheGridView(); }
    bool UpdateItem(bool toFront, int source) override;

    void CacheGridView();
};

}  // namespace vuror

#pragma once
// A scroll view whose bars measure the whole list of a better grid view instead of its pool of items.

#include "platform/ui/layout/ScrollView.h"

namespace vuror {

class UIBetterGridView;

class UIBetterScrollView : public ScrollView {
public:
    Handle<UIBetterGridView> betterGrid;

    void UpdateScrollbars(bool recalculateBounds) override;
    /// Scrolls to fractions of the list, from its top left. With `updateScrollbars` only the clip region moves.
    virtual void SetDragAmountBetterGrid(float x, float y, bool updateScrollbars);
    void OnScrollBarBetterGrid();

    /// Laid out as a vertical grid whatever the arrangement, with the origin and both end lines included. Without a
    /// grid it is empty.
    Bounds ComputeBetterGridViewRealBounds() const;

protected:
    void OnFirstFrame() override;
};

}  // namespace vuror

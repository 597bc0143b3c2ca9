#pragma once
// A recycling grid that moves whole lines from one end of its pool to the other as its scroll view moves.

#include "ui/list/RecyclingView.h"

namespace vuror {

class UIBetterGridView : public RecyclingView {
public:
    /// The way the view scrolls: `Horizontal` makes columns, `Vertical` rows.
    enum class Arrangement { Horizontal, Vertical };

    /// Taken from the scroll view whenever the pool is sorted.
    Arrangement arrangement = Arrangement::Horizontal;
    int itemWidth = 100;
    int itemHeight = 100;
    int maxPerLine = 1;

    /// Sizes the pool for the view, making items from the template as needed, and shows the entry `seekIndex`.
    void SetParam(Handle<SceneObject> itemTemplate, ItemCallback onItemChange, int count, int seekIndex);
    void InitView(int count, int poolCount, int seekIndex) override { Initialise(count, poolCount, seekIndex, true); }
    /// Forgets the entries and the pool; the item objects stay as they are.
    void Clear();
    void WrapContent() override;
    int GetShowMaxCount() const;

    int perLine() const override { return std::max(maxPerLine, 1); }

private:
    Axis axis() const override { return arrangement == Arrangement::Vertical ? kAxisY : kAxisX; }
    void SetAxis(Axis axis) override { arrangement = axis == kAxisY ? Arrangement::Vertical : Arrangement::Horizontal; }
    Vec2 cellSize() const override { return {itemWidth, itemHeight}; }
    void OnPoolCollected() override;
    void OnSlotPlaced(int slot) override;
    bool UpdateItem(bool toFront, int source) override;

    void Initialise(int count, int poolCount, int seekIndex, bool binds);
    void PlaceLine(int source, int count, int target, Vec3 step);
    void ShowLine(int first, int count);
    void LogSlots(std::string_view list, int stride) const;
};

}  // namespace vuror

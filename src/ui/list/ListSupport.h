#pragma once
// What the recycling lists share in reading their panel.

#include "platform/ui/Panel.h"

namespace vuror {

/// A panel's view along the scroll axis, in the space of a list's items.
class ViewSpan {
public:
    ViewSpan(const Panel& panel, const Transform& list, Axis axis);

    float DistanceFromCenter(Vec3 itemPosition) const { return itemPosition[axis_] - center_; }
    /// Keeps an item active exactly while it is within `margin` of the view. One that is being pressed stays as it is.
    void Cull(SceneObject& item, float distance, float margin) const;

private:
    Axis axis_;
    float min_;
    float max_;
    float center_;
    /// The clip offset less the list's own position.
    float shift_;
};

/// The number of cells on the lines that a view of that length can show at once. A cell that is not above 0 counts
/// as 1.
int ShownCount(float viewLength, float cellLength, int perLine);

}  // namespace vuror

/*
 * Measures a panel's view along one axis in a list's own coordinates, so that item positions can
 * be compared with it, and works out how many cells such a view shows.
 */
#include "ui/list/ListSupport.h"

#include <cmath>

#include "platform/ui/events/InputCamera.h"

namespace vuror {

ViewSpan::ViewSpan(const Panel& panel, const Transform& list, Axis axis) : axis_(axis) {
    // Through local poses where they lead there: the world's single precision blurs the far end of a long list.
    const bool isDirectChild =
        list.parent().get() == &panel.transform() && list.localScale() == kOne && list.localRotation() == kNoRotation;
    const Bounds view = panel.BoundsIn(isDirectChild ? panel.transform() : list);
    const float origin = isDirectChild ? list.localPosition()[axis] : 0;
    // For a direct child, taking off the list's position turns panel coordinates into list ones: a
    // view from -200 to 200 and a list at 50 give -250 to 150.
    min_ = view.min[axis] - origin;
    max_ = view.max[axis] - origin;
    center_ = (min_ + max_) / 2;
    shift_ = panel.clipOffset()[axis] - list.localPosition()[axis];
}

void ViewSpan::Cull(SceneObject& item, float distance, float margin) const {
    if (InputCamera::IsPressed(item)) return;
    const float place = distance + shift_;
    item.SetActive(place > min_ - margin && place < max_ + margin);
}

int ShownCount(float viewLength, float cellLength, int perLine) {
    // The extra line covers one that the view's edge cuts: a length of 250 with cells of 100 gives
    // floor(2.5) + 1 = 3 lines, or 9 cells at 3 per line.
    return ToInt((std::floor(viewLength / (cellLength > 0 ? cellLength : 1.0f)) + 1.0) * perLine);
}

}  // namespace vuror

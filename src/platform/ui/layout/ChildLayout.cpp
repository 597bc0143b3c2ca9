/*
 * Places child objects in a grid of equal cells or in a table whose columns and rows fit their
 * widgets. Reposition picks the children, passes them to the Place of the concrete layout and then
 * has the surrounding scroll view check its bounds, as the content may have changed. Place needs a
 * list that is not empty, because it divides by the number of children per line.
 */
#include "platform/ui/layout/ChildLayout.h"

#include "platform/ui/layout/ScrollView.h"

namespace vuror::platform {
namespace {

void MoveInPlane(Transform& transform, Vec2 position) {
    transform.SetLocalPosition({position, transform.localPosition().z});
}

}  // namespace

void ChildLayout::Reposition() {
    std::vector<Handle<Transform>> children = transform().children();
    if (hideInactive) std::erase_if(children, [](Handle<Transform> child) { return !child->object().activeSelf(); });
    if (!children.empty()) Place(children);
    if (const Handle<ScrollView> view = object().GetComponentInParent<ScrollView>()) view->MoveIntoBounds();
}

void GridLayout::Place(const std::vector<Handle<Transform>>& children) {
    const int count = static_cast<int>(children.size());
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const auto positionOf = [this](int cell, int line) {
        return (arrangement == Arrangement::Horizontal ? Vec2{cell, -line} : Vec2{line, -cell}) * cellSize;
    };
    // Half the way to the last column and line: 5 children in horizontal lines of 3 with cells of
    // 100 give (200, -100), so (100, -50) is taken off each position.
    const Vec2 middle = centered ? positionOf(perLine - 1, (count - 1) / perLine) * 0.5f : Vec2{};
    for (int i = 0; i < count; ++i) MoveInPlane(*children[i], positionOf(i % perLine, i / perLine) - middle);
}

void TableLayout::Place(const std::vector<Handle<Transform>>& children) {
    const size_t perRow = columns > 0 ? std::min<size_t>(columns, children.size()) : children.size();
    std::vector<Bounds> boxes;
    std::vector<float> widths(perRow);
    std::vector<float> heights((children.size() + perRow - 1) / perRow);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec3 origin = children[i]->localPosition();
        // A child without widgets counts as an empty box at its own position, so it adds no size
        // but still uses up a cell.
        boxes.push_back(WidgetBounds(*children[i], transform()).value_or(Bounds{origin, origin}));
        widths[i % perRow] = std::max(widths[i % perRow], boxes[i].size().x);
        heights[i / perRow] = std::max(heights[i / perRow], boxes[i].size().y);
    }

    const bool down = direction == Direction::Down;
    Vec2 corner;
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 boxCorner{boxes[i].min.x, down ? boxes[i].max.y : boxes[i].min.y};
        // The origin of a child may lie anywhere in its box: with a box from x = -20 and the child
        // at 0, the child lands at corner.x + 20.
        MoveInPlane(*children[i], Vec2(children[i]->localPosition()) + corner - boxCorner);
        corner.x += widths[i % perRow] + spacing.x;
        if ((i + 1) % perRow == 0) corner = {0, corner.y + (heights[i / perRow] + spacing.y) * (down ? -1.0f : 1.0f)};
    }
}

}  // namespace vuror::platform

/*
 * Works out where rectangles lie in the space of other transforms. `BoundsIn` boxes one element,
 * while `WidgetBounds` walks a tree and grows one box, carrying down the matrix from each node to
 * the target space. The box stays unset until something is included, which is how an empty tree is
 * told from one of zero size.
 */
#include "platform/ui/Element.h"

#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace vuror::platform {
namespace {

void Include(std::optional<Bounds>& bounds, const Rect& rect, const Mat4& matrix) {
    const Bounds box = Bounds{{rect.x, rect.y, 0}, {rect.x + rect.width, rect.y + rect.height, 0}}.Transformed(matrix);
    // The first box is taken whole. Growing from a zero box would pull the origin into the result.
    if (!bounds) bounds = box;
    bounds->Include(box.min);
    bounds->Include(box.max);
}

Mat4 LocalMatrix(const Transform& transform) {
    return ComposeMatrix(transform.localPosition(), transform.localRotation(), transform.localScale());
}

/// Going up through local poses keeps whole units whole, which the way through the world would not.
Mat4 MatrixBetween(const Transform& from, const Transform& to) {
    if (!from.IsUnder(to)) return to.worldToLocal() * from.localToWorld();
    Mat4 matrix{1};
    // Each parent's matrix goes on the left, so it is applied after the child's: a point at x 5 in
    // a node at x 10 comes out at 15.
    for (const Transform* at = &from; at != &to; at = at->parent().get()) matrix = LocalMatrix(*at) * matrix;
    return matrix;
}

void IncludeWidgets(std::optional<Bounds>& bounds, const Transform& node, const Mat4& matrix) {
    const Handle<Widget> widget = node.object().GetComponent<Widget>();
    if (widget && widget->enabled()) Include(bounds, widget->localRect(), matrix);

    for (int i = 0; i < node.childCount(); ++i) {
        const Transform& child = *node.child(i);
        // An inactive child hides its whole subtree. The root of the walk is not tested.
        if (!child.object().activeSelf()) continue;
        const Handle<Panel> panel = child.object().GetComponent<Panel>();
        if (panel && panel->clips()) {
            // The walk stops at the view, so content scrolled out of it does not enlarge the box.
            // A clipping panel on the root itself is not looked at, and its content is measured in
            // full.
            Include(bounds, panel->localRect(), matrix * LocalMatrix(child));
        } else {
            IncludeWidgets(bounds, child, matrix * LocalMatrix(child));
        }
    }
}

}  // namespace

std::array<Vec3, 4> Element::worldCorners() const {
    const std::array<Vec2, 4> local = UiQuad::Of(localRect(), {}, kWhite).corners;
    std::array<Vec3, 4> world;
    for (size_t i = 0; i < world.size(); ++i) world[i] = transform().PointToWorld({local[i], 0});
    return world;
}

Bounds Element::BoundsIn(const Transform& space) const {
    std::optional<Bounds> bounds;
    Include(bounds, localRect(), MatrixBetween(transform(), space));
    return *bounds;
}

std::optional<Bounds> WidgetBounds(const Transform& tree, const Transform& space) {
    std::optional<Bounds> bounds;
    IncludeWidgets(bounds, tree, MatrixBetween(tree, space));
    return bounds;
}

}  // namespace vuror::platform

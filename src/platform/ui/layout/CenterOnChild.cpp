#include "platform/ui/layout/CenterOnChild.h"

#include <limits>

#include "platform/ui/Panel.h"
#include "platform/ui/layout/ScrollView.h"

namespace vuror::platform {
namespace {

/// The move that brings the child to the middle of the view, on the axes that can move.
Vec2 MoveToCenter(const ScrollView& view, const Transform& child) {
    const Vec2 move = view.panel()->viewCenter() - Vec2(view.transform().PointToLocal(child.position()));
    return {view.CanMove(kAxisX) ? move.x : 0, view.CanMove(kAxisY) ? move.y : 0};
}

}  // namespace

Handle<ScrollView> CenterOnChild::view() const {
    const Handle<ScrollView> found = object().GetComponentInParent<ScrollView>();
    return found && found->panel() ? found : nullptr;
}

void CenterOnChild::CenterOn(Handle<Transform> child) {
    if (!child || !view()) return;
    isFirstLateFrame_ = false;
    view()->SpringBy(MoveToCenter(*view(), *child));
    if (std::exchange(centered_, child->object()) != centered_) onCenter.Run();
}

void CenterOnChild::Recenter() {
    const Handle<ScrollView> around = view();
    if (!around) return;
    Handle<Transform> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const Handle<Transform>& child : transform().children()) {
        const float distance = Distance(MoveToCenter(*around, *child), around->remainingGlide());
        if (!child->object().activeSelf() || distance >= least) continue;
        nearest = child;
        least = distance;
    }
    CenterOn(nearest);
}

void CenterOnChild::OnFirstFrame() {
    if (!view()) return;
    view()->released.Add({this, [this] {
                              if (enabled()) Recenter();
                          }});
}

// Late, because a layout on the same object places the children in its first frame.
void CenterOnChild::OnLateFrame() {
    if (std::exchange(isFirstLateFrame_, false)) Recenter();
}

}  // namespace vuror::platform

/*
 * Holds a panel's clip region and answers questions about its view. The region is a size round the
 * base centre plus the scroll offset, and without a size the screen takes its place. While
 * enabled, the panel is listed in the shared `PanelSet` and its renderer is switched on.
 */
#include "platform/ui/Panel.h"

#include "platform/ui/PanelRenderer.h"
#include "platform/ui/PanelSet.h"
#include "platform/ui/UiObjects.h"

namespace vuror::platform {

void Panel::SetSize(Vec2 size) {
    // A negative size becomes 0, which turns clipping off.
    size_ = glm::max(size, Vec2{0, 0});
}

void Panel::SetClipOffset(Vec2 offset) {
    if (offset == offset_) return;
    // Stored before the call, so a handler reads the new offset, and one that sets the same offset
    // again ends at the test above.
    offset_ = offset;
    onClipMove(this);
}

Rect Panel::localRect() const {
    if (!clips()) return UiObjects::ScreenRectIn(transform());
    const Vec2 corner = center_ + offset_ - size_ * 0.5f;
    return {corner.x, corner.y, size_.x, size_.y};
}

Vec2 Panel::viewSize() const {
    const Rect view = localRect();
    return {view.width, view.height};
}

Vec2 Panel::viewCenter() const {
    const Rect view = localRect();
    return clips() ? center_ + offset_ : Vec2{view.x + view.width / 2, view.y + view.height / 2};
}

bool Panel::Shows(Vec3 worldPoint) const {
    if (!enabled() || (clips() && !localRect().Contains(transform().PointToLocal(worldPoint)))) return false;
    // The search starts at the parent, or it could find this panel again and never end.
    const Handle<SceneObject> parent = object().parent();
    const Handle<Panel> outer = parent ? parent->GetComponentInParent<Panel>() : nullptr;
    return !outer || outer->Shows(worldPoint);
}

int Panel::drawCallCount() const {
    return renderer_ && isActiveAndEnabled() ? renderer_->callCount() : 0;
}

int Panel::rebuildCount() const {
    return renderer_ ? renderer_->rebuildCount() : 0;
}

void Panel::OnEnabled() {
    if (!renderer_) renderer_ = object().GetOrAddComponent<PanelRenderer>();
    if (renderer_) renderer_->SetEnabled(true);
    Global<PanelSet>().Add(*this);
}

void Panel::OnDisabled() {
    if (renderer_) renderer_->SetEnabled(false);
    // Does not create the set just to leave it.
    if (PanelSet* panels = ExistingGlobal<PanelSet>()) panels->Remove(*this);
}

}  // namespace vuror::platform

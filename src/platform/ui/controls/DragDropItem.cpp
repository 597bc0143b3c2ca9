/*
 * Lets an object follow the pointer and reports what it was dropped on. A drag start raises its
 * widgets and switches its collider off, and `PutDown` undoes both, whether the drag ends or the
 * component is disabled.
 */
#include "platform/ui/controls/DragDropItem.h"

#include "platform/physics/Collider.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/Widget.h"
#include "platform/ui/events/InputCamera.h"

namespace vuror::platform {
namespace {

constexpr int kRaisedBy = 10000;

}  // namespace

void DragDropItem::OnCreation() {
    UiObjects::MakeTouchable(object());
}

void DragDropItem::OnDragStart() {
    isDragged_ = true;
    raised_ = object().GetComponentsInChildren<Widget>();
    for (const Handle<Widget>& widget : raised_) widget->SetDepth(widget->depth() + kRaisedBy);
    // The pointer has to find what lies under the item.
    switchedOff_ = object().GetComponent<Collider>();
    if (switchedOff_) switchedOff_->SetEnabled(false);
}

void DragDropItem::OnDrag(Vec2 delta) {
    const Handle<Transform> parent = transform().parent();
    if (!isDragged_ || !parent) return;
    transform().SetLocalPosition(transform().localPosition() + Vec3{InputCamera::EventDeltaIn(*parent, delta), 0});
}

void DragDropItem::OnDragEnd() {
    if (!isDragged_) return;
    // Must come before `PutDown`, which switches the item's own collider on again under the
    // pointer.
    const Handle<SceneObject> surface = InputCamera::ObjectAt(InputCamera::eventPosition());
    PutDown();
    OnDropped(surface && !surface->transform().IsUnder(transform()) ? surface : nullptr);
}

// Emptying the list and handle makes a second call change nothing. After a disable in mid-drag,
// `OnDragEnd` returns early and reports no drop.
void DragDropItem::PutDown() {
    isDragged_ = false;
    for (const Handle<Widget>& widget : std::exchange(raised_, {})) {
        if (widget) widget->SetDepth(widget->depth() - kRaisedBy);
    }
    if (const Handle<Collider> collider = std::exchange(switchedOff_, nullptr)) collider->SetEnabled(true);
}

}  // namespace vuror::platform

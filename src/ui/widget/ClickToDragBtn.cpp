/*
 * Turns clicks into a glide: a click only moves the target scrollValue and sets the direction, and
 * OnLateFrame then walks the bar towards that target.
 */
#include "ui/widget/ClickToDragBtn.h"

#include "platform/base/Time.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/events/EventListener.h"

namespace vuror {

void ClickToDragBtn::OnCreation() {
    // Keeps one click within the bar's range of 0 to 1.
    interval = Clamp01(interval);
    if (leftBtn) EventListener::Of(*leftBtn)->clicked.Add({this, &ClickToDragBtn::StepLeft});
    if (rightBtn) EventListener::Of(*rightBtn)->clicked.Add({this, &ClickToDragBtn::StepRight});
}

void ClickToDragBtn::StepLeft(Handle<SceneObject> /*button*/) {
    if (!scrollbar || scrollbar->value() <= 0 || scrollValue <= 0) return;
    scrollValue = Clamp01(scrollValue - interval);
    orientation = Orientation::Left;
}

void ClickToDragBtn::StepRight(Handle<SceneObject> /*button*/) {
    if (!scrollbar || scrollbar->value() >= 1) return;
    scrollValue = Clamp01(scrollValue + interval);
    orientation = Orientation::Right;
}

void ClickToDragBtn::OnLateFrame() {
    if (orientation == Orientation::None || !scrollbar) return;
    const float way = orientation == Orientation::Right ? 1 : -1;
    // Multiplying by the direction lets one test serve both ways. Bar 0.5, target 0.3, way -1
    // gives 0.2, so it steps left; at 0.29 the product is -0.01 and the move ends there, without
    // snapping back to 0.3.
    if ((scrollValue - scrollbar->value()) * way > 0) {
        scrollbar->SetValue(scrollbar->value() + way * Time::delta());
    } else {
        orientation = Orientation::None;
    }
}

}  // namespace vuror

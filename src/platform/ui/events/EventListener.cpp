/*
 * Raises `clicked` for a click only if `Button::Allows` accepts the object.
 */
#include "platform/ui/events/EventListener.h"

#include "platform/ui/controls/Button.h"

namespace vuror::platform {

void EventListener::OnClick() {
    if (Button::Allows(object())) clicked(object());
}

}  // namespace vuror::platform

/*
 * Keeps an on/off value, shows the matching object, and turns its group's other toggles off before
 * reporting its own change.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/scene/Scene.h"
#include "platform/ui/UiObjects.h"

namespace vuror::platform {

void Toggle::SetValue(bool value) {
    if (value_ == value) return;
    value_ = value;
    if (!isActiveAndEnabled()) return;

    if (value && group != 0) {
        for (const Handle<Toggle>& other : Scene::FindAll<Toggle>()) {
            // This goes one level deep, since a toggle set to false skips the group.
            if (other && other.get() != this && other->group == group) other->SetValue(false);
        }
    }
    Show();
    onChange.Run();
}

void Toggle::OnCreation() {
    UiObjects::MakeTouchable(object());
}

void Toggle::Show() {
    if (shownWhenOn) shownWhenOn->SetActive(value_);
    if (shownWhenOff) shownWhenOff->SetActive(!value_);
}

}  // namespace vuror::platform

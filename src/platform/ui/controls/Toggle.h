#pragma once
// A check box, or one of a group of tabs or radio buttons.

#include "platform/scene/Behaviour.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/events/PointerHandler.h"

namespace vuror::platform {

class Toggle : public Behaviour, public PointerHandler {
public:
    /// Of the active toggles that share a group other than 0 only one is on, and a click never turns it off.
    int group = 0;
    /// Active while the toggle is on, and while it is off.
    Handle<SceneObject> shownWhenOn;
    Handle<SceneObject> shownWhenOff;
    CallbackList onChange;

    bool value() const { return value_; }
    void SetValue(bool value);

protected:
    void OnCreation() override;
    void OnEnabled() override { Show(); }

private:
    void OnClick() override { SetValue(group != 0 || !value_); }
    void Show();

    bool value_ = false;
};

}  // namespace vuror::platform

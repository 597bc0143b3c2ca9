#pragma once
// Runs its callbacks on a click, and shows its state by tinting a widget and swapping its sprite. Disabling the
// component disables the button.

#include <optional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/events/PointerHandler.h"

namespace vuror::platform {

class Widget;

class Button : public Behaviour, public PointerHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    /// Its object's own widget unless set.
    Handle<Widget> target;
    Color hoverTint{0.92f, 0.92f, 0.92f, 1};
    Color pressedTint{0.7f, 0.7f, 0.7f, 1};
    Color disabledTint{0.45f, 0.45f, 0.45f, 1};
    /// An empty name keeps the normal sprite.
    std::string pressedSprite;
    std::string disabledSprite;
    float fadeDuration = 0.08f;
    CallbackList onClick;

    /// False when the object has a button and that is disabled.
    static bool Allows(const SceneObject& object);

    State state() const { return state_; }
    void SetState(State state, bool immediate);

protected:
    void OnCreation() override;
    void OnEnabled() override { SetState(State::Normal, true); }
    void OnDisabled() override;

private:
    void OnFrame() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override { onClick.Run(); }

    void SwapSprite();
    void ShowTint();

    State state_ = State::Normal;
    bool isHovered_ = false;
    /// Set while another sprite stands in for it.
    std::optional<std::string> normalSprite_;
    Color fadeFrom_ = kWhite;
    Color tint_ = kWhite;
    float fade_ = 1;
};

}  // namespace vuror::platform

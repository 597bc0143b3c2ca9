/*
 * Maps pointer events and enabling to one state, and shows that state as a tint and a sprite.
 * Changes go through `SetState`, which swaps the sprite at once and starts a fade that `OnFrame`
 * carries on until `fade_` reaches 1.
 */
#include "platform/ui/controls/Button.h"

#include "platform/base/Time.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiObjects.h"

namespace vuror::platform {

bool Button::Allows(const SceneObject& object) {
    const Handle<Button> button = object.GetComponent<Button>();
    return !button || button->enabled();
}

void Button::SetState(State state, bool immediate) {
    state_ = state;
    // Starting from the tint now shown keeps an interrupted fade from jumping.
    fadeFrom_ = tint_;
    fade_ = immediate || fadeDuration <= 0 || !isActiveAndEnabled() ? 1 : 0;
    SwapSprite();
    ShowTint();
}

void Button::OnCreation() {
    if (!target) target = object().GetComponent<Widget>();
    UiObjects::MakeTouchable(object());
    if (!enabled()) SetState(State::Disabled, true);
}

void Button::OnDisabled() {
    isHovered_ = false;
    // The component may still be enabled here, when only its object went inactive; it then rests
    // as normal.
    SetState(enabled() ? State::Normal : State::Disabled, true);
}

void Button::OnFrame() {
    if (fade_ >= 1) return;
    fade_ += Time::realDelta() / fadeDuration;
    ShowTint();
}

// A button that was told to look disabled keeps that look until it is told otherwise.
void Button::OnHover(bool isOver) {
    isHovered_ = isOver;
    if (state_ != State::Disabled) SetState(isOver ? State::Hover : State::Normal, false);
}

void Button::OnPress(bool isPressed) {
    if (state_ == State::Disabled) return;
    const State resting = isHovered_ ? State::Hover : State::Normal;
    // A press shows at once, while a release fades back.
    SetState(isPressed ? State::Pressed : resting, isPressed);
}

void Button::SwapSprite() {
    const Handle<Sprite> sprite = target.As<Sprite>();
    if (!sprite) return;
    std::string standIn;
    if (state_ == State::Pressed) standIn = pressedSprite;
    if (state_ == State::Disabled) standIn = disabledSprite;

    if (!standIn.empty()) {
        if (!normalSprite_) normalSprite_ = sprite->spriteName();
        sprite->SetSpriteName(standIn);
    } else if (normalSprite_) {
        sprite->SetSpriteName(*std::exchange(normalSprite_, std::nullopt));
    }
}

void Button::ShowTint() {
    const std::array<Color, 4> tints{kWhite, hoverTint, pressedTint, disabledTint};
    const auto index = static_cast<size_t>(state_);
    // The table follows the order of `State`; a value outside it gives white.
    tint_ = Lerp(fadeFrom_, index < tints.size() ? tints[index] : kWhite, fade_);
    if (target) target->SetTint(tint_);
}

}  // namespace vuror::platform

/*
 * Polls the input once per update and passes what it finds to the touch hooks, with index 0 for
 * both the touch and the button.
 */
#include "unit/UnitController.h"

#include "platform/input/Input.h"

namespace vuror {

void UnitController::OnUpdate(float deltaTime) {
    if (isActive && !isStop) UpdateTouchControl(deltaTime);
}

void UnitController::UpdateTouchControl(float deltaTime) {
    if (Input::touches().empty()) return;
    const Touch touch = Input::touches().front();
    const Vec3 point(touch.position, 0);
    switch (touch.phase) {
        case TouchPhase::Began: return OnTouchDown(point, 0);
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return OnTouchMove(point, 0, deltaTime);
        case TouchPhase::Ended: return OnTouchUp(point, 0);
        // A cancelled touch reaches no hook, so a press can end without `OnTouchUp`.
        case TouchPhase::Canceled: return;
    }
}

void UnitController::UpdateMouseControl(float deltaTime) {
    const Vec3 point(Input::pointerPosition(), 0);
    // A short click is pressed and released in one frame.
    if (Input::pointerPressed()) OnTouchDown(point, 0);
    // Press and release in one frame give down, then up, with no move. In a longer press the first
    // move comes in a frame after the press.
    if (Input::pointerReleased()) {
        OnTouchUp(point, 0);
    } else if (Input::pointerHeld() && !Input::pointerPressed()) {
        OnTouchMove(point, 0, deltaTime);
    }
}

}  // namespace vuror

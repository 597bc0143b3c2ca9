/*
 * Runs a hold-to-drag gesture across frames. OnPress starts the count, CountHold obtains the icon
 * from the scripts once the hold is long enough, OnDrag moves it, and OnDragEnd leaves a flag for
 * OnFrame, which resolves the drop. The flags isPress, isStart and isMouseDrag carry the gesture
 * from one step to the next.
 */
#include "ui/widget/NightexplorationBtn.h"

#include "core/util/Constants.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"
#include "platform/ui/UiObjects.h"
#include "scripting/Util.h"

namespace vuror {
namespace {

constexpr float kHoldSeconds = 0.2f;
constexpr int kNoSlot = -1;
constexpr std::string_view kScreenModule = "NightExplorationViewCtrl";

// Measures from the screen's centre and scales both axes by the width ratio, so that proportions
// are kept. On a screen half as wide as ResolutionWidth, a pointer 100 pixels right of the centre
// gives x = 200.
Vec3 PointerInUiUnits() {
    const Vec2 screen{Screen::width(), Screen::height()};
    return {(Input::pointerPosition() - screen / 2.0f) * (Constants::ResolutionWidth / screen.x), 0};
}

}  // namespace

void NightexplorationBtn::OnCreation() {
    UiObjects::MakeTouchable(object());
}

void NightexplorationBtn::OnPress(bool isPressed) {
    isPress = isPressed;
    // Short presses do not add up: two of 0.15 seconds never reach the limit.
    if (!isPressed) time = 0;
}

void NightexplorationBtn::OnDrag(Vec2 /*delta*/) {
    if (!isStart) {
        // Movement before the pick-up restarts the count, which is what makes the hold a still
        // one.
        time = 0;
    } else if (dragItem) {
        dragItem->SetLocalPosition(PointerInUiUnits());
    }
}

void NightexplorationBtn::OnDragEnd() {
    // Only marks the drop as due; OnFrame resolves it in a frame in which the pointer is reported
    // as released.
    isMouseDrag = true;
    dragItem = nullptr;
    isStart = false;
    time = 0;
    Util::CallMethod(kScreenModule, "DestroyHeroItemHead", {true});
}

void NightexplorationBtn::OnFrame() {
    if (isPress && !isStart) CountHold();
    if (isMouseDrag && Input::pointerReleased()) ResolveDrop();
}

void NightexplorationBtn::CountHold() {
    time += Time::delta();
    if (time <= kHoldSeconds) return;
    if (!dragItem) {
        const Value answer = FirstResult(Util::CallMethod(kScreenModule, "SetIconObject", {name()}));
        const SceneObject* icon = Cast<SceneObject>(answer.object());
        // Without an icon, time stays above the limit and isStart stays false, so the scripts are
        // asked again in the next frame while the button is still pressed and not dragged.
        if (!icon) return;
        dragItem = icon->transform();
        dragItem->SetLocalPosition(PointerInUiUnits());
    }
    // From here ClaimsDrag answers true, OnDrag moves the icon, and OnFrame stops counting.
    isStart = true;
    Util::CallMethod(kScreenModule, "GetComponentInChild");
}

void NightexplorationBtn::ResolveDrop() {
    const Vec3 pointer{Input::pointerPosition(), 0};
    const Value answer = FirstResult(Util::CallMethod("NightExplorTool", "GetTargetPosIndex", {pointer}));
    // Only once the scripts have answered: a drag that they end meanwhile is resolved by this same drop.
    isMouseDrag = false;
    // No answer and an answer of -1 mean the same: no slot, so no hero is placed.
    const int slot = answer.isNull() ? kNoSlot : Util::LuaInt(answer);
    if (slot != kNoSlot) Util::CallMethod(kScreenModule, "SetHeroModel", {name(), slot});
}

}  // namespace vuror

#pragma once
// A hero's button on the night-exploration screen. Holding it still picks up an icon that the scripts supply; dropping
// that asks them which slot lies under the pointer.

#include "platform/scene/Behaviour.h"
#include "platform/ui/events/PointerHandler.h"

namespace vuror {

class NightexplorationBtn : public Behaviour, public PointerHandler {
public:
    void OnDragEnd() override;

private:
    void OnCreation() override;
    void OnFrame() override;
    void OnPress(bool isPressed) override;
    bool ClaimsDrag() const override { return isStart; }
    void OnDrag(Vec2 delta) override;

    void CountHold();
    void ResolveDrop();

    Handle<Transform> dragItem;
    /// A drag has ended and its drop is yet to be resolved.
    bool isMouseDrag = false;
    /// Seconds held.
    float time = 0;
    /// The icon has been picked up.
    bool isStart = false;
    bool isPress = false;
};

}  // namespace vuror

#pragma once
// An object that follows the pointer, in front of the other widgets of its panel, until it is dropped.

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/ui/events/PointerHandler.h"

namespace vuror::platform {

class Collider;
class Widget;

class DragDropItem : public Behaviour, public PointerHandler {
public:
    bool isDragged() const { return isDragged_; }

protected:
    void OnCreation() override;
    void OnDisabled() override { PutDown(); }
    /// It has been let go over `surface`, which may be null. This version leaves it where it is.
    virtual void OnDropped(Handle<SceneObject> /*surface*/) {}

private:
    bool ClaimsDrag() const override { return true; }
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    void PutDown();

    bool isDragged_ = false;
    std::vector<Handle<Widget>> raised_;
    Handle<Collider> switchedOff_;
};

}  // namespace vuror::platform

#pragma once
// Keeps its object at set distances from the edges of the screen or of another element. One edge of an axis pins the
// object's widget or clipping panel there, both stretch it. An object with neither counts as a point.

#include <optional>

#include "platform/ui/Element.h"

namespace vuror::platform {

class Anchor : public Behaviour {
public:
    /// Distances inwards from the target's edges.
    std::optional<float> left, right, top, bottom;
    /// The object whose widget or panel is the target. Without one it is the nearest widget or clipping panel above,
    /// or else the screen.
    Handle<SceneObject> target;
    bool toScreen = false;

    void Apply();

protected:
    void OnFirstFrame() override { Apply(); }

private:
    void OnLateFrame() override { Apply(); }
    Handle<Element> FindTarget() const;

    bool isApplying_ = false;
};

}  // namespace vuror::platform

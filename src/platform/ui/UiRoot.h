#pragma once
// The top of a UI tree. It scales its object so that a layout made for the design size suits the screen, as seen by an
// orthographic camera of size 1, and gives its object a panel if it has none.

#include "platform/scene/Behaviour.h"

namespace vuror::platform {

class UiRoot : public Behaviour {
public:
    enum class Scaling {
        Fit,  ///< All of the design size is in view, with room to spare on one axis.
        FixedHeight,
        FixedWidth,
        Pixels,  ///< One unit is one pixel.
    };

    Scaling scaling = Scaling::Fit;
    Vec2 designSize{1136, 640};

    float pixelsPerUnit() const;
    /// The screen in units.
    Vec2 visibleSize() const;

protected:
    void OnCreation() override;

private:
    void OnFrame() override { Rescale(); }
    void Rescale();
};

}  // namespace vuror::platform

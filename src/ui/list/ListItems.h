#pragma once
// Two small components of list items.

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Sprite;
class TextureWidget;
}  // namespace vuror::platform

namespace vuror {

/// An icon whose cool-down mask empties over a duration of game time and then hides.
class UIBuffItem : public Behaviour {
public:
    Handle<TextureWidget> bufferTexture;
    Handle<Sprite> mask;
    float curTime = 0;
    float duration = 0;

    void SetDuration(float seconds) { duration = seconds; }
    void StartCD();

private:
    void OnFrame() override;
};

/// Holds whatever a script wants to attach to a button.
class UIButtonParameters : public Behaviour {
public:
    Value parameter;
};

}  // namespace vuror

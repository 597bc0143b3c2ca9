#pragma once
// Runs the fill of the first sprite at or below its object, and shows the seconds that the fill stands for on the first
// label there: a cool-down.

#include <string>

#include "platform/ui/tween/Tweens.h"

namespace vuror::platform {
class Label;
class Sprite;
}  // namespace vuror::platform

namespace vuror {

class TweenFill : public PropertyTween<float> {
public:
    TweenFill() : PropertyTween(1) {}
    using Tweener::Begin;
    static Handle<TweenFill> Begin(SceneObject& object, float duration, float fill);

    float value() override;
    void SetValue(float fill) override;
    /// The label's text.
    std::string value2();
    void SetValue2(std::string text);

    void Pause() { isPause = true; }
    void Resume() { isPause = false; }

private:
    void OnUpdate(float factor, bool isFinished) override;
    Handle<Sprite> sprite();
    Handle<Label> label();

    Handle<Sprite> m_Sprite;
    Handle<Label> m_Label;
};

}  // namespace vuror

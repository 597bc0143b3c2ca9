#pragma once
// Tweeners that take one property of their object from one value to another. Each static `Begin` gets or adds the
// tweener and runs it from the current value; with a duration of 0 or less it jumps to the end and stays disabled.

#include "platform/ui/tween/Tweener.h"

namespace vuror::platform {

template <class T>
class PropertyTween : public Tweener {
public:
    T from;
    T to;

    virtual T value() = 0;
    virtual void SetValue(T value) = 0;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    explicit PropertyTween(T initial) : from(initial), to(initial) {}

    void OnUpdate(float factor, bool /*isFinished*/) override { SetValue(from * (1 - factor) + to * factor); }

    template <class Tween>
    static Handle<Tween> BeginOn(SceneObject& object, float seconds, T target) {
        const Handle<Tween> handle = object.GetOrAddComponent<Tween>();
        PropertyTween& tween = *handle;
        tween.Restart(seconds);
        tween.from = tween.value();
        tween.to = target;
        if (seconds <= 0) {
            tween.Sample(1, true);
            tween.SetEnabled(false);
        }
        return handle;
    }
};

/// The alpha of the object's widget or panel, or else of the first one below it.
class AlphaTween : public PropertyTween<float> {
public:
    AlphaTween() : PropertyTween(1) {}
    using Tweener::Begin;
    static Handle<AlphaTween> Begin(SceneObject& object, float duration, float alpha);

    float value() override;
    void SetValue(float alpha) override;
};

/// The colour of the object's widget, or else of the first one below it.
class ColorTween : public PropertyTween<Color> {
public:
    ColorTween() : PropertyTween(kWhite) {}
    using Tweener::Begin;
    static Handle<ColorTween> Begin(SceneObject& object, float duration, Color color);

    Color value() override;
    void SetValue(Color color) override;
};

class PositionTween : public PropertyTween<Vec3> {
public:
    PositionTween() : PropertyTween(kZero) {}
    using Tweener::Begin;
    static Handle<PositionTween> Begin(SceneObject& object, float duration, Vec3 position);

    Vec3 value() override { return transform().localPosition(); }
    void SetValue(Vec3 position) override { transform().SetLocalPosition(position); }
};

class ScaleTween : public PropertyTween<Vec3> {
public:
    ScaleTween() : PropertyTween(kOne) {}
    using Tweener::Begin;
    static Handle<ScaleTween> Begin(SceneObject& object, float duration, Vec3 scale);

    Vec3 value() override { return transform().localScale(); }
    void SetValue(Vec3 scale) override { transform().SetLocalScale(scale); }
};

/// Blends Euler angles as they are written, so 0 to 360 is a full turn.
class RotationTween : public PropertyTween<Vec3> {
public:
    RotationTween() : PropertyTween(kZero) {}
    using Tweener::Begin;
    /// Each angle goes the shorter way round.
    static Handle<RotationTween> Begin(SceneObject& object, float duration, Quat rotation);

    Vec3 value() override { return transform().localEulerAngles(); }
    void SetValue(Vec3 degrees) override { transform().SetLocalEulerAngles(degrees); }
};

}  // namespace vuror::platform

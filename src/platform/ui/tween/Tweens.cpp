/*
 * Gives the stock tweens their `Begin` functions and the alpha and colour tweens their access to
 * the animated property. Each `Begin` hands its target to `BeginOn`, which reads the start through
 * `value`, and later samples write through `SetValue`.
 */
#include "platform/ui/tween/Tweens.h"

#include "platform/ui/Widget.h"

namespace vuror::platform {

Handle<AlphaTween> AlphaTween::Begin(SceneObject& object, float duration, float alpha) {
    return BeginOn<AlphaTween>(object, duration, alpha);
}

float AlphaTween::value() {
    // Looked up on every call, not kept. With no element the value reads as 1 and setting does
    // nothing.
    const Handle<Element> element = object().GetComponentInChildren<Element>();
    return element ? element->alpha() : 1;
}

void AlphaTween::SetValue(float alpha) {
    if (const Handle<Element> element = object().GetComponentInChildren<Element>()) element->SetAlpha(alpha);
}

Handle<ColorTween> ColorTween::Begin(SceneObject& object, float duration, Color color) {
    return BeginOn<ColorTween>(object, duration, color);
}

Color ColorTween::value() {
    const Handle<Widget> widget = object().GetComponentInChildren<Widget>();
    return widget ? widget->color() : kWhite;
}

void ColorTween::SetValue(Color color) {
    if (const Handle<Widget> widget = object().GetComponentInChildren<Widget>()) widget->SetColor(color);
}

Handle<PositionTween> PositionTween::Begin(SceneObject& object, float duration, Vec3 position) {
    return BeginOn<PositionTween>(object, duration, position);
}

Handle<ScaleTween> ScaleTween::Begin(SceneObject& object, float duration, Vec3 scale) {
    return BeginOn<ScaleTween>(object, duration, scale);
}

Handle<RotationTween> RotationTween::Begin(SceneObject& object, float duration, Quat rotation) {
    const Vec3 start = object.transform().localEulerAngles();
    Vec3 end = ToEuler(rotation);
    // Rewrites the end as the start plus the shorter difference, since the blend is plain
    // arithmetic: from 350 to 10 degrees becomes 350 to 370, not a long way back.
    for (int i = 0; i < Vec3::length(); ++i) end[i] = start[i] + DeltaAngle(start[i], end[i]);
    return BeginOn<RotationTween>(object, duration, end);
}

}  // namespace vuror::platform

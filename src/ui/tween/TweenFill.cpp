/*
 * Writes the interpolated fill to a sprite, reads it back and turns it into seconds for a label;
 * either one may be missing.
 */
#include "ui/tween/TweenFill.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace vuror {
namespace {

/// Whole seconds from 1 up, tenths below, and nothing for none. Halves round away from zero.
std::string SecondsText(float seconds) {
    // 12.4 shows as 12 and 0.44 as 0.4; 0.96 rounds to ten tenths and shows as 1.0, and 0.04 shows
    // as nothing.
    if (seconds >= 1) return std::to_string(ToInt(std::round(seconds)));
    const int tenths = ToInt(std::round(seconds * 10));
    return tenths <= 0 ? "" : fmt::format("{}.{}", tenths / 10, tenths % 10);
}

}  // namespace

Handle<TweenFill> TweenFill::Begin(SceneObject& object, float duration, float fill) {
    // A pause left from an earlier run would make OnUpdate() return before it writes anything.
    object.GetOrAddComponent<TweenFill>()->Resume();
    return BeginOn<TweenFill>(object, duration, fill);
}

Handle<Sprite> TweenFill::sprite() {
    if (!m_Sprite) m_Sprite = object().GetComponentInChildren<Sprite>();
    return m_Sprite;
}

Handle<Label> TweenFill::label() {
    if (!m_Label) m_Label = object().GetComponentInChildren<Label>();
    return m_Label;
}

float TweenFill::value() {
    return sprite() ? m_Sprite->fillAmount() : 0;
}

void TweenFill::SetValue(float fill) {
    if (sprite()) m_Sprite->SetFillAmount(fill);
}

std::string TweenFill::value2() {
    return label() ? m_Label->text() : "";
}

void TweenFill::SetValue2(std::string text) {
    if (label()) m_Label->SetText(std::move(text));
}

void TweenFill::OnUpdate(float factor, bool /*isFinished*/) {
    if (isPause) return;
    SetValue(Lerp(from, to, factor));
    // Half a fill with a duration of 8 shows 4. Without a sprite value() is 0, so the text is
    // cleared.
    SetValue2(SecondsText(value() * duration));
}

}  // namespace vuror

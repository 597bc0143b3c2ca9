/*
 * Keeps a value from 0 to 1 and draws it as a filled or squeezed foreground and a thumb along a
 * track. `SetValue` is the one way to change it, and pointer input reaches it through
 * `PointerFraction`. `Show` also runs every late frame, so directly written fields and moved
 * widgets are picked up.
 */
#include "platform/ui/controls/ProgressBar.h"

#include "platform/ui/PictureWidget.h"
#include "platform/ui/UiObjects.h"
#include "platform/ui/events/InputCamera.h"

namespace vuror::platform {
namespace {

/// However long the content, the handle stays large enough to hold.
constexpr float kSmallestHandle = 0.06f;

}  // namespace

void ProgressBar::SetValue(float value) {
    // Written so that NaN, for which the comparison is false, becomes 0.
    value = value > 0 ? Clamp01(value) : 0;
    if (steps > 1) {
        // Five steps make four intervals: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
        const auto intervals = static_cast<float>(steps - 1);
        value = std::round(value * intervals) / intervals;
    }
    if (value == value_) return;
    // Stored before the callbacks run, so they read the new value.
    value_ = value;
    if (isActiveAndEnabled()) Show();
    onChange.Run();
}

float ProgressBar::alpha() const {
    const Handle<Widget> own = object().GetComponent<Widget>();
    if (own) return own->alpha();
    return foreground ? foreground->alpha() : 1;
}

void ProgressBar::SetAlpha(float alpha) {
    const Handle<Widget> own = object().GetComponent<Widget>();
    if (own) own->SetAlpha(alpha);
    // A foreground below the bar's own widget already takes on its alpha; setting it there too
    // would apply it twice.
    const bool inheritsAlpha = own && foreground && foreground->transform().IsUnder(transform());
    if (foreground && !inheritsAlpha) foreground->SetAlpha(alpha);
}

Handle<Widget> ProgressBar::track() const {
    return foreground ? foreground : object().GetComponent<Widget>();
}

Axis ProgressBar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? kAxisX : kAxisY;
}

bool ProgressBar::runsBackwards() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void ProgressBar::Show() {
    const Handle<PictureWidget> picture = foreground.As<PictureWidget>();
    if (picture && picture->fill() != PictureWidget::Fill::None) {
        picture->SetFillAmount(value_);
    } else {
        ShowSpan(0, value_);
    }
    PlaceThumb(value_);
}

void ProgressBar::ShowSpan(float from, float to) {
    if (!foreground) return;
    // The span is mirrored, not just moved: 0 to 0.3 run backwards starts at 0.7 and keeps its
    // length.
    const float start = runsBackwards() ? 1 - to : from;
    foreground->SetDrawnPart(axis() == kAxisX ? Rect{start, 0, to - from, 1} : Rect{0, start, 1, to - from});
}

void ProgressBar::PlaceThumb(float fraction) {
    const Handle<Widget> along = track();
    if (!thumb || !along || !thumb->parent()) return;
    const Bounds span = along->BoundsIn(*thumb->parent());
    Vec3 position = thumb->localPosition();
    position[axis()] = Lerp(span.min[axis()], span.max[axis()], runsBackwards() ? 1 - fraction : fraction);
    if (position != thumb->localPosition()) thumb->SetLocalPosition(position);
}

float ProgressBar::PointerFraction() const {
    const Handle<Widget> along = track();
    if (!along) return value_;
    const Bounds span = along->BoundsIn(along->transform());
    const float offset = InputCamera::EventPositionIn(along->transform())[axis()] - span.min[axis()];
    // The minimum of 1 avoids dividing by zero on a track without length.
    const float fraction = offset / std::max(span.size()[axis()], 1.0f);
    return runsBackwards() ? 1 - fraction : fraction;
}

void Slider::OnCreation() {
    UiObjects::MakeTouchable(object());
}

void Slider::OnPress(bool isPressed) {
    if (isPressed) SetValue(PointerFraction());
}

void ScrollBar::SetBarSize(float size) {
    barSize_ = size > 0 ? Clamp01(size) : 0;
    if (isActiveAndEnabled()) Show();
}

void ScrollBar::OnCreation() {
    UiObjects::MakeTouchable(object());
}

float ScrollBar::handleSize() const {
    return std::max(barSize_, kSmallestHandle);
}

void ScrollBar::Show() {
    // The handle travels only the part of the track it does not cover. Value 0.5 with a handle of
    // 0.2 spans 0.4 to 0.6.
    const float start = value() * (1 - handleSize());
    ShowSpan(start, start + handleSize());
    PlaceThumb(start + handleSize() / 2);
}

void ScrollBar::OnPress(bool isPressed) {
    if (!isPressed) return;
    // A press on the handle holds it at that point and leaves the value alone. Elsewhere the
    // handle is centred on the pointer: with a handle of 0.2, a press at 0.7 gives (0.7 - 0.1) /
    // 0.8 = 0.75.
    grip_ = PointerFraction() - value() * (1 - handleSize());
    if (grip_ >= 0 && grip_ <= handleSize()) return;
    grip_ = handleSize() / 2;
    OnDrag({});
}

void ScrollBar::OnDrag(Vec2 /*delta*/) {
    // A handle as long as the track has nowhere to go, and the divisor would be 0.
    if (handleSize() < 1) SetValue((PointerFraction() - grip_) / (1 - handleSize()));
}

}  // namespace vuror::platform

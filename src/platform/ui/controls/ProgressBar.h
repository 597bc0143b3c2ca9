#pragma once
// Shows a value from 0 to 1 on a widget, and its two kinds that take input: the slider and the scroll bar. These are
// touched through the widget on their own object.

#include "platform/ui/CallbackList.h"
#include "platform/ui/Element.h"
#include "platform/ui/events/PointerHandler.h"

namespace vuror::platform {

class Widget;

class ProgressBar : public Behaviour {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Its whole rectangle is the track. A picture with a fill is filled; any other is squeezed.
    Handle<Widget> foreground;
    /// Moved along the track to the value.
    Handle<Transform> thumb;
    Direction direction = Direction::LeftToRight;
    /// With two or more, the value snaps to that many evenly spaced stops.
    int steps = 0;
    CallbackList onChange;

    float value() const { return value_; }
    void SetValue(float value);
    /// That of its own widget and its foreground.
    float alpha() const;
    void SetAlpha(float alpha);

protected:
    void OnEnabled() override { Show(); }

    virtual void Show();
    /// Draws the foreground between two fractions of the track.
    void ShowSpan(float from, float to);
    void PlaceThumb(float fraction);
    /// Where the pointer of the current event is along the track; it may be outside 0..1.
    float PointerFraction() const;

private:
    void OnLateFrame() override { Show(); }
    Handle<Widget> track() const;
    Axis axis() const;
    bool runsBackwards() const;

    float value_ = 0;
};

class Slider : public ProgressBar, public PointerHandler {
protected:
    void OnCreation() override;

private:
    bool ClaimsDrag() const override { return true; }
    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 /*delta*/) override { SetValue(PointerFraction()); }
};

class ScrollBar : public ProgressBar, public PointerHandler {
public:
    /// The fraction of the track that the handle covers.
    float barSize() const { return barSize_; }
    void SetBarSize(float size);

protected:
    void OnCreation() override;

private:
    void Show() override;
    bool ClaimsDrag() const override { return true; }
    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 delta) override;
    float handleSize() const;

    float barSize_ = 0.2f;
    /// From the handle's start to the point where it is held.
    float grip_ = 0;
};

}  // namespace vuror::platform

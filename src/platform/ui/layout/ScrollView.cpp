/*
 * Keeps a window on the content by moving the object and the panel's clip offset in opposite
 * directions. The input camera calls Grab, then Drag, then Release; OnLateFrame measures the speed
 * of the drag and afterwards lets Spring or Glide carry the content on. Nearly all movement ends
 * in MoveBy, which also updates the bars, while a bar moved by the user comes back through
 * OnBarMoved and ScrollTo. Overshoot is the shared measure of how far the content is out of place.
 * Moving can run foreign code that destroys this component, hence the isExpired checks after it.
 */
#include "platform/ui/layout/ScrollView.h"

#include <cmath>

#include "platform/base/Time.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Panel.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/events/InputCamera.h"

namespace vuror::platform {
namespace {

// Rates are per second: the remaining speed or distance shrinks by e each 1 / rate seconds.
constexpr float kGlideRate = 4;
constexpr float kBrakeRate = 30;
constexpr float kSpringRate = 14;
// How fast the measured speed follows the pointer during a drag. A frame of 1/60 second takes it
// about a third of the way, which evens out jerky input.
constexpr float kVelocityRate = 25;
// A glide ends below this speed, which at kGlideRate gives up less than 15 / 4 = 3.75 units of
// travel.
constexpr float kRestingSpeed = 15;
constexpr float kRestingDistance = 0.5f;
constexpr float kRubberBandFactor = 0.4f;
constexpr float kUnitsPerNotch = 80;
/// Less than this is rounding noise.
constexpr float kNegligible = 0.01f;
constexpr std::array<Axis, 2> kAxes{kAxisX, kAxisY};

/// The share of a remainder that goes in that time.
float Eased(float rate, float seconds) {
    // Exponential, so that the result does not depend on the frame rate: two steps of half the
    // time leave the same remainder as one whole step. A rate of 14 over 0.1 seconds gives 1 -
    // e^-1.4, about 0.75.
    return 1 - std::exp(-rate * seconds);
}

float Denoised(float length) {
    return std::abs(length) < kNegligible ? 0 : length;
}

}  // namespace

Handle<Panel> ScrollView::panel() const {
    // The search is repeated while the handle is empty, so a panel that is added later is still
    // found.
    if (!panel_) panel_ = object().GetComponent<Panel>();
    return panel_;
}

const Bounds& ScrollView::contentBounds() const {
    // An invalidated boundsFrame_ holds no value and so differs from every frame number, which
    // forces a new measurement.
    if (boundsFrame_ != Time::frame()) {
        const std::optional<Bounds> widgets = WidgetBounds(transform(), transform());
        // An empty view counts as just full, so that it rests where it was laid out.
        const Vec3 unscrolled{panel() ? panel()->clipOffset() : Vec2{}, 0};
        bounds_ = widgets ? *widgets : Bounds{viewBounds().min - unscrolled, viewBounds().max - unscrolled};
        boundsFrame_ = Time::frame();
    }
    return bounds_;
}

Bounds ScrollView::viewBounds() const {
    if (!panel()) return {};
    // Softness is taken off at both ends: a view 200 wide with a softness of 10 leaves 180.
    return Bounds::Around({panel()->viewCenter(), 0}, {panel()->viewSize() - panel()->softness() * 2.0f, 0});
}

Vec2 ScrollView::axisFactors() const {
    if (movement == Movement::Custom) return customMovement;
    return {movement == Movement::Vertical ? 0 : 1, movement == Movement::Horizontal ? 0 : 1};
}

bool ScrollView::CanMove(Axis axis) const {
    return axisFactors()[axis] != 0;
}

bool ScrollView::ShouldMove(Axis axis) const {
    return contentBounds().size()[axis] > viewBounds().size()[axis] + kNegligible;
}

bool ScrollView::isMoving() const {
    return isDragging_ || springRemaining_ || velocity_ != Vec2{0, 0};
}

Vec2 ScrollView::remainingGlide() const {
    return velocity_ / kGlideRate;
}

Vec2 ScrollView::Overshoot() const {
    if (!restrictWithinPanel && !isReturning_) return {};
    const Vec3 low = viewBounds().min - contentBounds().min;
    const Vec3 high = viewBounds().max - contentBounds().max;
    // The start of the content, its left and top, is tested first: short content rests there.
    const float x = low.x < 0 || !ShouldMove(kAxisX) ? low.x : std::max(high.x, 0.0f);
    // The y axis points up, so the start is the high side. A view from -100 to 0 over content from
    // -250 to -20 gives high.y = 20: the content must rise by 20.
    const float y = high.y > 0 || !ShouldMove(kAxisY) ? high.y : std::min(low.y, 0.0f);
    return {CanMove(kAxisX) ? Denoised(x) : 0, CanMove(kAxisY) ? Denoised(y) : 0};
}

void ScrollView::Shift(Vec2 delta) {
    // Set even for a move of zero, because a caller that asked for a position must not be
    // overruled by the first ResetToStart in OnLateFrame.
    wasPlaced_ = true;
    if (!panel() || delta == Vec2{0, 0}) return;
    transform().SetLocalPosition(transform().localPosition() + Vec3{delta, 0});
    // The opposite shift keeps the window still on screen while the content slides under it. The
    // content bounds are in the object's own space, so a move does not make them stale.
    panel()->SetClipOffset(panel()->clipOffset() - delta);
}

void ScrollView::MoveBy(Vec2 delta) {
    Shift(delta);
    if (!isExpired()) UpdateScrollbars(false);
}

void ScrollView::SpringBy(Vec2 delta) {
    wasPlaced_ = true;
    StopSpring();
    springRemaining_ = delta;
}

void ScrollView::StopSpring() {
    velocity_ = {};
    springRemaining_.reset();
    isSettling_ = false;
    isReturning_ = false;
}

void ScrollView::ScrollTo(Vec2 fraction) {
    StopSpring();
    InvalidateBounds();
    const Bounds content = contentBounds();
    const Bounds view = viewBounds();
    // The hidden length, zero for content shorter than the view, which then stays at its start for
    // any fraction. With content of 300 and a view of 100, a fraction of 0.25 moves the content 50
    // past its start.
    const Vec2 range = glm::max(Vec2(content.size() - view.size()), Vec2{0, 0});
    const float x = view.min.x - content.min.x - range.x * Clamp01(fraction.x);
    const float y = view.max.y - content.max.y + range.y * Clamp01(fraction.y);
    MoveBy({CanMove(kAxisX) ? x : 0, CanMove(kAxisY) ? y : 0});
}

void ScrollView::MoveIntoBounds() {
    InvalidateBounds();
    // Before the first placement there is nothing to correct, since OnLateFrame will go to the
    // start, and during a grab the content must stay with the pointer.
    if (wasPlaced_ && !isGrabbed_) MoveBy(Overshoot());
}

void ScrollView::Grab() {
    StopSpring();
    isGrabbed_ = true;
}

void ScrollView::Drag(Vec2 pixels) {
    if (!isGrabbed_) return;
    isDragging_ = true;
    Vec2 delta = InputCamera::EventDeltaIn(transform(), pixels) * axisFactors();
    const Vec2 overshoot = rubberBand ? Overshoot() : Vec2{};
    for (const Axis axis : kAxes) {
        // Opposite signs mean that the drag leads further out. With an overshoot of -30, a drag of
        // 10 moves the content by 4, while a drag of -10 counts in full.
        if (overshoot[axis] * delta[axis] < 0) delta[axis] *= kRubberBandFactor;
    }
    draggedInFrame_ += delta;
    MoveBy(delta);
    // Without the spring the content may not leave its bounds even for a moment, so the excess is
    // taken back at once.
    if (dragEffect != DragEffect::MomentumAndSpring && !isExpired()) MoveBy(Overshoot());
}

void ScrollView::Release() {
    // Only a release that follows a Grab counts, so a second one does not raise the event again.
    if (!std::exchange(isGrabbed_, false)) return;
    isDragging_ = false;
    isSettling_ = true;
    draggedInFrame_ = {};
    if (dragEffect == DragEffect::None) velocity_ = {};
    // Raised last, when the state is complete, so that a handler may start a spring or read
    // remainingGlide.
    released();
}

void ScrollView::TurnWheel(float notches) {
    if (isGrabbed_) return;
    const Vec2 way = CanMove(kAxisY) ? Vec2{0, -1} : Vec2{1, 0};
    springRemaining_.reset();
    // A glide covers its speed divided by kGlideRate, so one notch adds 80 * 4 = 320 units per
    // second and travels about 80 units. Further notches add up.
    velocity_ += way * (notches * kUnitsPerNotch * kGlideRate);
    isSettling_ = true;
    released();
}

void ScrollView::OnEnabled() {
    FitCollider();
}

void ScrollView::OnDisabled() {
    isGrabbed_ = false;
    isDragging_ = false;
    velocity_ = {};
}

void ScrollView::OnFirstFrame() {
    ConnectBars({this, &ScrollView::OnBarMoved});
}

// Real time, so that lists still scroll while the game is paused.
void ScrollView::OnLateFrame() {
    if (!panel()) return;
    const Vec2 clipSize = panel()->clipSize();
    // The first frame has no earlier size and is compared with itself, so it never counts as a
    // resize.
    const bool wasResized = std::exchange(lastClipSize_, clipSize).value_or(clipSize) != clipSize;
    if (!wasPlaced_) {
        ResetToStart();
    } else if (wasResized) {
        MoveIntoBounds();
    }
    if (isExpired()) return;

    const float seconds = std::min(Time::realDelta(), Time::kLongestFrame);
    if (isGrabbed_) {
        const Vec2 dragged = std::exchange(draggedInFrame_, {});
        // A pointer held still feeds in zeros, so the speed fades and a late release does not
        // fling the content. A frame of zero length is skipped because of the division.
        if (seconds > 0) velocity_ = Lerp(velocity_, dragged / seconds, Eased(kVelocityRate, seconds));
    } else if (springRemaining_) {
        Spring(seconds);
    } else if (isSettling_) {
        Glide(seconds);
    }
    if (isExpired()) return;
    FollowContent();
    FitCollider();
}

void ScrollView::Glide(float seconds) {
    const bool springs = dragEffect == DragEffect::MomentumAndSpring;
    const Vec2 overshoot = Overshoot();
    isReturning_ = overshoot != Vec2{0, 0};
    const float rate = isReturning_ ? kBrakeRate : kGlideRate;
    // The speed lost in this frame divided by the rate is exactly the distance covered while
    // slowing down, so the path does not depend on the frame rate.
    const Vec2 lost = velocity_ * Eased(rate, seconds);
    velocity_ -= lost;
    if (Length(velocity_) < kRestingSpeed) velocity_ = {};

    const bool isNear = Length(overshoot) < kRestingDistance;
    // A frame that still lost speed is followed by one more, which checks the bounds again after
    // this move. The state is written before MoveBy so that code run by the move can still change
    // it.
    isSettling_ = velocity_ != Vec2{0, 0} || isReturning_ || lost != Vec2{0, 0};
    MoveBy(lost / rate + overshoot * (isNear ? 1 : Eased(kSpringRate, seconds)));
    if (springs || isExpired() || Overshoot() == Vec2{0, 0}) return;
    velocity_ = {};
    MoveBy(Overshoot());
}

void ScrollView::Spring(float seconds) {
    // Emptied first and refilled before the move, so that a StopSpring or SpringBy called during
    // MoveBy is not overwritten.
    const Vec2 remaining = *std::exchange(springRemaining_, std::nullopt);
    if (Length(remaining) < kRestingDistance) return MoveBy(remaining);
    const Vec2 step = remaining * Eased(kSpringRate, seconds);
    springRemaining_ = remaining - step;
    MoveBy(step);
}

/// Keeps the bars right when the content or the view changes size without a move.
void ScrollView::FollowContent() {
    if (!horizontalBar && !verticalBar) return;
    const Vec4 sizes{Vec2(contentBounds().size()), Vec2(viewBounds().size())};
    // The sizes of both are compared as one vector, so a change in either updates the bars, and
    // frames without a change stop here.
    if (glm::length(sizes - followedSizes_) < kNegligible) return;
    followedSizes_ = sizes;
    UpdateScrollbars(false);
}

// The collider covers the whole clip region, soft edges included, so that input also lands in the
// gaps between children. Its centre must be fitted again after a scroll, because the object has
// moved and the window has not.
void ScrollView::FitCollider() {
    if (!panel() || !panel()->clips()) return;
    if (!collider_) collider_ = object().GetOrAddComponent<BoxCollider>();
    const Vec3 center{panel()->viewCenter(), 0};
    const Vec3 size{panel()->viewSize(), 1};
    if (collider_->center() != center) collider_->SetCenter(center);
    if (collider_->size() != size) collider_->SetSize(size);
}

void ScrollView::ConnectBars(const Callback& onMoved) {
    for (const Axis axis : kAxes) {
        const Handle<ScrollBar> bar = axis == kAxisX ? horizontalBar : verticalBar;
        if (!bar) continue;
        bar->onChange.Add(onMoved);
        bar->SetAlpha(barVisibility == BarVisibility::Always || ShouldMove(axis) ? 1 : 0);
    }
}

Vec2 ScrollView::barValues() const {
    return {horizontalBar ? horizontalBar->value() : 0, verticalBar ? verticalBar->value() : 0};
}

void ScrollView::OnBarMoved() {
    // Already set when UpdateBar is the one changing the value; scrolling then would answer the
    // view's own update. Set here, it makes UpdateBar leave the value alone during ScrollTo.
    if (std::exchange(ignoresCallbacks_, true)) return;
    RunGuarded("scrolling", this, [this] { ScrollTo(barValues()); });
    ignoresCallbacks_ = false;
}

void ScrollView::UpdateScrollbars(bool recalculateBounds) {
    if (recalculateBounds) InvalidateBounds();
    for (const Axis axis : kAxes) {
        const Handle<ScrollBar> bar = axis == kAxisX ? horizontalBar : verticalBar;
        if (!bar) continue;
        const Bounds content = contentBounds();
        const Bounds view = viewBounds();
        // Bars run from the top, but y grows upwards, so for the vertical bar the two hidden
        // lengths swap roles.
        UpdateBar(*bar, view.min[axis] - content.min[axis], content.max[axis] - view.max[axis], content.size()[axis],
                  view.size()[axis], axis == kAxisY);
    }
}

void ScrollView::UpdateBar(ScrollBar& bar, float before, float after, float contentSize, float viewSize,
                           bool inverted) {
    const bool overflows = contentSize > viewSize + kNegligible;
    if (barVisibility == BarVisibility::WhenNeeded) bar.SetAlpha(overflows ? 1 : 0);
    bar.SetBarSize(overflows ? viewSize / contentSize : 1);
    // The bar itself has asked for this position; rounding must not take it off its own value.
    if (std::exchange(ignoresCallbacks_, true)) return;

    const float passed = std::max(Denoised(inverted ? after : before), 0.0f);
    const float ahead = std::max(Denoised(inverted ? before : after), 0.0f);
    // With content of 300 in a view of 100 and 50 already passed, 150 lie ahead: the value is 50 /
    // 200 = 0.25 and the bar size a third. The test for passed > 0 also avoids dividing zero by
    // zero.
    bar.SetValue(overflows && passed > 0 ? passed / (passed + ahead) : 0);
    ignoresCallbacks_ = false;
}

}  // namespace vuror::platform

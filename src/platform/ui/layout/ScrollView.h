#pragma once
// Scrolls the content of the clipping panel on its object: the object moves one way and the clip region the other. It
// follows drags and the wheel anywhere in the view, whether or not they land on a child.

#include <optional>

#include "platform/base/Event.h"
#include "platform/ui/Element.h"

namespace vuror::platform {

class BoxCollider;
class Panel;
class ScrollBar;

class ScrollView : public Behaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };
    enum class BarVisibility { Always, WhenNeeded };

    Movement movement = Movement::Vertical;
    /// For `Custom`: the factor by which each axis follows the pointer.
    Vec2 customMovement{1, 0};
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    /// Whether the content is brought back when it has left the view.
    bool restrictWithinPanel = true;
    /// Whether a drag beyond the end meets resistance.
    bool rubberBand = true;
    Handle<ScrollBar> horizontalBar;
    Handle<ScrollBar> verticalBar;
    BarVisibility barVisibility = BarVisibility::WhenNeeded;
    /// A drag or a turn of the wheel is over; the content may still be gliding.
    Event<> released;

    /// Null when its object has none.
    Handle<Panel> panel() const;
    /// Of its widgets, in its own space. Measured at most once a frame unless invalidated.
    const Bounds& contentBounds() const;
    void InvalidateBounds() { boundsFrame_.reset(); }

    bool CanMove(Axis axis) const;
    /// Whether the content is larger than the view.
    bool ShouldMove(Axis axis) const;
    bool isDragging() const { return isDragging_; }
    bool isMoving() const;
    /// How much further the momentum would carry the content.
    Vec2 remainingGlide() const;

    /// Moves the content by that many units.
    void MoveBy(Vec2 delta);
    /// The same smoothly, in place of any momentum.
    void SpringBy(Vec2 delta);
    /// Ends the spring and the momentum.
    void StopSpring();
    /// Shows the top left of the content, on the axes that can move.
    void ResetToStart() { ScrollTo({0, 0}); }
    /// From (0, 0), the top left, to (1, 1), the bottom right.
    void ScrollTo(Vec2 fraction);
    /// Brings content that has left the view back at once.
    void MoveIntoBounds();

    virtual void UpdateScrollbars(bool recalculateBounds);

    // For the input camera.
    void Grab();
    void Drag(Vec2 pixels);
    void Release();
    void TurnWheel(float notches);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Connects the bars.
    void OnFirstFrame() override;

    /// Makes the bars call `onMoved` and gives them their first alpha.
    void ConnectBars(const Callback& onMoved);
    /// `before` and `after` are the lengths of content hidden on the low and on the high side of the axis.
    void UpdateBar(ScrollBar& bar, float before, float after, float contentSize, float viewSize, bool inverted);
    /// The values of the bars, 0 for a missing one.
    Vec2 barValues() const;

    /// Set while the view and its bars update each other.
    bool ignoresCallbacks_ = false;

private:
    void OnLateFrame() override;

    void OnBarMoved();
    void Shift(Vec2 delta);
    void Glide(float seconds);
    void Spring(float seconds);
    void FollowContent();
    void FitCollider();
    Vec2 axisFactors() const;
    /// The clip region less its soft edges.
    Bounds viewBounds() const;
    /// The move that would bring the content back into the view; zero when it is not restricted.
    Vec2 Overshoot() const;

    mutable Handle<Panel> panel_;
    mutable Bounds bounds_;
    mutable std::optional<int> boundsFrame_;
    Handle<BoxCollider> collider_;
    /// The sizes of the content and the view that the bars were last made to follow.
    Vec4 followedSizes_;
    std::optional<Vec2> lastClipSize_;

    bool wasPlaced_ = false;
    bool isGrabbed_ = false;
    bool isDragging_ = false;
    /// From a release until it has come to rest inside its bounds.
    bool isSettling_ = false;
    /// Content on its way back goes all the way, even if a recycling list lifts the restriction meanwhile.
    bool isReturning_ = false;
    Vec2 draggedInFrame_;
    Vec2 velocity_;
    std::optional<Vec2> springRemaining_;
};

}  // namespace vuror::platform

#pragma once
// What widgets and panels share: a rectangle in their object's plane, a depth and an alpha.

#include <array>
#include <optional>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {

/// The screen axes, as indices into a vector.
enum Axis : int { kAxisX = 0, kAxisY = 1 };

class Element : public Behaviour {
public:
    /// Higher is in front. Widgets are ordered within their panel, and panels among each other.
    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    /// It also fades everything below its object.
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    virtual Rect localRect() const = 0;
    virtual void SetSize(Vec2 size) = 0;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    /// The box round its rectangle in another transform's space.
    Bounds BoundsIn(const Transform& space) const;

private:
    int depth_ = 0;
    float alpha_ = 1;
};

/// The box round the enabled widgets at and below `tree`, in the space of `space`. A clipping panel below `tree` counts
/// as its view. Nothing when there are none.
std::optional<Bounds> WidgetBounds(const Transform& tree, const Transform& space);

}  // namespace vuror::platform

#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace vuror::platform {

/// Draws a ribbon through its points, turned towards the camera. Width, colour and the texture's x run from the first
/// point to the last.
class LineRenderer final : public Renderer {
public:
    const std::vector<Vec3>& points() const { return points_; }
    void SetPoints(std::vector<Vec3> points) { points_ = std::move(points); }
    int pointCount() const { return static_cast<int>(points_.size()); }
    /// The points that remain keep their values; new ones are zero.
    void SetPointCount(int count);
    /// An index out of range is ignored.
    void SetPoint(int index, Vec3 point);
    void SetWidths(float start, float end);
    void SetColors(Color start, Color end);

    Bounds bounds() const override;

    float startWidth = 1;
    float endWidth = 1;
    Color startColor = kWhite;
    Color endColor = kWhite;
    /// Otherwise the points are in the object's space.
    bool inWorldSpace = true;

private:
    void Submit(const Camera& camera, std::vector<DrawCall>& calls) override;
    AssetRef<Material> defaultMaterial() const override;
    Vec3 WorldPoint(size_t index) const;

    std::vector<Vec3> points_ = std::vector<Vec3>(2);
    GeometryBuffer ribbon_;
};

}  // namespace vuror::platform

/*
 * Rebuilds a camera-facing ribbon from the points whenever a camera asks for it. Submit turns each
 * point into a pair of vertices in world space and joins neighbouring pairs with two triangles.
 * The geometry buffer is reused between calls, so a draw call has to be used before the next
 * Submit overwrites it.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace vuror::platform {
namespace {

constexpr int kMaxPoints = 1 << 16;

}  // namespace

void LineRenderer::SetPointCount(int count) {
    points_.resize(Clamp(count, 0, kMaxPoints));
}

void LineRenderer::SetPoint(int index, Vec3 point) {
    if (index >= 0 && index < pointCount()) points_[index] = point;
}

void LineRenderer::SetWidths(float start, float end) {
    startWidth = start;
    endWidth = end;
}

void LineRenderer::SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
}

Bounds LineRenderer::bounds() const {
    if (points_.empty()) return {};
    Bounds box{WorldPoint(0), WorldPoint(0)};
    for (size_t i = 1; i < points_.size(); ++i) box.Include(WorldPoint(i));
    // Half the width lies on either side of the line, so widths 1 and 3 grow the box by 3 in total
    // along each axis. The absolute values cover negative widths.
    return Bounds::Around(box.center(), box.size() + std::max(std::abs(startWidth), std::abs(endWidth)));
}

void LineRenderer::Submit(const Camera& camera, std::vector<DrawCall>& calls) {
    // A single point has no direction, and it would also make last 0 and the division below
    // invalid.
    if (points_.size() < 2) return;
    const size_t last = points_.size() - 1;
    Geometry& ribbon = ribbon_.Edit();
    ribbon.Clear();
    for (size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 point = WorldPoint(i);
        // Adds the directions of the two segments that meet here, so the ribbon's edge halves the
        // corner. At an end the missing neighbour is the point itself, which leaves one real
        // segment.
        const Vec3 heading =
            Normalized(WorldPoint(std::min(i + 1, last)) - point) + Normalized(point - WorldPoint(i == 0 ? 0 : i - 1));
        // An orthographic camera looks the same way everywhere, while a perspective one sees each
        // point along its own ray.
        const Vec3 sight = camera.orthographic ? camera.transform().forward() : point - camera.transform().position();
        const Vec3 side = Normalized(glm::cross(sight, heading)) * Lerp(startWidth, endWidth, along) * 0.5f;
        const PackedColor color = Lerp(startColor, endColor, along);
        ribbon.vertices.push_back({point - side, {along, 0}, color, -sight});
        ribbon.vertices.push_back({point + side, {along, 1}, color, -sight});

        // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 2, 3, 5 and 2, 5, 4;
        // the last point starts none.
        const auto low = static_cast<uint32_t>(2 * i);
        if (i < last) ribbon.indices.insert(ribbon.indices.end(), {low, low + 1, low + 3, low, low + 3, low + 2});
    }
    // No matrix is given because the vertices are already in world space.
    calls.push_back({.geometry = &ribbon_, .material = DrawnMaterial()});
}

AssetRef<Material> LineRenderer::defaultMaterial() const {
    return Material::Stock(ShaderNames::kUnlitTransparent);
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return inWorldSpace ? points_[index] : transform().PointToWorld(points_[index]);
}

}  // namespace vuror::platform

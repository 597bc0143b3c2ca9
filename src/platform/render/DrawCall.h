#pragma once

#include <optional>
#include <span>

#include "platform/base/Math.h"
#include "platform/render/Geometry.h"

namespace vuror::platform {

class Material;
class Texture;

/// A rectangle outside which a draw fades to nothing.
struct ClipRegion {
    /// How many may apply to one draw. Any more are ignored, so put the innermost first.
    static constexpr size_t kMaxNested = 3;

    /// `rect` and `softness`, the width of the fade inside each edge, are in the space that `worldToLocal` leads to.
    ClipRegion(const Mat4& worldToLocal, const Rect& rect, Vec2 softness);

    /// Takes the rectangle to -1…1.
    Mat4 worldToRegion;
    Vec2 sharpness;
};

/// The rows of a bone's matrix, from mesh space to the world.
using BoneMatrix = glm::mat3x4;

/// Triangles that a renderer wants drawn with one material. It lives for one camera's turn, and what it points to must
/// last as long.
struct DrawCall {
    const GeometryBuffer* geometry = nullptr;
    /// With none, all the indices.
    std::optional<IndexRange> range;
    const Material* material = nullptr;
    /// From the geometry's space to the world.
    Mat4 matrix{1};
    /// In place of the material's.
    std::optional<int> queue;
    /// In place of the material's "_MainTex", so that one material serves many textures.
    const Texture* mainTexture = nullptr;
    /// Multiplies the vertex colours.
    Color tint{1, 1, 1, 1};
    std::span<const ClipRegion> clips;

    std::span<const BoneMatrix> bones;
    const Texture* lightmap = nullptr;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};
    /// Set for a piece of a static batch: like pieces are gathered into one draw.
    bool mergeable = false;
    /// Filled in on the way to the device: all the ranges that it draws.
    std::span<const IndexRange> mergedRanges;
};

}  // namespace vuror::platform

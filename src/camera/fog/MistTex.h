#pragma once
// The sight sources of the fog, in the texel coordinates of a mist texture, and the clearing that they give a texel.

#include <span>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace vuror::platform {
class Camera;
class Texture;
}  // namespace vuror::platform

namespace vuror {

/// A unit's sight in the world. The sight is in mist texels.
struct Entityight {
    Vec3 worldPos = kZero;
    float sight = 0;
};

/// Texel (i, j) has its centre at (i, j), from the bottom left as the screen.
struct MistTex {
    /// The width of the ring beyond `sight` over which the clearing falls from 1 to 0.
    static constexpr float fade = 5;
    static constexpr float maxDist = 1000;

    float scrX = 0;
    float scrY = 0;
    /// Cleared completely within this many texels.
    float sight = 0;

    /// The clearing, 0 to 1, of the texel. The nearest source within its reach decides, even with a smaller sight.
    static float GetNear(int texIndexX, int texIndexY, std::span<const MistTex> points);
    static float GetMistAmt(int texIndexX, int texIndexY, std::span<const MistTex> points) {
        return GetNear(texIndexX, texIndexY, points);
    }
    /// As seen by the camera, on the fog overlay's grid; the battle camera's view without one.
    static MistTex ConvertEntityight(const Entityight& u, Handle<Camera> cam = nullptr);
    /// A source at the screen point, on a texture of that size.
    static MistTex AtScreenPoint(Vec2 point, float sight, int width, int height);
};

/// Writes `white` × the clearing into every texel, or × (1 − clearing) when `fogIsOpaque`.
void WriteMist(Texture& texture, std::span<const MistTex> sources, bool fogIsOpaque);

}  // namespace vuror

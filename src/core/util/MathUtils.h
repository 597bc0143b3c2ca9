// Small geometry and chance helpers of the battle code. They draw from the game's random stream.
#pragma once

#include "platform/base/Math.h"

namespace vuror::platform {
class Camera;
}

namespace vuror {

class MathUtils {
public:
    /// On the horizontal circle, at a multiple of ten degrees.
    static Vec3 RadomCirclePoint(Vec3 center, float radius);
    static Vec3 RadomInsideCirclePoint(Vec3 center, float radius);
    /// Anywhere inside the sphere, despite the name.
    static Vec3 RadomOnSpherePoint(Vec3 center, float radius);
    /// Passes with that chance in a hundred: never at 0, always at 100.
    static bool Rand(float percent);

    static float DistanceIgnoreY(Vec3 a, Vec3 b) { return Distance(Flat(a), Flat(b)); }
    /// At least `margin` pixels inside the screen. A point behind the camera may count.
    static bool InCameraScreen(const Camera& camera, Vec3 position, float margin);
    /// Within a relative tolerance; only 0 equals 0.
    static bool CheckFloatEqual(float a, float b);
};

}  // namespace vuror

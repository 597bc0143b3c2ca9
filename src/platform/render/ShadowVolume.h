#pragma once

#include "platform/base/Math.h"

namespace vuror::platform {

class Camera;

/// The box, seen from a directional light, that a shadow map covers.
struct ShadowVolume {
    /// Fits it round the camera's view up to `distance`, less what lies below `floorHeight`. Its size and place move
    /// in steps, so that shadows keep still while the camera pans.
    ShadowVolume(const Camera& camera, Quat lightRotation, float distance, float floorHeight, int mapSize);

    /// To the map's texture coordinates and depth.
    Mat4 worldToMap() const;

    Mat4 view;
    Mat4 projection;
    float texelSize;
};

}  // namespace vuror::platform

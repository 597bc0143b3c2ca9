#pragma once
// glTF is right-handed, with a model's front towards +z. Mirroring x brings it into our space and keeps that front.

#include "platform/base/Math.h"

namespace vuror::platform::gltf_space {

inline constexpr Vec4 kMirrorPoint{-1, 1, 1, 1};
/// For a rotation as x, y, z, w.
inline constexpr Vec4 kMirrorRotation{1, -1, -1, 1};

inline Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror;
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

}  // namespace vuror::platform::gltf_space

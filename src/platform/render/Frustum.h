#pragma once

#include <array>

#include "platform/base/Math.h"

namespace vuror::platform {

/// The volume that a projection shows, for culling.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// Never false for a box that reaches into it.
    bool MayTouch(const Bounds& box) const {
        const Vec4 center(box.center(), 1);
        const Vec3 half = box.size() * 0.5f;
        for (const Vec4& plane : planes_) {
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace vuror::platform

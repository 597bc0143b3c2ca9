#include "platform/render/ShadowVolume.h"

#include <algorithm>
#include <array>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Camera.h"

namespace vuror::platform {
namespace {

constexpr int kCorners = 8;
constexpr float kSizeStep = 4;
// Shadows fade out in the outer twentieth of the map on every side.
constexpr float kMargin = 1.1f;
// How far towards the light things outside the view still cast shadows into it.
constexpr float kCasterReach = 50;

/// The box, in the space of `view`, round the part of the camera's view that lies above the floor.
Bounds ViewAboveFloor(const Camera& camera, const Mat4& view, float distance, float floorHeight) {
    const float far = std::min(camera.farClip, distance);
    std::array<Vec3, kCorners> corners;
    for (int i = 0; i < kCorners; ++i) {
        corners[i] = camera.ViewportToWorld({i & 1, i >> 1 & 1, i & 4 ? far : camera.nearClip});
    }

    std::optional<Bounds> box;
    const auto include = [&](Vec3 world) {
        const Vec3 point = view * Vec4(world, 1);
        if (!box) box = {point, point};
        box->Include(point);
    };
    for (int i = 0; i < kCorners; ++i) {
        if (corners[i].y < floorHeight) continue;
        include(corners[i]);
        for (const int axis : {1, 2, 4}) {
            const Vec3 next = corners[i ^ axis];
            if (next.y < floorHeight) include(Lerp(corners[i], next, InverseLerp(corners[i].y, next.y, floorHeight)));
        }
    }
    return box.value_or(Bounds{});
}

}  // namespace

ShadowVolume::ShadowVolume(const Camera& camera, Quat lightRotation, float distance, float floorHeight, int mapSize)
    : view(glm::scale(Mat4(1), {1, 1, -1}) * glm::mat4_cast(glm::conjugate(lightRotation))) {
    const Bounds box = ViewAboveFloor(camera, view, distance, floorHeight);
    const Vec3 size = (glm::floor(box.size() * kMargin / kSizeStep) + 1.0f) * kSizeStep;
    const Vec2 texel = Vec2(size) / static_cast<float>(mapSize);
    const Vec2 low = glm::floor((Vec2(box.center()) - Vec2(size) * 0.5f) / texel) * texel;
    const float near = -box.max.z - kCasterReach;
    const float far = near + (kCasterReach + size.z) * kMargin;
    projection = glm::orthoRH_NO(low.x, low.x + size.x, low.y, low.y + size.y, near, far);
    texelSize = std::max(texel.x, texel.y);
}

Mat4 ShadowVolume::worldToMap() const {
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * projection * view;
}

}  // namespace vuror::platform

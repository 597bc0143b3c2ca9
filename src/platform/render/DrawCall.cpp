#include "platform/render/DrawCall.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vuror::platform {
namespace {

// Keeps an empty rectangle and a hard edge from dividing by zero.
constexpr float kLeastLength = 1e-4f;

}  // namespace

ClipRegion::ClipRegion(const Mat4& worldToLocal, const Rect& rect, Vec2 softness) {
    const Vec2 half = glm::max(Vec2(rect.width, rect.height) * 0.5f, kLeastLength);
    const Vec2 center = Vec2(rect.x, rect.y) + half;
    worldToRegion = glm::translate(glm::scale(Mat4(1), Vec3(1.0f / half, 1)), Vec3(-center, 0)) * worldToLocal;
    sharpness = half / glm::max(softness, kLeastLength);
}

}  // namespace vuror::platform

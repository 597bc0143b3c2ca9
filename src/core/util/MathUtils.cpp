#include "core/util/MathUtils.h"

#include <cmath>

#include "platform/base/Random.h"
#include "platform/os/Screen.h"
#include "platform/render/Camera.h"

namespace vuror {

Vec3 MathUtils::RadomCirclePoint(Vec3 center, float radius) {
    constexpr int kStepDegrees = 10;
    const int degrees = Random::Game().Range(0, 360 / kStepDegrees) * kStepDegrees;
    const float angle = static_cast<float>(degrees) * kDegToRad;
    return center + Vec3(radius * std::sin(angle), 0, radius * std::cos(angle));
}

Vec3 MathUtils::RadomInsideCirclePoint(Vec3 center, float radius) {
    const Vec2 offset = Random::Game().InUnitDisc() * radius;
    return center + Vec3(offset.x, 0, offset.y);
}

Vec3 MathUtils::RadomOnSpherePoint(Vec3 center, float radius) {
    return center + Random::Game().InUnitBall() * radius;
}

bool MathUtils::Rand(float percent) {
    // Both ends can be drawn; a chance of 0 or less must not pass on a draw of exactly 100. The draw is taken
    // whatever the chance, so that the game stream moves the same way.
    const float draw = Random::Game().Range(0.0f, 100.0f);
    return percent > 0 && draw >= 100 - percent;
}

bool MathUtils::InCameraScreen(const Camera& camera, Vec3 position, float margin) {
    const Vec3 point = camera.WorldToScreen(position);
    const Vec2 size(Screen::width(), Screen::height());
    return point.x >= margin && point.x <= size.x - margin && point.y >= margin && point.y <= size.y - margin;
}

bool MathUtils::CheckFloatEqual(float a, float b) {
    constexpr float kTolerance = 1e-5f;
    if (a == b) return true;
    if (a == 0 || b == 0) return false;
    return std::abs(a - b) / (std::abs(a) + std::abs(b)) < kTolerance;
}

}  // namespace vuror

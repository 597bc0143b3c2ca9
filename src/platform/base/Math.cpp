/*
 * Supplies scalar, vector and rotation arithmetic with fallbacks for degenerate input. Normalized
 * returns zero for a vector too short to have a direction, and the rotation builders test for that
 * zero to choose another answer. Angles are degrees at the interface and radians only inside.
 * Interpolation clamps its fraction instead of extrapolating.
 */
#include "platform/base/Math.h"

#include <cmath>
#include <limits>

namespace vuror::platform {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kEqualSqrDistance = 1e-10f;
/// Beyond this sine of the pitch, yaw and roll turn about the same axis.
constexpr float kGimbalLockSine = 0.999999f;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest int64_t rounds up to 2^63 as a double, which no longer fits, so equality has to
    // return here as well.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? kUp : kRight));
}

float ToFullTurn(float radians) {
    const float degrees = radians * kRadToDeg;
    // Rounding noise just below zero must not read as 360.
    if (degrees < -1e-4f) return degrees + 360;
    return std::max(0.0f, degrees);
}

}  // namespace

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 extent;
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * size()[axis];
    return Around(matrix * Vec4(center(), 1), extent);
}

int ToInt(double value) {
    return Saturate<int>(value);
}

int64_t ToInt64(double value) {
    return Saturate<int64_t>(value);
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // b and -b are the same rotation; the sign with the non-negative dot product gives the shorter
    // way round.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - t) + b * t);
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (Length(a) < kShortestDirection || Length(b) < kShortestDirection) return Lerp(a, b, t);
    // Direction and length are blended apart: halfway from (2, 0, 0) to (0, 0, 4) the vector is 3
    // long and 45 degrees from both.
    return Slerp(kNoRotation, RotationBetween(a, b), t) * Normalized(a) * Lerp(Length(a), Length(b), t);
}

float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float Wrap(float value, float length) {
    if (length <= 0) return 0;
    // Wrap(-30, 360) has a floor of -1 and gives 330. For a tiny negative value the sum rounds to
    // length itself, so the upper end can be returned.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it stays 340 and becomes -20.
float DeltaAngle(float from, float to) {
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return to > from ? from + maxStep : from - maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative maxStep, where equal points would otherwise divide by
    // zero.
    if (distance <= maxStep || distance == 0) return to;
    return from + (to - from) / distance * maxStep;
}

float Length(Vec2 v) {
    return std::sqrt(SqrLength(v));
}

float Length(Vec3 v) {
    return std::sqrt(SqrLength(v));
}

float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vec2();
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : kZero;
}

bool NearlyEqual(Vec3 a, Vec3 b) {
    return SqrLength(a - b) < kEqualSqrDistance;
}

float Angle(Vec3 a, Vec3 b) {
    if (a == kZero || b == kZero) return 0;
    // atan2 stays precise near 0 and 180 degrees, where an arccosine does not, and the lengths of
    // a and b cancel out.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat difference = glm::conjugate(a) * b;
    return 2 * std::atan2(Length(Vec3(difference.x, difference.y, difference.z)), std::abs(difference.w)) * kRadToDeg;
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first: the turn about kForward, then kRight, then kUp.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 forward = axes[2];
    const float pitch = std::atan2(-forward.y, Length(Flat(forward)));
    // Looking straight up or down, only the combined turn can be told, so yaw takes all of it and
    // roll is 0.
    if (std::abs(forward.y) > kGimbalLockSine) return {ToFullTurn(pitch), ToFullTurn(std::atan2(-right.z, right.x)), 0};
    return {ToFullTurn(pitch), ToFullTurn(std::atan2(forward.x, forward.z)),
            ToFullTurn(std::atan2(right.y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Here up is zero or runs along forward and so fixes no roll; the shortest turn from kForward
    // serves instead.
    if (right == kZero) return RotationBetween(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(from, to));
    if (axis != kZero) return AngleAxis(Angle(from, to), axis);
    // Opposite directions have no unique axis, so a level from turns about kUp and others about
    // some perpendicular. Parallel ones need no turn.
    return glm::dot(from, to) < 0 ? AngleAxis(180, std::abs(from.y) < kShortestDirection ? kUp : AnyPerpendicular(from))
                                  : kNoRotation;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, the fraction is a third. A negative limit is clamped
    // to 0 and stays at from.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns hold the scaled axes, so a point is scaled, then rotated, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace vuror::platform

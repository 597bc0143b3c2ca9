/*
 * Moves a camera root with the finger and lets it glide on after release, within limits. Each drag
 * call turns the viewport points into a world step, shifts the root by it and keeps the last three
 * points, from which the slide vector is averaged. CheckSlide then applies and shrinks that vector
 * until it is small or a limit is hit. Stop empties the point history, so the next drag starts
 * without a jump. Both movements end in CheckMoveRange.
 */
#include "camera/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "battle/MapPoints.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace vuror {
namespace {

constexpr float kNormalDragScale = 50;
constexpr float kSlideEnd = 0.01f;
constexpr float kFramesPerSecond = 60;

// A scene without map points drags with the defaults of the limits record.
const CameraControlInfo kDefaultLimits;

float SpringRange() {
    const Handle<MapPoints> points = MapPoints::Instance();
    return points ? points->GetSpringRange() : kDefaultLimits.springRange;
}

float FingerMoveScale() {
    const Handle<MapPoints> points = MapPoints::Instance();
    return points ? points->GetFingerMoveScale() : kDefaultLimits.fingerMoveScale;
}

float ArenaFingerMoveScale() {
    const Handle<MapPoints> points = MapPoints::Instance();
    return points ? points->GetJJCFingerMoveScale() : kDefaultLimits.fingerJJCMoveScale;
}

// Zero marks an empty slot in the point history, which is how Stop clears it.
bool IsPresent(Vec3 point) {
    return !NearlyEqual(point, kZero);
}

// Only x takes the finger scale; the slide vector takes none of these factors.
Vec3 GroundMove(Vec3 step) {
    return {step.x * FingerMoveScale(), 0, step.z};
}

Vec3 VerticalMove(Vec3 step) {
    return {step.x, step.y * ArenaFingerMoveScale(), 0};
}

Vec3 NormalMove(Vec3 step) {
    return {step.x * kNormalDragScale, 0, step.z * kNormalDragScale};
}

}  // namespace

void CameraMove::Init(Handle<Transform> cameraRoot, Handle<Camera> camera) {
    mcameraRoot = cameraRoot;
    mcamera = camera;
}

void CameraMove::SetBoundaryValue(float maxZ, float minZ, float maxX, float minX, bool vertical) {
    mfMaxZ = maxZ;
    mfMinZ = minZ;
    mfMaxX = maxX;
    mfMinX = minX;
    isVertical = vertical;
}

// Start minus end, so the camera moves against the finger and the scene seems to follow it.
// Without a camera the step is zero.
Vec3 CameraMove::CalcMoveDirection(Vec3 startPoint, Vec3 endPoint) const {
    if (!mcamera) return kZero;
    return mcamera->ViewportToWorld(startPoint) - mcamera->ViewportToWorld(endPoint);
}

void CameraMove::Operate_Battle(Vec3 point) {
    Drag({point.x, point.y, mfDistance}, GroundMove);
}

void CameraMove::Operate_Home(Vec3 point) {
    Drag({point.x, point.y, mfDistance}, isVertical ? VerticalMove : GroundMove);
}

// The viewport y becomes the conversion depth.
void CameraMove::Operate_Normal(Vec3 point) {
    Drag({point.x, 0, point.y}, NormalMove);
}

void CameraMove::Drag(Vec3 point, MoveOf moveOf) {
    if (IsPresent(mpriorPoint)) {
        mmoveDirection = CalcMoveDirection(mpriorPoint, point);
        if (mcameraRoot) mcameraRoot->SetPosition(mcameraRoot->position() + moveOf(mmoveDirection));
    }
    // The distance from three points back covers three steps, hence about a third of it; from two
    // points back it is half. The averaging keeps one jerky last step from setting the slide's
    // speed.
    if (IsPresent(mpriorPoint3)) {
        mmoveDirection = CalcMoveDirection(mpriorPoint3, point) * 0.33f;
    } else if (IsPresent(mpriorPoint2)) {
        mmoveDirection = CalcMoveDirection(mpriorPoint2, point) * 0.5f;
    }
    mpriorPoint3 = mpriorPoint2;
    mpriorPoint2 = mpriorPoint;
    mpriorPoint = point;
    CheckMoveRange();
}

bool CameraMove::CheckSlide() {
    // y never keeps a slide alive, in either layout.
    if (std::abs(mmoveDirection.x) < kSlideEnd && std::abs(mmoveDirection.z) < kSlideEnd) return false;
    // Clamped, so that a long frame stops the slide instead of reversing or amplifying it.
    const float decay = std::min((1 - mfDampingValue) * (Time::delta() * kFramesPerSecond), 1.0f);
    // With a damping value of 0.9, a frame of 1/60 s takes off a tenth of the vector and one of
    // 1/30 s a fifth.
    mmoveDirection -= mmoveDirection * decay;
    if (!mcameraRoot) return false;
    const Vec3 step = isVertical ? mmoveDirection : Flat(mmoveDirection);
    mcameraRoot->SetPosition(mcameraRoot->position() + step);
    // Hitting a limit ends the slide, so false here means that the caller can stop.
    return !CheckMoveRange();
}

void CameraMove::Stop() {
    mpriorPoint = mpriorPoint2 = mpriorPoint3 = kZero;
}

// Returns whether the position had to be corrected, or true without a root. The spring range
// widens both ends: a maximum of 10 with a range of 2 stops at 12.
bool CameraMove::CheckMoveRange() {
    if (!mcameraRoot) return true;
    Vec3 p = mcameraRoot->localPosition();
    bool clampedX = false;
    if (p.x > mfMaxX + SpringRange()) {
        p.x = mfMaxX + SpringRange();
        clampedX = true;
    } else if (p.x < mfMinX - SpringRange()) {
        p.x = mfMinX - SpringRange();
        clampedX = true;
    }
    if (clampedX) mcameraRoot->SetLocalPosition(p);

    p = mcameraRoot->localPosition();
    // In the vertical layout the z limits apply to y.
    float& second = isVertical ? p.y : p.z;
    if (second > mfMaxZ + SpringRange()) {
        second = mfMaxZ + SpringRange();
    } else if (second < mfMinZ - SpringRange()) {
        second = mfMinZ - SpringRange();
    } else {
        return clampedX;
    }
    mcameraRoot->SetLocalPosition(p);
    return true;
}

}  // namespace vuror

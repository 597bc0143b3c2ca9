#pragma once
// The drag and slide shared by the drag cameras. Each camera controller owns one for its lifetime and feeds it the
// primary pointer in viewport coordinates while one finger drags; this moves the camera root so that the ground follows
// the finger, lets it coast after release, and keeps it inside the limits widened by the scene's spring range. The
// spring-back to the limits themselves is the controller's.

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace vuror::platform {
class Camera;
class Transform;
}  // namespace vuror::platform

namespace vuror {

class CameraMove {
public:
    /// Must come before any drag step, slide or clamp.
    void Init(Handle<Transform> cameraRoot, Handle<Camera> camera);
    void SetClipDistance(float fDistance) { mfDistance = fDistance; }
    void SetBoundaryValue(float maxZ, float minZ, float maxX, float minX, bool vertical);

    /// The world point of the start minus that of the end; zero without a camera.
    Vec3 CalcMoveDirection(Vec3 startPoint, Vec3 endPoint) const;

    /// One drag step each, with the pointer in viewport coordinates; its z is ignored.
    void Operate_Battle(Vec3 point);
    void Operate_Home(Vec3 point);
    void Operate_Normal(Vec3 point);

    /// One frame of coasting: true while the root still coasts inside the widened limits.
    bool CheckSlide();
    /// The next drag step starts a new drag.
    void Stop();
    void StopSlide() { mmoveDirection = kZero; }
    /// Clamps the root to the widened limits: true when it clamped, or when there is no root.
    bool CheckMoveRange();

    Handle<Transform> mcameraRoot;
    Handle<Camera> mcamera;
    /// The last drag step, then the slide vector. World units.
    Vec3 mmoveDirection = kZero;
    /// Newest first; zero means that there is no such point.
    Vec3 mpriorPoint = kZero;
    Vec3 mpriorPoint2 = kZero;
    Vec3 mpriorPoint3 = kZero;
    /// The depth at which viewport points become world points.
    float mfDistance = 0;
    /// Per 1/60 s.
    float mfDampingValue = 0.93f;
    float mfMaxZ = 14;
    float mfMinZ = 6;
    float mfMaxX = 23;
    float mfMinX = -16;
    /// The second axis is y instead of z, and coasting moves in x and y.
    bool isVertical = false;

private:
    using MoveOf = Vec3 (*)(Vec3 step);
    void Drag(Vec3 point, MoveOf moveOf);
};

}  // namespace vuror

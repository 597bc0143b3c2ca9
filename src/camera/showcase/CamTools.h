#pragma once
// Two tools that a camera controller may call once a frame: `CamTap` pans a rig by dragging the ground under the
// pointer and lets it slide on after the release; `CamFocus` moves a camera to look at a unit, or between the player's
// unit and its target. Each is one lazily made instance.

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Layers.h"

namespace vuror::platform {
class Camera;
class Transform;
}  // namespace vuror::platform

namespace vuror {

class Entity;

class CamTap {
public:
    static CamTap& Instance();
    CamTap();

    /// One frame of pan handling.
    void MoveTo(Handle<Transform> trans, Handle<Camera> camera);
    /// One frame of the slide.
    void Slide(Transform& trans, Vec3 direction, float height);

    LayerMask mask;
    float camH = 0;
    Vec3 camPos0;
    /// The pointer at the press, halved.
    Vec3 scr0;
    Vec3 wPos;
    Vec3 wPosN;
    bool tapping = false;
    Vec3 dir;
    /// The last ground movement measured in this drag.
    Vec3 preDir;
    bool sliding = false;
    float slideTime = 0;
    float slidePeriod = 1;
    Vec3 slideDir;

private:
    std::optional<Vec3> GroundUnder(const Camera& camera, Vec3 screenPoint) const;
};

class CamFocus {
public:
    static CamFocus& Inst();

    void Check(Handle<Camera> camera, Handle<Transform> role, Handle<Transform> target, Handle<Entity> targetUnit,
               float speed);
    void Focus2Role(const Camera& camera, const Transform& trans, float speed);
    void Focus2Mid(const Camera& camera, const Transform& first, const Transform& second, float speed);
    Vec3 GetDir(const Camera& camera, Vec3 point) const;
    void Focus(Transform& cameraTrans, Vec3 direction, float rate);
    float GetScreenDist(const Camera& camera, Vec3 first, Vec3 second) const;
    float GetScreenDistRate(float width) const;
};

}  // namespace vuror

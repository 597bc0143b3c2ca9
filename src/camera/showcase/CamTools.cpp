/*
 * Holds two per-frame camera movers. The pan fixes a ground point at the press, shifts the rig so
 * that this point follows the pointer, and after a quick enough last movement slides on for a set
 * period. The focus finds the ground point in the middle of the view and moves the camera so that
 * this point nears a unit or the midpoint of two. The pan keeps its state between frames and so
 * needs a call in every frame of a drag; the focus keeps none.
 */
#include "camera/showcase/CamTools.h"

#include "core/log/ClientLogger.h"
#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kGroundRayLength = 1000;
constexpr float kSlideStartSpeed = 4;
constexpr float kSlideEndSpeed = 0.3f;
constexpr float kFlick = 0.01f;
constexpr float kRoleLead = 2.5f;
constexpr float kDirRayLength = 100;
constexpr float kMidShare = 0.6f;
constexpr float kLeastMidRate = 0.5f;
constexpr float kNoDivide = 0.001f;

Vec3 HalvedPointer() {
    return Vec3(Input::pointerPosition(), 0) / 2.0f;
}

void SetHeight(Transform& trans, float height) {
    Vec3 position = trans.position();
    position.y = height;
    trans.SetPosition(position);
}

}  // namespace

// ---- Pan

CamTap& CamTap::Instance() {
    return Global<CamTap>();
}

CamTap::CamTap() : mask(Layers::Mask("Ground")) {}

/// A miss tells what the pointer is over instead.
std::optional<Vec3> CamTap::GroundUnder(const Camera& camera, Vec3 screenPoint) const {
    const Ray ray = camera.ScreenRay(screenPoint);
    if (const std::optional<RayHit> hit = Physics::CastRay(ray, kGroundRayLength, mask)) return hit->point;
    for (const RayHit& hit : Physics::CastRayAll(ray)) ClientLogger::Info(hit.collider->name());
    return std::nullopt;
}

// The branches exclude each other: a press cancels a slide, and a slide begun by a release makes
// its first step at the next call. The height taken at the press is restored after each move, so
// uneven ground can't lift or sink the rig.
void CamTap::MoveTo(Handle<Transform> trans, Handle<Camera> camera) {
    if (!trans) return;
    if (!camera) return ClientLogger::Info(trans->name());

    if (Input::pointerPressed()) {
        sliding = false;
        // A new press forgets the last drag, or a quick tap would repeat its flick.
        preDir = kZero;
        camH = trans->position().y;
        camPos0 = trans->position();
        scr0 = HalvedPointer();
        if (const std::optional<Vec3> ground = GroundUnder(*camera, scr0)) {
            wPos = *ground;
            tapping = true;
        }
    } else if (sliding) {
        Slide(*trans, slideDir, camH);
    } else if (tapping) {
        if (Input::pointerHeld()) {
            sliding = false;
            if (const std::optional<Vec3> ground = GroundUnder(*camera, HalvedPointer())) {
                wPosN = *ground;
                // The start point stays the one from the press. When the camera rides on the rig,
                // each move brings that point back under the pointer: pressed at x 10 and now over
                // x 12, the rig moves by -2 and the ray meets 10 again. The difference is
                // therefore the movement since the last frame.
                dir = wPosN - wPos;
                preDir = dir;
                trans->SetPosition(trans->position() - dir);
                SetHeight(*trans, camH);
            }
        }
        if (Input::pointerReleased()) {
            tapping = false;
            if (Length(preDir) > kFlick) {
                sliding = true;
                slideDir = Normalized(preDir);
                slideTime = 0;
            }
        }
    }
}

void CamTap::Slide(Transform& trans, Vec3 direction, float height) {
    slideTime += Time::delta();
    const float t = slideTime / slidePeriod;
    if (t > 1) {
        sliding = false;
        return;
    }
    // The speed falls evenly from 4 to 0.3 units a second over the period; halfway through it is 4
    // - 3.7 * 0.5 = 2.15.
    const float speed = kSlideStartSpeed + (kSlideEndSpeed - kSlideStartSpeed) * t;
    trans.SetPosition(trans.position() - direction * (Time::delta() * speed));
    SetHeight(trans, height);
}

// ---- Focus

CamFocus& CamFocus::Inst() {
    return Global<CamFocus>();
}

void CamFocus::Check(Handle<Camera> camera, Handle<Transform> role, Handle<Transform> target, Handle<Entity> targetUnit,
                     float speed) {
    if (!camera || !role) return;
    if (!target || !targetUnit || !targetUnit->isLive()) return Focus2Role(*camera, *role, speed);

    // Only the horizontal distance on the screen counts. On a screen 1920 pixels wide, units 960
    // pixels apart give 0.5, and the camera goes for their midpoint.
    const float share =
        GetScreenDist(*camera, role->position(), target->position()) / static_cast<float>(Screen::width());
    if (share <= kMidShare) return Focus2Mid(*camera, *role, *target, speed);
    if (share >= 1) return Focus2Role(*camera, *role, speed);
    const Vec3 apart = target->position() - role->position();
    // Between the two limits the facing decides. A target behind the role leaves the camera with
    // the role; a target ahead that faces away from the role draws the camera to itself; otherwise
    // the midpoint is used.
    if (glm::dot(apart, role->forward()) < 0) return Focus2Role(*camera, *role, speed);
    if (glm::dot(apart, target->forward()) > 0) return Focus2Role(*camera, *target, speed);
    Focus2Mid(*camera, *role, *target, speed);
}

void CamFocus::Focus2Role(const Camera& camera, const Transform& trans, float speed) {
    Vec3 direction = GetDir(camera, trans.position()) + trans.forward() * kRoleLead;
    direction.y = 0;
    // Dividing by the distance makes the pace nearly constant: at speed 5 and distance 10 the rate
    // is about 0.5, so the camera covers about 5 units a second. The small addend prevents a
    // division by zero on arrival.
    Focus(camera.transform(), direction, speed / (Length(direction) + kNoDivide));
}

void CamFocus::Focus2Mid(const Camera& camera, const Transform& first, const Transform& second, float speed) {
    const Vec3 direction = GetDir(camera, (first.position() + second.position()) * 0.5f);
    // The floor speeds up long ways: at speed 5 and distance 20 the rate would be 0.25, but 0.5 is
    // used, which gives 10 units a second.
    Focus(camera.transform(), direction, std::max(kLeastMidRate, speed / (Length(direction) + kNoDivide)));
}

Vec3 CamFocus::GetDir(const Camera& camera, Vec3 point) const {
    const Transform& eye = camera.transform();
    const std::optional<RayHit> hit =
        Physics::CastRay({eye.position(), eye.forward()}, kDirRayLength, Layers::Mask("Ground"));
    // With no ground in the middle of the view there is nothing to measure from, so the offset is
    // zero.
    if (!hit) return kZero;
    Vec3 direction = point - hit->point;
    direction.y = 0;
    return direction;
}

void CamFocus::Focus(Transform& cameraTrans, Vec3 direction, float rate) {
    const Vec3 position = cameraTrans.position();
    cameraTrans.SetPosition(Lerp(position, position + direction, Time::delta() * rate));
}

float CamFocus::GetScreenDist(const Camera& camera, Vec3 first, Vec3 second) const {
    return std::abs(camera.WorldToScreen(first).x - camera.WorldToScreen(second).x);
}

float CamFocus::GetScreenDistRate(float width) const {
    return width / static_cast<float>(Screen::width());
}

}  // namespace vuror

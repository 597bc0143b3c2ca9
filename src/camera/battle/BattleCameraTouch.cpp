// The battle camera's touch side: the test that stops camera input on the UI, the touch processing that turns fingers
// into a drag, a tap or a two-finger phase, the drag step, the slide, the spring-back and the confinement. A battle
// runs only the UI test and, for a free camera, the drag step, the slide and the spring-back: nothing processes
// touches.

#include "camera/battle/BattleCameraMgr.h"
#include "camera/fog/Gray.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace vuror {
namespace {

constexpr float kUiRayLength = 9999;
constexpr float kGroundRayLength = 999;
/// How far inside a limit the spring-back brings the root.
constexpr float kSpringInset = 0.1f;

Vec3 FirstTouchPoint() {
    return {Input::touches().front().position, 0};
}

}  // namespace

void BattleCameraMgr::CheckTouchUI() {
    if (!mhasInited) return;
    if (Input::touches().empty()) {
        mbTouchLock = false;
        return;
    }
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) DoTouchPos({touch.position, 0});
    }
}

void BattleCameraMgr::DoTouchPos(Vec3 screenPosition) {
    if (!muiCamera) return;
    if (!Physics::CastRay(muiCamera->ScreenRay(screenPosition), kUiRayLength, mnLayerPlayerUI)) return;
    mmove.Stop();
    mmove.StopSlide();
    mcurOperatePhase = eOperatePhase::None;
    mbIsFirstTouch = true;
    mbTouchLock = true;
}

void BattleCameraMgr::ProcessTouch() {
    const size_t touches = Input::touches().size();
    if (touches == 1) {
        const Vec3 point = FirstTouchPoint();
        if (mbIsFirstTouch) {
            mfirstTouchPoint = point;
            mbIsFirstTouch = false;
            mbCanSlide = false;
            mmove.StopSlide();
        }
        if (mcurOperatePhase != eOperatePhase::SingleFinger) {
            if (Distance(mfirstTouchPoint, point) <= kDragThreshold) return;
            mcurOperatePhase = eOperatePhase::SingleFinger;
            mfirstPoint = point;
            return;
        }
        StopKeepRoleCenter();
        mcameraAction = eCameraAction::None;
        mfirstPoint = point;
    } else if (touches > 1) {
        mbIsFirstTouch = true;
        if (mcurOperatePhase == eOperatePhase::MultiTouch) {
            mfirstPoint = FirstTouchPoint();
            StopKeepRoleCenter();
            mcameraAction = eCameraAction::None;
        } else {
            mmove.Stop();
            mmove.StopSlide();
            mcurOperatePhase = eOperatePhase::MultiTouch;
        }
    } else {
        if (!mbIsFirstTouch) {
            if (mcurOperatePhase == eOperatePhase::None) ClickToCheckTarget();
            mbIsFirstTouch = true;
        }
        if (mcurOperatePhase == eOperatePhase::None) return;
        if (mcurOperatePhase == eOperatePhase::SingleFinger) {
            mmove.Stop();
            mbCanSlide = true;
        }
        mcurOperatePhase = eOperatePhase::None;
    }
}

void BattleCameraMgr::ClickToCheckTarget() {
    if (!OnTouchUp.empty()) OnTouchUp(mfirstTouchPoint);
}

void BattleCameraMgr::UpdateFreeCamera() {
    if (!mbTouchLock) OperateCamera();
    if (mbCanSlide && !mmove.CheckSlide()) mbCanSlide = false;
    SpringBack();
}

void BattleCameraMgr::OperateCamera() {
    if (mcurOperatePhase != eOperatePhase::SingleFinger || !mcamera) return;
    CalcDistanceAndAngle();
    // Always divided by the grey screen's down-scaling factor, grey or not; the drag scales may be tuned to that.
    const Vec3 point = mfirstPoint / static_cast<float>(Gray::rtScal);
    mmove.Operate_Battle(mcamera->ScreenToViewport(point));
}

void BattleCameraMgr::CalcDistanceAndAngle() {
    if (!mcamera) return;
    const Vec3 point = mfirstPoint / static_cast<float>(Gray::rtScal);
    const std::optional<RayHit> hit = Physics::CastRay(mcamera->ScreenRay(point), kGroundRayLength, mnLayerGround);
    if (hit) mmove.SetClipDistance(Distance(mcamera->transform().position(), hit->point));
}

void BattleCameraMgr::SpringBack() {
    if (!mcameraRoot || Input::pointerHeld() || mcurOperatePhase != eOperatePhase::None || mbCanSlide || !CanSpring) {
        return;
    }
    const float t = Time::delta() * springSpeed;
    Vec3 p = mcameraRoot->localPosition();
    if (p.x > mfMaxX) {
        p.x = Lerp(p.x, mfMaxX - kSpringInset, t);
    } else if (p.x < mfMinX) {
        p.x = Lerp(p.x, mfMinX + kSpringInset, t);
    }
    mcameraRoot->SetLocalPosition(p);
    p = mcameraRoot->localPosition();
    if (p.z > mfMaxZ) {
        p.z = Lerp(p.z, mfMaxZ - kSpringInset, t);
    } else if (p.z < mfMinZ) {
        p.z = Lerp(p.z, mfMinZ + kSpringInset, t);
    }
    mcameraRoot->SetLocalPosition(p);
}

void BattleCameraMgr::EnsureCameraInBound() {
    if (mcameraConfiner) return mcameraConfiner->ConfineCamera(mcameraTrans);
    if (!mcameraTrans) return;
    Vec3 position = mcameraTrans->position();
    if (position.x < mfMinX) {
        position.x = mfMinX;
    } else if (position.x > mfMaxX) {
        position.x = mfMaxX;
    }
    if (position.z < mfMinZ) {
        position.z = mfMinZ;
    } else if (position.z > mfMaxZ) {
        position.z = mfMaxZ;
    }
    mcameraTrans->SetPosition(position);
}

}  // namespace vuror

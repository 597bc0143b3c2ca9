/*
 * Drags, slides and springs the town camera within limits read from the scene's map points. Each
 * frame `OnFrame` loads the limits, settles the UI lock, handles touches, and then lets a slide
 * run out before `SpringBack` may pull the camera inside the limits. `mcurOperatePhase` and
 * `mbCanSlide` keep these steps apart: a drag ends by allowing a slide, and the spring waits until
 * there is neither. `isVertical` switches the second axis from z to y, together with the limits,
 * the spring speed and the tap message.
 */
#include "camera/scenes/HomeCameraMgr.h"

#include "battle/MapManager.h"
#include "battle/MapPoints.h"
#include "camera/CameraRoot.h"
#include "camera/fog/Gray.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"

namespace vuror {
namespace {

// The spring-back stops this far inside each limit.
constexpr float kSpringInset = 0.1f;

// Towards the inset limit once the value lies beyond it; true when it moved.
bool SpringAxis(float& value, float max, float min, float t) {
    if (value > max) {
        // The target lies inside the limit so that the eased value really crosses it and the
        // spring ends; aimed at the limit itself, it would only creep closer. With a maximum of
        // 10, a value of 12 and t = 0.1, the step leads towards 9.9 and gives 11.79.
        value = Lerp(value, max - kSpringInset, t);
    } else if (value < min) {
        value = Lerp(value, min + kSpringInset, t);
    } else {
        return false;
    }
    return true;
}

}  // namespace

Handle<HomeCameraMgr> HomeCameraMgr::Instance() {
    if (!minstance) ClientLogger::Warn("HomeCameraMgr script is missing");
    return minstance;
}

void HomeCameraMgr::OnCreation() {
    minstance = this;
    mhomeCameraRoot = transform();
    mhomeCamera = object().GetComponent<Camera>();
    muiCamera = CameraRoot::GetCamera(CameraType::UI);
}

void HomeCameraMgr::OnFirstFrame() {
    // `mmove` gets its transform and camera before the distance and limits are set on it.
    mmove.Init(mhomeCameraRoot, mhomeCamera);
    SetClipDistance();
    mmove.SetBoundaryValue(mfMaxZ, mfMinZ, mfMaxX, mfMinX, isVertical);
    mfJudgmentValue *= static_cast<float>(Screen::height()) / scene_touch::kReferenceHeight;
}

void HomeCameraMgr::OnDestruction() {
    if (minstance.get() == this) minstance = nullptr;
}

void HomeCameraMgr::InitCamera() {
    const Handle<MapPoints> points = MapPoints::Instance();
    const Handle<Transform> point = points ? points->GetMapPoints(MapPointType::CameraPoint, 1) : nullptr;
    if (!point) return;
    mhomeCameraRoot->SetLocalPosition(point->position());
    mhomeCameraRoot->SetLocalEulerAngles(point->eulerAngles());
    const Vec2 x = points->GetXRange();
    const Vec2 z = points->GetZRange();
    // A range holds its maximum in `x` and its minimum in `y`.
    mfMaxX = x.x;
    mfMinX = x.y;
    mfMaxZ = z.x;
    mfMinZ = z.y;
    springSpeed = points->GetSpringSpeed();
    CanSpring = points->GetCanSpring();
    mmove.SetBoundaryValue(mfMaxZ, mfMinZ, mfMaxX, mfMinX, false);
}

void HomeCameraMgr::SetClipDistance() {
    // Without a target point `mmove` keeps the distance it has.
    if (mhomeCamera && mtargetPoint) {
        mmove.SetClipDistance(Distance(mhomeCamera->transform().position(), mtargetPoint->position()));
    }
}

// The registry can still report a map after the scene's points are gone; the last limits stay then.
void HomeCameraMgr::LoadLimits() {
    const Handle<MapPoints> points = MapPoints::Instance();
    if (!MapManager::Instance().IsInitMap() || !points) return;
    const Vec2 x = isVertical ? points->GetJJCXRange() : points->GetXRange();
    const Vec2 second = isVertical ? points->GetJJCYRange() : points->GetZRange();
    mfMaxX = x.x;
    mfMinX = x.y;
    // In vertical mode the two Z fields hold the limits for y.
    mfMaxZ = second.x;
    mfMinZ = second.y;
    springSpeed = isVertical ? points->GetJJCSpringSpeed() : points->GetSpringSpeed();
    CanSpring = points->GetCanSpring();
    // This runs every frame, so while a map is ready, limits set on the fields from elsewhere last
    // only until the next frame.
    mmove.SetBoundaryValue(mfMaxZ, mfMinZ, mfMaxX, mfMinX, isVertical);
}

void HomeCameraMgr::OnFrame() {
    LoadLimits();
    TestUiTouch();
    // The lock is settled above even when `CanMove` is off. Returning here also holds back a
    // running slide and the spring.
    if (mbLock || !CanMove) return;

    HandleTouches();
    if (mcurOperatePhase == eOperatePhase::SingleFinger && mhomeCamera) {
        // Measured again on each drag frame, since the drag itself changes the camera's distance
        // to the target point.
        SetClipDistance();
        // Drag positions are halved by the grey screen's factor whether or not it runs; drag scales rely on it.
        mmove.Operate_Home(mhomeCamera->ScreenToViewport(mfirstPoint / static_cast<float>(Gray::rtScal)));
    }
    // Once the slide is over, the flag falls before `SpringBack` tests it, so the spring can start
    // in the same frame.
    if (mbCanSlide && !mmove.CheckSlide()) mbCanSlide = false;
    SpringBack();
}

void HomeCameraMgr::TestUiTouch() {
    if (Input::touches().empty()) {
        mbLock = false;
        return;
    }
    if (!scene_touch::TouchBeganOnUi(muiCamera)) return;
    mmove.Stop();
    mmove.StopSlide();
    // Ends the gesture without a tap: on release `HandleTouches` finds no open touch to judge.
    mcurOperatePhase = eOperatePhase::None;
    mbIsFirstTouch = true;
    mbLock = true;
}

void HomeCameraMgr::HandleTouches() {
    const size_t count = Input::touches().size();
    if (count == 1) {
        if (mbIsFirstTouch) {
            mfirstTouchPoint = scene_touch::TouchPoint(0);
            mbIsFirstTouch = false;
            // A new finger catches the moving camera: the slide ends at once, even if the touch
            // turns out to be a tap.
            mbCanSlide = false;
            mmove.StopSlide();
        }
        if (mcurOperatePhase != eOperatePhase::SingleFinger) {
            // A distance equal to the threshold is not yet a drag. Until it is passed,
            // `mfirstPoint` stays unchanged and nothing reaches `mmove`.
            if (!(Distance(mfirstTouchPoint, scene_touch::TouchPoint(0)) > mfJudgmentValue)) return;
            mcurOperatePhase = eOperatePhase::SingleFinger;
        }
        mfirstPoint = scene_touch::TouchPoint(0);
    } else if (count > 1) {
        // Whichever finger remains later counts as a new touch with its own landing point. If it
        // lifts without dragging, the phase is still `MultiTouch`, so no tap is sent.
        mbIsFirstTouch = true;
        if (mcurOperatePhase != eOperatePhase::MultiTouch) {
            mmove.Stop();
            mmove.StopSlide();
            mcurOperatePhase = eOperatePhase::MultiTouch;
            return;
        }
        mfirstPoint = scene_touch::TouchPoint(0);
    } else {
        if (!mbIsFirstTouch) {
            if (mcurOperatePhase == eOperatePhase::None) Tap();
            mbIsFirstTouch = true;
        }
        if (mcurOperatePhase == eOperatePhase::SingleFinger) {
            mmove.Stop();
            // Only a drag leads to a slide; a tap or a multi-touch leaves the flag alone.
            mbCanSlide = true;
        }
        mcurOperatePhase = eOperatePhase::None;
    }
}

void HomeCameraMgr::Tap() {
    // A UI collider under the finger swallows the tap.
    if (scene_touch::CastThrough(muiCamera, mfirstTouchPoint, scene_touch::kUiTapReach)) return;
    const std::optional<RayHit> hit = scene_touch::CastThrough(mhomeCamera, mfirstTouchPoint, scene_touch::kSceneReach);
    if (!hit) return;
    UIMessageManager::SendMsg(
        isVertical ? UIMessageType::UI_SoulMatch_Hero : UIMessageType::UI_ChapterView_ClickMapItem,
        hit->collider->name());
}

void HomeCameraMgr::SpringBack() {
    // The spring must not pull against a held pointer, a gesture or a slide.
    if (Input::pointerHeld() || mcurOperatePhase != eOperatePhase::None || mbCanSlide || !CanSpring) return;
    // The share of the way covered in this frame: 0.02 seconds at speed 5 gives 0.1.
    const float t = Time::delta() * springSpeed;
    Vec3 p = mhomeCameraRoot->localPosition();
    if (SpringAxis(p.x, mfMaxX, mfMinX, t)) mhomeCameraRoot->SetLocalPosition(p);
    p = mhomeCameraRoot->localPosition();
    // The conditional names the member of `p` itself, not a copy, so `SpringAxis` changes `p` and
    // the line can write it back.
    if (SpringAxis(isVertical ? p.y : p.z, mfMaxZ, mfMinZ, t)) mhomeCameraRoot->SetLocalPosition(p);
}

}  // namespace vuror

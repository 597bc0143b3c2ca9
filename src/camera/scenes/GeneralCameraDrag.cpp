/*
 * Turns touches into camera drags and taps, one step per frame. `OnFrame` first settles the lock
 * for touches that began on the UI, then `HandleTouches` moves the phase between none, one finger
 * and several, and a one-finger phase feeds the finger's position to `mmove`. `mbIsFirstTouch`
 * marks that the next single finger starts a new gesture, and `mfirstTouchPoint` keeps where it
 * landed for the drag threshold and the tap.
 */
#include "camera/scenes/GeneralCameraDrag.h"

#include "battle/MapPoints.h"
#include "camera/CameraRoot.h"
#include "camera/fog/Gray.h"
#include "core/log/ClientLogger.h"
#include "core/message/MessageFacades.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"

namespace vuror {

Handle<GeneralCameraDrag> GeneralCameraDrag::Instance() {
    if (!instance_) ClientLogger::Warn("GeneralCameraDrag script is missing");
    return instance_;
}

void GeneralCameraDrag::OnCreation() {
    instance_ = this;
    // Without the camera root an error is logged and there is no UI camera.
    muiCamera = CameraRoot::Instance() ? CameraRoot::GetCamera(CameraType::UI) : nullptr;
    mhomeCameraRoot = transform();
    mhomeCamera = object().GetComponent<Camera>();
}

void GeneralCameraDrag::OnFirstFrame() {
    mmove.Init(mhomeCameraRoot, mhomeCamera);
    mmove.SetBoundaryValue(mfMaxZ, mfMinZ, mfMaxX, mfMinX, false);
    // Scales the threshold in place to the real screen: at twice the reference height, 50 becomes
    // 100 pixels. It must run only once, or the factor would apply again.
    mfJudgmentValue *= static_cast<float>(Screen::height()) / scene_touch::kReferenceHeight;
}

void GeneralCameraDrag::OnDestruction() {
    // A newer instance may have taken the place already; its handle must survive this one's end.
    if (instance_.get() == this) instance_ = nullptr;
}

void GeneralCameraDrag::InitCamera() {
    const Handle<MapPoints> points = MapPoints::Instance();
    const Handle<Transform> point = points ? points->GetCameraPos(1) : nullptr;
    if (!point) return;
    mhomeCameraRoot->SetLocalPosition(point->position());
    mhomeCameraRoot->SetLocalEulerAngles(point->eulerAngles());
    mmove.SetBoundaryValue(mfMaxZ, mfMinZ, mfMaxX, mfMinX, false);
}

void GeneralCameraDrag::OnFrame() {
    if (Input::touches().empty()) {
        mbLock = false;
    } else if (scene_touch::TouchBeganOnUi(muiCamera)) {
        mmove.Stop();
        mmove.StopSlide();
        // With no phase and no open gesture, lifting the finger from the UI later cannot count as
        // a tap. The lock holds until no touch is left.
        mcurOperatePhase = eOperatePhase::None;
        mbIsFirstTouch = true;
        mbLock = true;
    }
    if (mbLock) return;

    HandleTouches();
    if (mcurOperatePhase == eOperatePhase::SingleFinger && mhomeCamera) {
        // Halved by the grey screen's factor whether or not it runs; the clip distance is never set.
        mmove.Operate_Normal(mhomeCamera->ScreenToViewport(mfirstPoint / static_cast<float>(Gray::rtScal)));
    }
}

void GeneralCameraDrag::HandleTouches() {
    const size_t count = Input::touches().size();
    if (count == 1) {
        if (mbIsFirstTouch) {
            mfirstTouchPoint = scene_touch::TouchPoint(0);
            mbIsFirstTouch = false;
            mmove.StopSlide();
        }
        if (mcurOperatePhase != eOperatePhase::SingleFinger) {
            // Until the finger has travelled further than the threshold the phase stays as it was,
            // so a short, slightly shaky touch still ends as a tap.
            if (Distance(mfirstTouchPoint, scene_touch::TouchPoint(0)) > mfJudgmentValue) {
                mcurOperatePhase = eOperatePhase::SingleFinger;
                mfirstPoint = scene_touch::TouchPoint(0);
            }
            return;
        }
        mfirstPoint = scene_touch::TouchPoint(0);
    } else if (count > 1) {
        // When one finger remains, it starts afresh: it gets a new landing point and must pass the
        // threshold again before it drags.
        mbIsFirstTouch = true;
        if (mcurOperatePhase != eOperatePhase::MultiTouch) {
            mmove.Stop();
            mmove.StopSlide();
            mcurOperatePhase = eOperatePhase::MultiTouch;
        } else {
            mfirstPoint = scene_touch::TouchPoint(0);
        }
    } else {
        if (!mbIsFirstTouch) {
            // A tap needs a gesture that never became a drag or a multi-touch, so the phase is
            // tested before it is reset below.
            if (mcurOperatePhase == eOperatePhase::None) Tap();
            mbIsFirstTouch = true;
        }
        if (mcurOperatePhase == eOperatePhase::SingleFinger) mmove.Stop();
        mcurOperatePhase = eOperatePhase::None;
    }
}

void GeneralCameraDrag::Tap() {
    // The UI is tested first, so a tap on a UI collider never reaches the scene behind it. The
    // cast uses the landing point, because no touch is left by now.
    if (scene_touch::CastThrough(muiCamera, mfirstTouchPoint, scene_touch::kUiTapReach)) {
        ClientLogger::Info("==> Click UI, do nothing ...");
        return;
    }
    const std::optional<RayHit> hit = scene_touch::CastThrough(mhomeCamera, mfirstTouchPoint, scene_touch::kSceneReach);
    if (hit) UIMessageManager::SendMsg(UIMessageType::UI_BeheadDemon_Hero, hit->collider->name());
}

}  // namespace vuror

#pragma once
// The drag camera of the mode scenes that are neither a battle nor the town, on the scene's camera object. One finger
// drags the view over the ground; a tap on a scene object tells the scripts its name. There is no slide after a drag
// and no spring-back.

#include "camera/CameraMove.h"
#include "camera/scenes/SceneTouch.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class GeneralCameraDrag final : public Behaviour {
public:
    /// The touch phase, shared with the town camera.
    using eOperatePhase = vuror::eOperatePhase;

    /// Without one a warning is logged and the answer is none.
    static Handle<GeneralCameraDrag> Instance();

    /// Puts the camera on the scene's camera point 1.
    void InitCamera();
    bool isLock() const { return mbLock; }
    /// Lasts only while a finger is down.
    void Lock() { mbLock = true; }
    void UnLock() { mbLock = false; }

    Handle<Camera> mhomeCamera;
    Handle<Camera> muiCamera;
    float mfMaxZ = 12;
    float mfMinZ = -12;
    float mfMaxX = 10;
    float mfMinX = -5;
    Handle<Transform> mhomeCameraRoot;
    Vec3 mfirstPoint = kZero;
    Vec3 mfirstTouchPoint = kZero;
    float mfJudgmentValue = 50;
    bool mbIsFirstTouch = true;
    bool mbLock = false;
    CameraMove mmove;
    eOperatePhase mcurOperatePhase = eOperatePhase::None;

private:
    void OnCreation() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestruction() override;

    void HandleTouches();
    void Tap();

    static inline Handle<GeneralCameraDrag> instance_;
};

}  // namespace vuror

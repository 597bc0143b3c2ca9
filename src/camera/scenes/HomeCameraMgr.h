#pragma once
// The drag camera of the town's chapter map and of the arena line-up view, on the camera object of those scenes. One
// finger drags the ground under the camera; after release it coasts and springs back inside its limits; a tap on a
// scene object tells the scripts its name. The arena view pans in x and y over a vertical backdrop.

#include "camera/CameraMove.h"
#include "camera/scenes/SceneTouch.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class HomeCameraMgr final : public Behaviour {
public:
    /// Without one a warning is logged and the answer is none.
    static Handle<HomeCameraMgr> Instance();

    bool isLock() const { return mbLock; }
    /// Lasts only until the next frame without touches.
    void Lock() { mbLock = true; }
    void UnLock() { mbLock = false; }
    /// Puts the camera on the scene's camera point 1 and takes its limits.
    void InitCamera();

    // Set in the scene.
    Handle<Camera> mhomeCamera;
    Handle<Camera> muiCamera;
    /// The distance to it is the depth at which the drag converts the pointer.
    Handle<Transform> mtargetPoint;
    bool CanMove = false;
    float mfMaxZ = 3.6f;
    float mfMinZ = -2.8f;
    float mfMaxX = 150;
    /// The same as the upper limit.
    float mfMinX = 150;
    float springSpeed = 5;
    bool CanSpring = true;
    bool isVertical = false;

    Handle<Transform> mhomeCameraRoot;
    Vec3 mfirstPoint = kZero;
    Vec3 mfirstTouchPoint = kZero;
    float mfJudgmentValue = 50;
    bool mbIsFirstTouch = true;
    bool mbLock = false;
    bool mbCanSlide = false;
    CameraMove mmove;
    eOperatePhase mcurOperatePhase = eOperatePhase::None;

private:
    void OnCreation() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestruction() override;

    void LoadLimits();
    void SetClipDistance();
    void TestUiTouch();
    void HandleTouches();
    void Tap();
    void SpringBack();

    static inline Handle<HomeCameraMgr> minstance;
};

}  // namespace vuror

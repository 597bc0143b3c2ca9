#pragma once
// The controller of a battle scene's camera, on the camera object of the scene, one for each. It places the camera on
// the round's camera point, follows the player's hero, marks the player's goal with a halo and hands the camera on
// when the hero dies. It drives a chain of nodes that the scene supplies: root, zoom node, shake node, camera.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "camera/CameraMove.h"
#include "core/UnitHandle.h"
#include "core/message/MobaMessage.h"
#include "core/task/Task.h"
#include "platform/base/Curve.h"
#include "platform/base/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Layers.h"

namespace vuror::platform {
class Camera;
class Light;
}  // namespace vuror::platform

namespace vuror {

using CallbackDelegateV3 = Delegate<void(Vec3)>;

/// Keeps a camera inside the scene's bounds.
class IConfineCamera {
public:
    virtual ~IConfineCamera() = default;
    virtual void ConfineCamera(Handle<Transform> cameraTrans) = 0;
};

class SimpleConfiner final : public IConfineCamera {
public:
    /// Only the scene's camera parameters make one.
    static std::shared_ptr<IConfineCamera> Create(Handle<Component> component);
    /// When a range's lowest value exceeds its highest, the highest wins.
    void ConfineCamera(Handle<Transform> cameraTrans) override;

    /// Lowest, then highest.
    Vec2 rangeX;
    Vec2 rangeZ;
};

/// Follow speeds; only the first two are in use.
struct CameraConfig {
    static constexpr float CAmFOLLOW_SPD_REBORN = 12;
    static constexpr float CAmFOLLOW_CENTER_SPD = 4;
    static constexpr float CAmFOLLOW_DOUBLE_SPD = 6;
    static constexpr float CAmFOLLOW_DOUBLE_SPD_START = 1;
    static constexpr float CAmFOLLOW_MEET_ENEMY_SPD = 20;
    static constexpr float CAmFOLLOW_MEET_ENEMY_END_SPD = 35;
};

/// The aspect helper. Setting a camera up leaves it as it is.
class CamRatio {
public:
    static void SetupCamera(Handle<Camera> camera, float expectRatio);
    static void SetupCameras(const std::vector<Handle<Camera>>* cameras, float expectRatio);
    static void RestoreCamera(Handle<Camera> camera);
};

enum class eCameraShakeType { Random = 0, Transverse = 1, Lengthways = 2 };

class BattleCameraMgr final : public Behaviour {
public:
    enum class eOperatePhase { SingleFinger = 0, MultiTouch = 1, None = 2 };
    enum class eMoveState { Left = 0, Right = 1, Wait = 2 };
    enum class eCameraAction { None = 0, FocusMidPoint = 1, FocusMainHero = 2, KeepAside = 3 };
    enum class eCameraOffset {
        None = 0,
        Move = 1,
        Wait = 2,
        BattleStart = 3,
        BattleEnd = 4,
        Show = 5,
        MeetEnemyStart = 6,
        MeetEnemyEnd = 7
    };

    /// The battle camera's own drag threshold, in pixels.
    static constexpr float kDragThreshold = 5;

    BattleCameraMgr();

    static Handle<BattleCameraMgr> Instance() { return instance_; }
    Handle<Camera> BattleCamera() const { return mcamera; }
    Handle<Transform> ListenerTrans() const { return mlistenerTrans; }

    /// Prepares and places the camera for the current round; the battle's start state calls it.
    void InitCamera(const std::string& sceneId);
    void SetCameraBounds();
    /// The round comes from the battle record, not from the argument.
    void SetCameraPosition(const std::string& sceneId);
    /// Makes the hero the one followed. The camera always glides there.
    void SetRoleObj(UnitHandle role, bool moveCameraImmediately);
    void RecalcParams(UnitHandle role);

    Vec3 CalcCameraRootPos(Vec3 targetPos) const { return CalcCameraRootPosOutter(targetPos, dropValue); }
    Vec3 CalcCameraRootPosOutter(Vec3 targetPos, float dropValueOutter) const;
    /// The lead point in front of the hero.
    Vec3 CalcDoublePos(float scale);
    /// Steps a node toward a goal, slower near it; true once it has arrived.
    static bool Move(Transform& node, Vec3 goal, float speed, bool isLocal);

    void SetCanControlCamera(bool can_control) { misCameraFree = can_control; }
    void SetCameraOffsetMode(eCameraOffset mode);
    void ResetCameraOffsetMode() { mcameraOffset = eCameraOffset::Wait; }
    void Lock();
    void UnLock();
    bool isLock() const { return mbLock; }
    void ResetCamera();

    void ShowSkillPointerCamera() {}
    void HideSkillPointerCamera() {}
    static void StopRefocusRole();
    static void Shake(float shakeStrength, int shakeCount, float duration, float dampingValue);

    /// Stops camera input when the screen position is on the UI.
    void DoTouchPos(Vec3 screenPosition);

    void OnGetMsg_Entity_Tag_Goal(const MobaMessage& message);

    Event<Vec3> OnClickGround;
    /// A touch that ended without dragging, with the screen point where it began.
    Event<Vec3> OnTouchUp;

    bool stopUpdate = false;
    float meetEnemyStartSpeed = 30;
    float meetEnemyEndSpeed = 30;
    int latestEnemyWaveIndex = 0;
    float gameoverDropValue = 0.5f;
    float gameoverCameraHeightRatio = 0.6f;
    float gameoverTargetHeightOffset = 0.5f;
    float autoCombatModeDropValue = 0.8f;
    float farCameraDropValue = 1.5f;
    float layDownAfterMeetEnemyTime = 1.5f;
    float defaultDropValue = 1.03f;
    std::vector<UnitHandle> standReadyHeros;
    Vec3 gameEndPlayerPosition;
    Handle<Camera> muiCamera;
    Handle<Camera> mcamera;
    Handle<SceneObject> mskillPointerCameraObj;
    Handle<Transform> mcameraRoot;
    Handle<Transform> mzoomNode;
    Handle<Transform> mshakeNode;
    Handle<Transform> mroleObj;
    float mfMaxZ = 8;
    float mfMinZ = -25;
    float mfMaxX = 15;
    float mfMinX = -18;
    float springRange = 5;
    float springSpeed = 5;
    float fingerMoveScale = 2;
    bool CanSpring = true;
    float mfJudgmentValue = 50;
    float dropValue = 1;
    Vec3 doubleVector;
    Handle<Transform> mlistenerTrans;
    Handle<Light> mLight;
    CameraMove mmove;
    eOperatePhase mcurOperatePhase = eOperatePhase::None;
    eMoveState mcurMoveState = eMoveState::Wait;
    eMoveState mactiveMoveState = eMoveState::Wait;
    Handle<Transform> mtargetTrans;
    UnitHandle mtargetUnit;
    Handle<Transform> mcameraTrans;
    Handle<Transform> mConfigCameraTrans;
    Vec3 mCenterPoint;
    Vec3 lastRolePoint;
    Vec3 mfirstPoint;
    Vec3 mfirstTouchPoint;
    Vec3 mcameraOriginPos;
    Vec3 mcameraOriginAngles;
    Vec3 mvectorHero;
    Vec3 mvectorHeroOpposite;
    Vec3 mpriorFrameRolePos;
    float mfMaxDistanceBetweenRoleAndTarget = 5;
    Vec3 mcenterOfBoth;
    LayerMask mnLayerPlayerUI = 0;
    LayerMask mnLayerGround = 0;
    int mnLockCount = 0;
    Curve manimationCurveForShake;
    Curve manimationCurveForZoom;
    float mfDurationShake = 0;
    float mfDurationZoom = 0;
    eCameraShakeType mcameraShakeType = eCameraShakeType::Random;
    Curve mcamMoveAsideCurve;
    float mcamMoveAsideFactor = 10;
    float mfRefHeight = std::numeric_limits<float>::quiet_NaN();
    float mfScreenWidth = 0;
    float mfHeroBestOffset = 0;
    float mfScreenY = 0;
    eCameraOffset mcameraOffset = eCameraOffset::None;
    eCameraAction mcameraAction = eCameraAction::None;
    Task mtaskKeepCenter;
    float mwaitBeforeKeepAside = 0;
    Vec3 mcameraTargetPosition;
    bool misFirstFocusRole = true;
    bool mhasInited = false;
    std::shared_ptr<IConfineCamera> mcameraConfiner;
    bool malwaysFocusRole = false;
    bool misCameraFree = false;
    bool showMonitor = false;
    bool mBattleAuto = false;
    bool mbIsRoleMoving = false;
    bool mbIsFirstTouch = true;
    bool mbIsInitBattle = false;
    bool mbIsZoom = false;
    bool mbIsOpposite = false;
    bool mbIsLeftToRight = true;
    bool mbCanSlide = false;
    bool mbLock = false;
    bool mbTouchLock = false;
    bool mbBattleEndLock = false;
    UnitHandle lastTarget;
    Handle<SceneObject> targetHalo;
    float initTransDur = 0;
    float initCenterDur = 1;
    Vec3 PreMouseMPos;
    Vec3 PreMouseLPos;
    float wheelSpeed = 20;
    float moveScale = 1;

private:
    void OnCreation() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestruction() override;
    void OnFrame() override;

    void SetListening(bool listening);
    /// Takes the limits of the scene's map points, and hands them on.
    void CopyBounds();
    void InitCameraBounds();
    void MeasureScreenWidth();
    std::optional<Vec3> ScreenPos2WorldPos(Vec3 screenPoint) const;
    void AdjustCameraPosition(bool moveCameraImmediately);
    void MoveCameraRoot();
    void SwitchCameraFocus();

    void OnSetTarget(const MobaMessage& message);
    void OnMoveStart(const MobaMessage& message);
    void OnMoveEnd(const MobaMessage& message);
    void OnStop(const MobaMessage& /*message*/) { stopUpdate = true; }
    void OnResume(const MobaMessage& /*message*/) { stopUpdate = false; }
    void OnDeath(const MobaMessage& message);
    void OnIgnored(const MobaMessage& /*message*/) {}
    bool IsAboutPlayer(const MobaMessage& message) const;

    // Touch, drag and spring-back.
    void CheckTouchUI();
    void ProcessTouch();
    void OperateCamera();
    void CalcDistanceAndAngle();
    void ClickToCheckTarget();
    void EnsureCameraInBound();
    void UpdateFreeCamera();
    void SpringBack();

    // Shake, zoom and centring.
    Curve CreateCurve_Shake(float shakeStrength, int shakeCount, float duration, float dampingValue) const;
    Curve CreateCurve_Zoom(float finalDistance, float duration, bool easeInOut) const;
    Routine ShakeRoutine();
    Routine ZoomRoutine();
    Routine KeepRoleCenter(float transTime, float keepTime);
    void MakeMainRoleCenter(float transTime, float keepTime);
    void StopKeepRoleCenter();
    void CheckMainRoleMoving();
    void UpdateCamera();
    void UpdateCameraLocalPos();
    void Update_FocusMidPoint();
    void Update_KeepRoleAside() {}
    void CheckCameraAction();
    void SetMoveState(eMoveState moveState);

    static inline Handle<BattleCameraMgr> instance_;
};

}  // namespace vuror

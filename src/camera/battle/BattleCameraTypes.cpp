/*
 * Makes the battle camera manager known to the type registry by tying text names to its members.
 * Tuning values, scene handles and bounds are bound as fields, straight to the data members, while
 * the camera and its listener are also offered as properties through accessors. Methods cover
 * set-up, position calculation, locking and the skill pointer camera, and the two touch callbacks
 * are bound as events. Nothing here runs camera logic; it only describes the class to the registry
 * passed in.
 */
#include "camera/CameraTypes.h"
#include "camera/battle/BattleCameraMgr.h"
#include "platform/base/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "unit/Entity.h"

namespace vuror {

// Everything goes into the caller's registry and nothing is kept here, so that registry has to be
// filled before a lookup by name can find the class.
void RegisterBattleCameraTypes(TypeRegistry& types) {
    using Mgr = BattleCameraMgr;
    // The names are plain strings, separate from the C++ identifiers: renaming a member leaves its
    // string as it was, and changing a string changes what users of the registry must ask for.
    // Shake and StopRefocusRole are bound as static because they fetch the instance themselves and
    // return when there is none, so a caller needs no object.
    types.Class<Mgr, Behaviour>("BattleCameraMgr")
        .StaticProperty("Instance", &Mgr::Instance)
        .Property("BattleCamera", &Mgr::BattleCamera)
        .Property("ListenerTrans", &Mgr::ListenerTrans)
        .Field("meetEnemyStartSpeed", &Mgr::meetEnemyStartSpeed)
        .Field("meetEnemyEndSpeed", &Mgr::meetEnemyEndSpeed)
        .Field("gameoverDropValue", &Mgr::gameoverDropValue)
        .Field("gameoverCameraHeightRatio", &Mgr::gameoverCameraHeightRatio)
        .Field("gameoverTargetHeightOffset", &Mgr::gameoverTargetHeightOffset)
        .Field("autoCombatModeDropValue", &Mgr::autoCombatModeDropValue)
        .Field("farCameraDropValue", &Mgr::farCameraDropValue)
        .Field("layDownAfterMeetEnemyTime", &Mgr::layDownAfterMeetEnemyTime)
        .Field("defaultDropValue", &Mgr::defaultDropValue)
        .Field("mcamera", &Mgr::mcamera)
        .Field("mcameraRoot", &Mgr::mcameraRoot)
        .Field("mzoomNode", &Mgr::mzoomNode)
        .Field("mshakeNode", &Mgr::mshakeNode)
        .Field("mroleObj", &Mgr::mroleObj)
        .Field("mfMaxZ", &Mgr::mfMaxZ)
        .Field("mfMinZ", &Mgr::mfMinZ)
        .Field("mfMaxX", &Mgr::mfMaxX)
        .Field("mfMinX", &Mgr::mfMinX)
        .Field("springRange", &Mgr::springRange)
        .Field("springSpeed", &Mgr::springSpeed)
        .Field("fingerMoveScale", &Mgr::fingerMoveScale)
        .Field("CanSpring", &Mgr::CanSpring)
        .Field("mlistenerTrans", &Mgr::mlistenerTrans)
        .Field("mLight", &Mgr::mLight)
        .Field("mcamMoveAsideCurve", &Mgr::mcamMoveAsideCurve)
        .Field("mcamMoveAsideFactor", &Mgr::mcamMoveAsideFactor)
        .Method("InitCamera", &Mgr::InitCamera)
        .Method("SetCameraBounds", &Mgr::SetCameraBounds)
        .Method("SetCameraPosition", &Mgr::SetCameraPosition)
        .Method("SetRoleObj", &Mgr::SetRoleObj)
        .Method("RecalcParams", &Mgr::RecalcParams)
        .Method("CalcCameraRootPos", &Mgr::CalcCameraRootPos)
        .Method("CalcCameraRootPosOutter", &Mgr::CalcCameraRootPosOutter)
        .Method("CalcDoublePos", &Mgr::CalcDoublePos)
        .Method("SetCanControlCamera", &Mgr::SetCanControlCamera)
        .Method("Lock", &Mgr::Lock)
        .Method("UnLock", &Mgr::UnLock)
        .Method("isLock", &Mgr::isLock)
        .Method("ShowSkillPointerCamera", &Mgr::ShowSkillPointerCamera)
        .Method("HideSkillPointerCamera", &Mgr::HideSkillPointerCamera)
        .Method("OnGetMsg_Entity_Tag_Goal", &Mgr::OnGetMsg_Entity_Tag_Goal)
        .StaticMethod("StopRefocusRole", &Mgr::StopRefocusRole)
        .StaticMethod("Shake", &Mgr::Shake)
        .Event("OnTouchUp", &Mgr::OnTouchUp)
        .Event("OnClickGround", &Mgr::OnClickGround);
}

}  // namespace vuror

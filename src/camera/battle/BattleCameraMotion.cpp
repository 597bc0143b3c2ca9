// The battle camera's timed motions and the actions besides plain following: shake, zoom, centring on the hero, the
// mid-point focus and the keep-aside goal.

#include "camera/battle/BattleCameraMgr.h"
#include "core/settings/GlobalSettings.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"

namespace vuror {
namespace {

// Shake stops and starts its routine under this one name, which is how a new shake finds and
// replaces the one still running.
constexpr std::string_view kShakeRoutine = "ShakeCamera";
// Upper limit of the focus point's lead over the hero, counted in multiples of doubleDis.
constexpr float kLongestLead = 2.5f;

}  // namespace

// ---- Shake and zoom

void BattleCameraMgr::Shake(float shakeStrength, int shakeCount, float duration, float dampingValue) {
    const Handle<BattleCameraMgr> camera = Instance();
    if (!camera) return;
    // The curve and the duration are stored before the routine starts, because ShakeRoutine reads
    // both members while it runs.
    camera->manimationCurveForShake = camera->CreateCurve_Shake(shakeStrength, shakeCount, duration, dampingValue);
    camera->mfDurationShake = duration;
    // The old shake is stopped first, otherwise two routines would write the shake node in the
    // same frame.
    camera->StopRoutines(kShakeRoutine);
    camera->StartRoutine(camera->ShakeRoutine(), kShakeRoutine);
}

Curve BattleCameraMgr::CreateCurve_Shake(float shakeStrength, int shakeCount, float duration,
                                         float dampingValue) const {
    std::vector<CurveKey> keys;
    float strength = shakeStrength;
    for (int i = 0; i < shakeCount; ++i) {
        // Damping applies before the first key, and the sign flips only between the ends. Strength
        // 1, count 5, duration 1 and damping 0.5 give the values 0, -0.25, 0.125, -0.0625, 0 at
        // the times 0, 0.2, 0.4, 0.6, 0.8. A count of zero or less leaves the loop unentered, so
        // nothing is divided by it.
        strength *= dampingValue;
        const bool isEnd = i == 0 || i == shakeCount - 1;
        if (!isEnd) strength = -strength;
        keys.push_back({.time = static_cast<float>(i) * (duration / static_cast<float>(shakeCount)),
                        .value = isEnd ? 0 : strength});
    }
    return Curve(std::move(keys));
}

Curve BattleCameraMgr::CreateCurve_Zoom(float finalDistance, float duration, bool easeInOut) const {
    // The zoom begins at the node's present depth, so a zoom started in the middle of another does
    // not jump.
    const float start = mzoomNode ? mzoomNode->localPosition().z : 0;
    return easeInOut ? Curve::EaseInOut(0, start, duration, finalDistance)
                     : Curve::Linear(0, start, duration, finalDistance);
}

Routine BattleCameraMgr::ShakeRoutine() {
    float t = 0;
    while (t <= mfDurationShake) {
        // Time advances before the curve is read, so the last pass can read it slightly beyond the
        // duration.
        t += Time::delta();
        if (mshakeNode) mshakeNode->SetLocalPosition({0, 0, manimationCurveForShake.Evaluate(t)});
        co_await NextFrame{};
    }
    // The node goes back to its rest position whatever the curve's last value was.
    if (mshakeNode) mshakeNode->SetLocalPosition(kZero);
}

Routine BattleCameraMgr::ZoomRoutine() {
    float t = 0;
    while (t <= mfDurationZoom) {
        t += Time::delta();
        if (mzoomNode) mzoomNode->SetLocalPosition({0, 0, manimationCurveForZoom.Evaluate(t)});
        co_await NextFrame{};
    }
    if (!mzoomNode) co_return;
    // The loop may overshoot the duration, so the final depth is set again from the curve's exact
    // end.
    mzoomNode->SetLocalPosition({0, 0, manimationCurveForZoom.Evaluate(mfDurationZoom)});
    // Depth 0 is the unzoomed state. A zoom that ends at another depth leaves mbIsZoom as it was.
    if (mzoomNode->localPosition().z == 0) mbIsZoom = false;
}

// ---- Centring

void BattleCameraMgr::MakeMainRoleCenter(float transTime, float keepTime) {
    if (misCameraFree) return;
    // Only one centring may run at a time, since each moves the same root.
    if (mtaskKeepCenter) mtaskKeepCenter.Stop();
    mtaskKeepCenter = Task(KeepRoleCenter(transTime, keepTime));
}

Routine BattleCameraMgr::KeepRoleCenter(float transTime, float keepTime) {
    mcameraAction = eCameraAction::FocusMainHero;
    // With no transition time the root jumps at once. The loop below is then skipped, which also
    // keeps transTime from dividing as zero.
    if (transTime <= 0 && mroleObj && mcameraRoot) {
        mcameraRoot->SetLocalPosition(CalcCameraRootPos(mroleObj->localPosition()));
        if (mcamera) mcamera->transform().SetLocalPosition(kZero);
    }
    float elapsed = 0;
    while (elapsed < transTime && mroleObj && mcameraRoot) {
        const float share = elapsed / transTime;
        // Each step blends from where the root stands now, not from a stored start, and works out
        // the goal afresh, so a walking hero is followed. With transTime 1 and frames of 0.25 the
        // shares are 0, 0.25, 0.5 and 0.75.
        mcameraRoot->SetLocalPosition(
            Lerp(mcameraRoot->localPosition(), CalcCameraRootPos(mroleObj->localPosition()), share));
        if (mcamera) {
            Transform& camera = mcamera->transform();
            camera.SetLocalPosition(Lerp(camera.localPosition(), kZero, share));
        }
        // The turn toward the hero is replaced at once by the look at the end point.
        mcameraRoot->LookAt(gameEndPlayerPosition);
        co_await NextFrame{};
        elapsed += Time::delta();
    }
    // The hold only lets time pass. The action stays FocusMainHero until it is over.
    while (keepTime > 0) {
        keepTime -= Time::delta();
        co_await NextFrame{};
    }
    mcameraAction = eCameraAction::None;
}

void BattleCameraMgr::StopKeepRoleCenter() {
    if (mcameraAction != eCameraAction::FocusMainHero || !mtaskKeepCenter) return;
    mtaskKeepCenter.Stop();
    mtaskKeepCenter = nullptr;
}

void BattleCameraMgr::StopRefocusRole() {
    const Handle<BattleCameraMgr> camera = Instance();
    if (!camera) return;
    // StopKeepRoleCenter acts only while the action is FocusMainHero, so the action may be cleared
    // only after this call.
    camera->StopKeepRoleCenter();
    camera->mcameraAction = eCameraAction::None;
}

// ---- What the camera does besides following

void BattleCameraMgr::CheckMainRoleMoving() {
    if (!mroleObj) return;
    const Vec3 position = mroleObj->position();
    mbIsRoleMoving = !NearlyEqual(position, mpriorFrameRolePos);
    if (mbIsRoleMoving) {
        // Right and Left are relative to the battle's direction. When x grows from 3 to 4 the
        // state is Right in a left-to-right battle and Left in the other kind.
        const eMoveState ahead = mbIsLeftToRight ? eMoveState::Right : eMoveState::Left;
        const eMoveState behind = mbIsLeftToRight ? eMoveState::Left : eMoveState::Right;
        if (mpriorFrameRolePos.x < position.x) {
            mcurMoveState = ahead;
        } else if (mpriorFrameRolePos.x > position.x) {
            mcurMoveState = behind;
        } else {
            // The hero moved, but not along x. A hero who stands still never gets here and keeps
            // the last state.
            mcurMoveState = eMoveState::Wait;
        }
    }
    // Stored last, because the comparison above needs the position of the previous call.
    mpriorFrameRolePos = position;
}

void BattleCameraMgr::CheckCameraAction() {
    if (misCameraFree) {
        mcameraAction = eCameraAction::None;
    } else {
        malwaysFocusRole = true;
        mcameraAction = eCameraAction::FocusMainHero;
    }
}

void BattleCameraMgr::UpdateCamera() {
    // The action is settled first, since the next step chooses its branch by it.
    CheckCameraAction();
    UpdateCameraLocalPos();
}

void BattleCameraMgr::UpdateCameraLocalPos() {
    malwaysFocusRole = true;
    if (mcamera) mcamera->transform().SetLocalPosition(kZero);
    if (mcameraAction == eCameraAction::FocusMidPoint) return Update_FocusMidPoint();
    // Only a negative wait lets the goal be set. The wait becomes 0 below, so the goal stays until
    // the wait is made negative again.
    if (mcameraAction != eCameraAction::KeepAside || mwaitBeforeKeepAside >= 0) return;
    switch (mcurMoveState) {
        case eMoveState::Right: mcameraTargetPosition = {mfHeroBestOffset, 0, 0}; break;
        case eMoveState::Left: mcameraTargetPosition = {-mfHeroBestOffset, 0, 0}; break;
        case eMoveState::Wait: mcameraTargetPosition = kZero; break;
    }
    mactiveMoveState = mcurMoveState;
    mwaitBeforeKeepAside = 0;
}

void BattleCameraMgr::Update_FocusMidPoint() {
    if (!mroleObj || !mtargetTrans || !mcameraRoot) return;
    const Vec3 hero = mroleObj->position();
    // Half of the way from the hero to the target, as an offset from the hero.
    const Vec3 middle = (mtargetTrans->position() + hero) * 0.5f - hero;
    mcenterOfBoth = Flat(middle);
    const float doubleDis = GlobalSettings::doubleDis();
    // The length must be taken before the vector is normalised below. With doubleDis 5, a half-way
    // offset of 15 gives 3, cut to 2.5, so the focus lies 12.5 from the hero. An offset of 2 gives
    // 0.4, raised to 1, so it lies 5 away.
    const float lead = std::clamp(Length(mcenterOfBoth) / doubleDis, 1.0f, kLongestLead);
    mcenterOfBoth = Normalized(mcenterOfBoth);
    doubleVector = hero + mcenterOfBoth * (doubleDis * lead);
    Move(*mcameraRoot, CalcCameraRootPos(doubleVector), CameraConfig::CAmFOLLOW_CENTER_SPD, true);
}

void BattleCameraMgr::SetMoveState(eMoveState moveState) {
    if (mcurMoveState != moveState) mcurMoveState = moveState;
}

}  // namespace vuror

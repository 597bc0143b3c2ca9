/*
 * Holds the per-frame work of small motion components, each acting on a transform: AutoRotate adds
 * a fixed step, CProtate and SelfRotate scale theirs by the frame's time, and AutoScale counts
 * time until it shrinks.
 */
#include "camera/showcase/MotionHelpers.h"

#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"

namespace vuror {
namespace {

const ResetWithProcess kReset{AutoRotate::m_canRotate};

}  // namespace

void AutoRotate::OnFirstFrame() {
    m_rotateObj = object();
}

void AutoRotate::OnFrame() {
    if (!m_canRotate || !m_rotateObj) return;
    Transform& turned = m_rotateObj->transform();
    turned.SetLocalEulerAngles(turned.localEulerAngles() + Vec3(0, rotateSpeed, 0));
}

void AutoScale::OnEnabled() {
    isActive = true;
    curTime = 0;
    transform().SetLocalScale(kOne);
}

void AutoScale::OnDisabled() {
    isActive = false;
    curTime = 0;
}

void AutoScale::OnFrame() {
    if (!isActive) return;
    // Tested before this frame's time is added, so the shrink comes one frame after the limit is
    // passed. Clearing isActive makes it happen once per enabling.
    if (curTime > time) {
        isActive = false;
        transform().SetLocalScale(Vec3(kShrunk));
    }
    curTime += Time::delta();
}

void BillBoard::OnFirstFrame() {
    cameraToLookAt = Camera::Main();
}

void BillBoard::OnFrame() {
    if (cameraToLookAt) transform().LookAt(cameraToLookAt->transform().position(), kUp);
}

void CProtate::OnFrame() {
    transform().Rotate(rotationVector * Time::delta());
}

void SelfRotate::OnFrame() {
    transform().Rotate(Vec3(xRotate, yRotate, zRotate) * Time::delta());
}

}  // namespace vuror

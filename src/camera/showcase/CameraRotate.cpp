/*
 * Runs the hero's show on the creation screen as a chain of touch states and coroutines. The
 * entrance animation must end before touches are heard; then a press on the model is held until
 * its release, and sideways movement in between decides whether it was a drag or a tap. A drag
 * turns the camera's parent and ends in a tween back to rest, while a tap starts an animation
 * whose watcher flips the flag that picks the next one. The flags change when an animation ends,
 * not when it starts.
 */
#include "camera/showcase/CameraRotate.h"

#include "camera/CameraRoot.h"
#include "camera/showcase/HeroShowcase.h"
#include "platform/base/Global.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/tween/Tweens.h"
#include "unit/Hero.h"
#include "unit/animation/AnimatorDriver.h"

namespace vuror {
namespace {

constexpr float kAnimationEnd = 0.95f;
constexpr float kStopCheckInterval = 0.02f;
/// Above this yaw the spring-back starts from the same angle below 0.
constexpr float kWrapYaw = 30;

const ResetWithProcess kReset{CameraAutoRotate::m_canRotate};

}  // namespace

// The rig is the camera's parent, and its tween is looked up there too. If the camera or parent is
// missing, both handles are empty and drags turn nothing.
void CameraRotate::InitModel(Handle<SceneObject> model) {
    m_modelObj = model;
    m_createCamera = CameraRoot::GetCamera(CameraType::Create);
    const Handle<Transform> rig = m_createCamera ? m_createCamera->transform().parent() : nullptr;
    m_rotateObj = rig ? Handle<SceneObject>(rig->object()) : nullptr;
    tr = rig ? rig->object().GetComponent<RotationTween>() : nullptr;
}

bool CameraRotate::IsMale() const {
    return m_modelObj && m_modelObj->name().find("nan") != std::string::npos;
}

void CameraRotate::OnFrame() {
    if (!canCheckTouch) return;
    if (Input::pointerPressed() && m_createCamera) {
        const std::vector<RayHit> hits =
            Physics::CastRayAll(m_createCamera->ScreenRay(Input::pointerPosition()), kRayLength);
        const SceneObject* own = &object();
        // The model may lie anywhere along the ray, not just in front. Once set, the press lasts
        // until the release, so the drag may leave the model.
        m_press =
            m_press || std::ranges::any_of(hits, [own](const RayHit& hit) { return &hit.collider->object() == own; });
    }
    if (!m_press) return;

    // The frame of the release still turns by the pointer's last move, before the release is judged.
    if (tr && tr->enabled()) tr->SetEnabled(false);
    if (std::exchange(canGet, false)) m_oldPoint = {Input::pointerPosition(), 0};
    m_curFramePoint = {Input::pointerPosition(), 0};
    Turn();
    if (Input::pointerReleased()) Release();
}

// The first frame of a press has no earlier point and only records one. Vertical movement doesn't
// count, so a purely vertical drag still ends as a tap.
void CameraRotate::Turn() {
    if (m_priorFramePoint != kZero) {
        const float diff = m_priorFramePoint.x - m_curFramePoint.x;
        if (diff != 0) m_canShow = false;
        isLeft = m_curFramePoint.x - m_oldPoint.x > 0;
        if (m_rotateObj) SwingRig(diff);
    }
    m_priorFramePoint = m_curFramePoint;
}

void CameraRotate::SwingRig(float diff) {
    Transform& rig = m_rotateObj->transform();
    Vec3 angles = rig.localEulerAngles();
    // Moving the pointer 10 pixels to the right gives a difference of -10 and turns the rig by -2
    // degrees.
    angles.y += diff * kDegreesPerPixel;
    rig.SetLocalEulerAngles(angles);
    // The yaw as the engine reports it, 0 to 360, held within the swing either side of 0.
    float yaw = rig.localEulerAngles().y;
    // Angles below zero are reported from 360 downwards, so 180 parts the two sides: 25 is cut to
    // 20, 335 is raised to 340, and 350, meaning -10, stays.
    if (yaw >= kSwing && yaw < 180) {
        yaw = kSwing;
    } else if (yaw >= 180 && yaw <= 360 - kSwing) {
        yaw = 360 - kSwing;
    }
    angles = rig.localEulerAngles();
    angles.y = yaw;
    rig.SetLocalEulerAngles(angles);
}

void CameraRotate::Release() {
    if (!m_canShow) {
        SpringBack();
    } else if (isWin) {
        PlayVictory();
    } else {
        PlayRest();
    }
    m_press = false;
    // Otherwise the next press would measure its first movement from where this one ended and
    // swing the rig at once.
    m_priorFramePoint = kZero;
    canGet = true;
}

void CameraRotate::SpringBack() {
    m_canShow = true;
    if (!tr || !m_rotateObj) return;
    const float yaw = m_rotateObj->transform().localEulerAngles().y;
    // After the clamp the yaw lies in 0 to 20 or 340 to 360. Taking 350 as -10 lets the tween run
    // the short way to 20, through 30 degrees instead of back through 330.
    tr->from = {0, yaw > kWrapYaw ? yaw - 360 : yaw, 0};
    tr->to = {0, isLeft ? kRestRight : kRestLeft, 0};
    tr->ResetToBeginning();
    tr->PlayForward();
}

void CameraRotate::PlayVictory() {
    const Handle<Hero> hero = IdleHeroOn(m_modelObj);
    if (!hero) return;
    hero->mAnimatorDriver->Victory(true);
    if (IsMale()) {
        ShowNanWinEffect();
    } else {
        ShowNvWinEffect();
    }
    mCoroutineManager.StartCoroutine(WinStop(hero));
}

void CameraRotate::PlayRest() {
    const Handle<Hero> hero = IdleHeroOn(m_modelObj);
    if (!hero) return;
    hero->mAnimatorDriver->Rest(true);
    mCoroutineManager.StartCoroutine(RestStop(hero));
}

Routine CameraRotate::PlayAppear(float delay) {
    // The hero is looked up only after the delay, so one that becomes ready during the wait still
    // makes its entrance.
    co_await Seconds{delay};
    const Handle<Hero> hero = IdleHeroOn(m_modelObj);
    if (!hero) co_return;
    hero->mAnimatorDriver->Appear(true);
    mCoroutineManager.StartCoroutine(AppearStop(hero));
    if (IsMale()) {
        ShowNanAppearEffect();
    } else {
        ShowNnAppearEffect();
    }
}

Routine CameraRotate::AppearStop(Handle<Hero> hero) {
    return StopWhenDone(hero, Animation::Appear);
}

Routine CameraRotate::WinStop(Handle<Hero> hero) {
    return StopWhenDone(hero, Animation::Victory);
}

Routine CameraRotate::RestStop(Handle<Hero> hero) {
    return StopWhenDone(hero, Animation::Rest);
}

// Polls until the driver is in the wanted animation and past the end mark; the first test keeps
// the play time of another animation from counting. If the hero or its driver goes away, the loop
// ends without changing any flag, so after a lost entrance touches stay off.
Routine CameraRotate::StopWhenDone(Handle<Hero> hero, Animation animation) {
    while (hero && hero->mAnimatorDriver) {
        const Handle<AnimatorDriver> driver = hero->mAnimatorDriver;
        const bool isIn = animation == Animation::Appear    ? driver->IsInAppear()
                          : animation == Animation::Victory ? driver->IsInVictory()
                                                            : driver->IsInRest();
        if (isIn && driver->Playtime() > kAnimationEnd) {
            switch (animation) {
                case Animation::Appear:
                    driver->Appear(false);
                    canCheckTouch = true;
                    break;
                case Animation::Victory:
                    driver->Victory(false);
                    isWin = false;
                    break;
                case Animation::Rest:
                    driver->Rest(false);
                    isWin = true;
                    break;
            }
            co_return;
        }
        co_await Seconds{kStopCheckInterval};
    }
}

void CameraRotate::ShowNanAppearEffect() {
    ShowModelEffect(effect_nanzhujue_appear, "nanzhujue_appear", m_modelObj);
}

void CameraRotate::ShowNnAppearEffect() {
    ShowModelEffect(effect_nvzhujue_appear, "nvzhujue_appear", m_modelObj);
}

void CameraRotate::ShowNanWinEffect() {
    ShowModelEffect(effect_nanzhujue_win, "nanzhujue_win", m_modelObj);
}

void CameraRotate::ShowNvWinEffect() {
    ShowModelEffect(effect_nvzhujue_win, "nvzhujue_win", m_modelObj);
}

void CameraAutoRotate::OnFrame() {
    if (!m_canRotate || !m_rotateCamera) return;
    Transform& camera = m_rotateCamera->transform();
    // The step doesn't depend on the frame time: a speed of 0.5 turns 30 degrees a second at 60
    // frames a second and half that at 30.
    camera.SetLocalEulerAngles(camera.localEulerAngles() + Vec3(0, rotateSpeed, 0));
}

}  // namespace vuror

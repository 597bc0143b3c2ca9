/*
 * Starts the grey effect on the battle camera in several ways and fades it out again. The starters
 * find the camera through `BattleCamera` and do nothing without it, except that `DoGray` can still
 * restart an effect it has kept. The static `gr` links the calls: `StartNew` replaces it, `DoGray`
 * reuses it, and `FinishGray` ends whichever effect it holds.
 */
#include "camera/fog/PostEffectX.h"

#include "battle/BattlePresenter.h"
#include "camera/scenes/HomeCameraMgr.h"
#include "platform/base/Global.h"
#include "platform/scene/Scene.h"

namespace vuror {
namespace {

constexpr float kFadeIn = 1;
constexpr float kFadeOut = 1;
constexpr float kGreyDepth = 5;
constexpr std::string_view kUiEffectCamera = "ViewRoot/UIEffectCamera";

const ResetWithProcess kReset{PostEffectX::gr};

void DisableCameraAt(std::string_view path, std::string_view note, std::string& switchedOff) {
    const Handle<SceneObject> found = Scene::Find(path);
    if (!found) return;
    if (const Handle<Camera> camera = found->GetComponent<Camera>()) camera->SetEnabled(false);
    // Added once the object exists, even if it carries no camera.
    switchedOff += note;
}

}  // namespace

Handle<Camera> PostEffectX::BattleCamera() {
    const Handle<Transform> camera = BattlePresenter::Instance().BattleCamera();
    return camera ? camera->object().GetComponent<Camera>() : nullptr;
}

void PostEffectX::StartNew(Camera& battleCamera) {
    // A second effect over the first would leave the first one's quad and camera on the screen for good.
    if (gr) gr->Remove();
    gr = battleCamera.object().AddComponent<Gray>();
    gr->DoGrayOnEffect(kFadeIn);
}

void PostEffectX::DoGrayBat() {
    if (const Handle<Camera> camera = BattleCamera()) StartNew(*camera);
}

void PostEffectX::DoGray() {
    const Handle<Camera> camera = BattleCamera();
    // An effect already held stays on the object it was added to; only its fade-in starts again.
    if (camera && !gr) gr = camera->object().AddComponent<Gray>();
    if (gr) gr->DoGrayOnEffect(kFadeIn);
}

std::string PostEffectX::DoGrayBat1() {
    const Handle<Camera> battle = BattleCamera();
    if (!battle) return {};
    battle->depth = kGreyDepth;
    std::string switchedOff;
    if (const Handle<SceneObject> effects = Scene::Find(kUiEffectCamera)) {
        if (const Handle<Camera> camera = effects->GetComponent<Camera>()) {
            camera->clearMode = ClearMode::Nothing;
            camera->SetEnabled(false);
        }
        // The text reports that the object was found, whether or not it had a camera to switch
        // off.
        switchedOff += " effectCam.dx ";
    }
    DisableCameraAt("CameraRoot/HomeCameraRoot", " homeCam.dx ", switchedOff);
    DisableCameraAt("CameraRoot/TestCameraRoot", " TestCam.dx ", switchedOff);
    for (const Handle<Camera>& camera : Scene::FindAll<Camera>()) {
        if (camera == battle) continue;
        camera->SetEnabled(false);
        switchedOff += " foreach:" + camera->name() + ".dx ";
    }
    // `Instance` logs a warning when there is no town camera, so this call does so in such scenes.
    // The same note may already stand in the text from the path lookup above.
    if (const Handle<HomeCameraMgr> home = HomeCameraMgr::Instance()) {
        if (home->mhomeCamera) home->mhomeCamera->SetEnabled(false);
        switchedOff += " homeCam.dx ";
    }
    StartNew(*battle);
    return switchedOff;
}

void PostEffectX::DoGrayBat2() {
    // Destroys the effect camera's object where `DoGrayBat1` only disables its camera. This comes
    // before the battle camera is checked, so the object goes even when no effect can start.
    if (const Handle<SceneObject> effects = Scene::Find(kUiEffectCamera)) Destroy(effects);
    const Handle<Camera> battle = BattleCamera();
    if (!battle) return;
    battle->depth = kGreyDepth;
    StartNew(*battle);
}

void PostEffectX::FinishGray() {
    if (gr) gr->Finish(kFadeOut);
}

}  // namespace vuror

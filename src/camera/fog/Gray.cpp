/*
 * Shows a camera's picture through a greying shader by sending it into a smaller texture and
 * drawing that on a quad seen by a second camera. The first frame builds the quad, camera and
 * texture; later frames move the shader's strength along whichever fade is running. Starting one
 * fade cancels the other, and the end of the fade-out hands the camera back to the screen and
 * disables the component. The shared instance lets the head-up display ask whether points need
 * scaling.
 */
#include "camera/fog/Gray.h"

#include <algorithm>

#include "camera/fog/ViewQuad.h"
#include "platform/base/Global.h"
#include "platform/base/Time.h"
#include "platform/os/Screen.h"
#include "platform/scene/Layers.h"

namespace vuror {
namespace {

// The quad lies on this layer and the grey camera draws nothing else.
constexpr std::string_view kLayer = "LockUI";
constexpr float kDepthAbove = 0.2f;
constexpr float kFarBeyondNear = 2;
constexpr float kQuadBeyondNear = 0.02f;

const ResetWithProcess kReset{Gray::instance};

}  // namespace

float Gray::HeadUpScreenScale() {
    return instance && instance->enabled() && instance->isDrawingIntoTexture() ? static_cast<float>(rtScal) : 1.0f;
}

bool Gray::isDrawingIntoTexture() const {
    return doGray && rt && cam && cam->targetTexture.get() == rt.get();
}

void Gray::DoGrayOnEffect(float fadeInTime) {
    SetEnabled(true);
    // A missing shader keeps the effect off however often a fade is asked for.
    doGray = !shaderMissing_;
    fin = true;
    fadeIn = fadeInTime;
    fadeInTimer = 0;
    fout = false;
    // A finished fade-out gave the camera back to the screen, so the texture is attached again.
    // Before the first frame there is no texture yet, and OnFirstFrame attaches it.
    if (rt && cam) cam->targetTexture = rt;
    if (gr) gr->SetActive(true);
}

void Gray::Finish(float fadeOutTime) {
    doGray = !shaderMissing_;
    fout = true;
    fadeOut = fadeOutTime;
    fadeOutTimer = 0;
    fin = false;
}

void Gray::OnFirstFrame() {
    instance = this;
    sh = Shader::Find(kShader);
    cam = object().GetComponent<Camera>();
    if (!sh || !cam) {
        shaderMissing_ = true;
        doGray = false;
        return;
    }
    // The grey camera copies the camera's settings, so it is made while the camera still draws to the screen.
    BuildQuad();
    // A 1920 by 1080 screen gives a texture of 960 by 540.
    rt = MakeAsset<RenderTexture>("Gray", Screen::width() / rtScal, Screen::height() / rtScal);
    pMat->SetMainTexture(rt);
    if (doGray) {
        cam->targetTexture = rt;
    } else {
        gr->SetActive(false);
    }
}

void Gray::BuildQuad() {
    gr = SceneObject::Create("Gray Camera", cam->transform());
    gr->transform().SetPosition(kZero);
    gr->transform().SetLocalScale(kOne);
    gr->transform().SetLocalRotation(kNoRotation);
    const Handle<Camera> grey = gr->AddComponent<Camera>();
    // Copied first, so that the mask, depth and far plane set below are not overwritten.
    grey->CopyFrom(*cam);
    grey->cullingMask = Layers::Mask(kLayer);
    grey->depth = cam->depth + kDepthAbove;
    // The view is only 2 deep, and the quad at 0.02 beyond the near plane lies inside it.
    grey->farClip = grey->nearClip + kFarBeyondNear;

    // The grey camera has the camera's field of view.
    const Handle<MeshRenderer> quad =
        CreateViewQuad("Gray Quad", MakeAsset<Material>("Gray", sh), *grey, Layers::Find(kLayer), kQuadBeyondNear);
    pMat = quad->material();
}

void Gray::OnFrame() {
    if (!doGray) return;
    if (fin) {
        // The timer stops at fadeIn. With fadeIn 1 the strength reaches its 0.9 ceiling after 0.9
        // seconds and holds there.
        fadeInTimer = std::min(fadeInTimer + Time::delta(), fadeIn);
        // No fade-in time gives the full strength at once.
        const float amount = fadeIn > 0 ? std::min(kFullGrey, fadeInTimer / fadeIn) : kFullGrey;
        if (pMat) pMat->SetFloat(kAmount, amount);
    }
    if (fout) {
        fadeOutTimer += Time::delta();
        const bool done = fadeOutTimer > fadeOut;
        // Cut back to the full time so that the last strength written is exactly 0.
        if (done) fadeOutTimer = fadeOut;
        if (pMat) pMat->SetFloat(kAmount, fadeOut > 0 ? 1 - fadeOutTimer / fadeOut : 0);
        if (done) {
            doGray = false;
            SetEnabled(false);
            DrawToScreen();
            if (gr) gr->SetActive(false);
        }
    }
}

void Gray::DrawToScreen() {
    // A target that something else has set meanwhile is left alone.
    if (cam && rt && cam->targetTexture.get() == rt.get()) cam->targetTexture = nullptr;
}

void Gray::Remove() {
    doGray = false;
    // The camera must let go of the texture before it is destroyed below.
    DrawToScreen();
    if (gr) DestroyImmediate(gr);
    if (rt) DestroyImmediate(rt);
    // A newer grey screen may have taken the place, and its handle must stay.
    if (instance.get() == this) instance = nullptr;
    Destroy(Handle<Gray>(this));
}

void Gray::OnDestruction() {
    DrawToScreen();
    if (gr) Destroy(gr);
    if (rt) Destroy(rt);
}

}  // namespace vuror

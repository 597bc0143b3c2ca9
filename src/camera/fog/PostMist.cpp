/*
 * Draws fog from a small texture that is rewritten when the pointer is released and uploaded only
 * every few draws or frames. `PostMist` hands its material to the camera as an image filter and
 * stores the clearing, so its texture starts at 0. `PostMist2` sits on a quad under the camera,
 * stores the fog instead, so starts at 1, and can also take its sources from world sights. In
 * both, `texs` keeps the sources, and pointer releases add to it until it is cleared.
 */
#include "camera/fog/PostMist.h"

#include "camera/fog/PostMist3.h"
#include "camera/fog/ViewQuad.h"
#include "platform/base/Global.h"
#include "platform/input/Input.h"
#include "platform/scene/Layers.h"

namespace vuror {
namespace {

constexpr int kScreenUploadDraws = 5;
constexpr int kQuadUploadFrames = 10;
constexpr float kQuadBeyondNear = 0.01f;

const ResetWithProcess kReset{PostMist2::Instance};

AssetRef<Texture> MakeTexture(std::string name, int width, int height, Color first) {
    Image image(width, height, PixelFormat::Alpha);
    image.Fill(first);
    return MakeAsset<Texture>(std::move(name), std::move(image),
                              TextureSampling{TextureFilter::Bilinear, TextureWrap::Clamp, false});
}

void AddSourceAtPointer(std::vector<MistTex>& sources, const Texture& texture) {
    sources.push_back(
        MistTex::AtScreenPoint(Input::pointerPosition(), PostMist3::kUnitSight, texture.width(), texture.height()));
}

}  // namespace

// ---- PostMist

void PostMist::OnFirstFrame() {
    sh = Shader::Find(kShader);
    cam = object().GetComponent<Camera>();
    // Without a shader or camera `tex` stays empty as well, and the other methods test it or
    // `doMist` before they do any work.
    if (!sh || !cam) {
        doMist = false;
        return;
    }
    material = MakeAsset<Material>("PostMist", sh);
    tex = MakeTexture("PostMist", PostMist3::texW, PostMist3::texH, kClear);
    material->SetTexture("_MistTex", tex);
    ResetMist();
    cam->clearMode = ClearMode::Nothing;
}

void PostMist::ResetMist() {
    texs.clear();
    // With no sources every clearing is 0, the same content as the texture has at the start.
    if (tex) WriteMist(*tex, texs, false);
}

void PostMist::OnFrame() {
    if (!doMist || !tex || !Input::pointerReleased()) return;
    AddSourceAtPointer(texs, *tex);
    WriteMist(*tex, texs, false);
}

AssetRef<Material> PostMist::imageFilter() {
    return doMist ? material : nullptr;
}

void PostMist::OnCameraDrawn() {
    // Pixel changes become visible with the next upload, so a release can take up to five draws to
    // show.
    if (++uploads % kScreenUploadDraws != 0 || !tex) return;
    tex->Upload();
}

// ---- PostMist2

void PostMist2::SetMist(Handle<Camera> cam) {
    if (Instance || !cam) return;
    const Handle<MeshRenderer> quad = CreateViewQuad("Mist2", MakeAsset<Material>("Mist2", Shader::Find(kShader)), *cam,
                                                     Layers::Find("Ground"), kQuadBeyondNear);
    const Handle<PostMist2> overlay = quad->object().AddComponent<PostMist2>();
    // `OnFirstFrame` binds the mist texture to `mat`, so the material must be set before that hook
    // runs.
    overlay->mat = quad->material();
    Instance = overlay;
}

// Without sources everything lies in fog, from the first frame on.
void PostMist2::OnFirstFrame() {
    tex = MakeTexture("Mist2", kWidth, kHeight, kWhite);
    if (mat) mat->SetTexture("_MistTex", tex);
}

void PostMist2::PassEntityight(std::span<const Entityight> sights) {
    // An empty list leaves the last sources and picture standing; it does not fog the whole view.
    if (sights.empty()) return;
    texs.clear();
    // No camera is passed, so `ConvertEntityight` falls back to the battle camera.
    for (const Entityight& sight : sights) texs.push_back(MistTex::ConvertEntityight(sight));
    if (tex) WriteMist(*tex, texs, true);
}

void PostMist2::ResetMist() {
    texs.clear();
    if (tex) WriteMist(*tex, texs, false);
}

void PostMist2::OnFrame() {
    if (!doMist || !tex || !Input::pointerReleased()) return;
    AddSourceAtPointer(texs, *tex);
    WriteMist(*tex, texs, true);
}

void PostMist2::OnLateFrame() {
    if (++uploads % kQuadUploadFrames != 0 || !tex) return;
    tex->Upload();
}

// ---- Mist2Adapter

void Mist2Adapter::OnFirstFrame() {
    PostMist2::SetMist(object().GetComponent<Camera>());
}

}  // namespace vuror

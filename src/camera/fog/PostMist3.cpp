/*
 * Keeps the fog of war up to date in steps spread over frames. `SetMistPerspect` builds the quad
 * and the companion camera, and `OnFirstFrame` binds the textures to the material. After that
 * `OnFrame` gathers the units' positions every 15 frames and `RewriteTextures` fills both textures
 * on the texel grid, while `OnLateFrame` uploads them and hands the mist to the map ruler on its
 * own counters. `texs` holds the current sources, and `MaskBy` answers from it, not from the
 * texture, so its answer does not wait for an upload.
 */
#include "camera/fog/PostMist3.h"

#include <algorithm>
#include <cstdint>

#include "battle/MapManager.h"
#include "camera/fog/MapRuler.h"
#include "camera/fog/ViewQuad.h"
#include "platform/base/Global.h"
#include "platform/input/Input.h"
#include "platform/os/Screen.h"
#include "platform/scene/Layers.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr int kRefreshFrames = 15;
constexpr int kFlushFrames = 17;
constexpr int kMaskUploadFrames = 6;
constexpr int kMistUploadFrames = 10;
constexpr float kQuadBeyondNear = 0.01f;
constexpr int kCompanionWidth = 480;
constexpr int kCompanionHeight = 270;
constexpr float kCompanionNearOffset = 0.5f;
constexpr float kCompanionDepth = 12;

const ResetWithProcess kReset{PostMist3::Instance};

// Both textures start all fog and all unexplored.
AssetRef<Texture> MakeMistTexture(std::string name) {
    Image image(PostMist3::texW, PostMist3::texH, PixelFormat::Alpha);
    image.Fill(kWhite);
    return MakeAsset<Texture>(std::move(name), std::move(image),
                              TextureSampling{TextureFilter::Bilinear, TextureWrap::Clamp, false});
}

}  // namespace

void PostMist3::SetMistPerspect(Handle<Camera> cam) {
    if (Instance || !cam) return;
    const Handle<MeshRenderer> quad = CreateViewQuad("Mist", MakeAsset<Material>("Mist", Shader::Find(kShader)), *cam,
                                                     Layers::Find("Unit"), kQuadBeyondNear);
    const Handle<PostMist3> overlay = quad->object().AddComponent<PostMist3>();
    overlay->mat = quad->material();
    // The companion's picture and the material must both be in place before `OnFirstFrame`, which
    // binds the one to the other.
    overlay->bg = CreateCompanyCam(*cam, *overlay);
    Instance = overlay;
}

AssetRef<RenderTexture> PostMist3::CreateCompanyCam(Camera& camBat, PostMist3& p3) {
    const Handle<SceneObject> object = SceneObject::Create("CompanyCamera", camBat.transform());
    object->transform().ResetLocalPose();
    const Handle<Camera> camera = object->AddComponent<Camera>();
    // The copy comes first, because the assignments below replace some of the copied settings.
    camera->CopyFrom(camBat);
    AssetRef<RenderTexture> picture = MakeAsset<RenderTexture>("CompanyCamera", kCompanionWidth, kCompanionHeight);
    camera->targetTexture = picture;
    camera->cullingMask = Layers::Mask({"Map", "Ground"});
    // The fog quad lies 0.01 beyond the battle camera's near plane. Starting 0.5 beyond it leaves
    // the quad in front of this camera's view, and the quad's layer is not in the culling mask
    // either.
    camera->nearClip = camBat.nearClip + kCompanionNearOffset;
    camera->clearMode = ClearMode::SolidColor;
    camera->depth = kCompanionDepth;
    p3.bgCam = object;
    return picture;
}

void PostMist3::OnFirstFrame() {
    tex = MakeMistTexture("MistTex");
    mask = MakeMistTexture("Mask");
    // The textures are made even without a material, so sources can still be written.
    if (!mat) return;
    mat->SetTexture("_MistTex", tex);
    mat->SetTexture("Bg", bg);
    mat->SetTexture("Mask", mask);
}

bool PostMist3::MaskBy(int sx, int sy) const {
    const int screenWidth = Screen::width();
    const int screenHeight = Screen::height();
    if (screenWidth <= 0 || screenHeight <= 0) return true;
    // In 64 bits, so that a point far off the screen cannot overflow; the division still truncates towards zero.
    const int64_t i = int64_t{sx} * (tex ? tex->width() : texW) / screenWidth;
    const int64_t j = int64_t{sy} * (tex ? tex->height() : texH) / screenHeight;
    // Column 960 of a screen 1920 wide gives 960 * 33 / 1920 = 16 after truncation. With a sight
    // of 7 the clearing drops below 0.5 beyond 9.5 texels from the deciding source. Without
    // sources it is 0, so every point counts as fogged.
    return MistTex::GetMistAmt(ToInt(static_cast<double>(i)), ToInt(static_cast<double>(j)), texs) < 0.5f;
}

void PostMist3::OnFrame() {
    if (!doMist) return;
    if (++p % kRefreshFrames != 0) return;
    p = 0;
    RefreshSources();
}

void PostMist3::RefreshSources() {
    std::vector<Entityight> sights;
    for (const TargetTag tag : {TargetTag::HeroAndMonster, TargetTag::Building}) {
        for (const UnitHandle& unit : CopyOf(MapManager::Instance().GetMapEntity(TeamType::LM, tag))) {
            // Handles whose unit is gone are skipped. If none is left, `PassEntityight` returns
            // early and the previous sources stay in force.
            if (unit) sights.push_back({unit->position(), kUnitSight});
        }
    }
    PassEntityight(sights);
}

Handle<Camera> PostMist3::ownCamera() const {
    // `CreateViewQuad` hangs the quad under the camera's transform, so the parent's object carries
    // the camera. If none is found, the conversion falls back to `PostEffectX::BattleCamera`.
    const Handle<Transform> parent = transform().parent();
    return parent ? parent->object().GetComponent<Camera>() : nullptr;
}

void PostMist3::PassEntityight(std::span<const Entityight> sights) {
    if (sights.empty()) return;
    texs.clear();
    // The battle camera is the one the overlay hangs under.
    const Handle<Camera> camera = ownCamera();
    for (const Entityight& sight : sights) texs.push_back(MistTex::ConvertEntityight(sight, camera));
    RewriteTextures();
}

void PostMist3::RewriteTextures() {
    if (!tex) return;
    const Handle<MapRuler> ruler = MapRuler::map;
    int cx = 0, cy = 0;
    // Without the companion camera the window is taken round cell (0, 0).
    if (ruler && bgCam) ruler->GetCamXY(bgCam->transform().position(), cx, cy);
    for (int i = 0; i < texW; ++i) {
        for (int j = 0; j < texH; ++j) {
            const float clearing = MistTex::GetNear(i, j, texs);
            // Without a ruler the mask keeps its last content, and only the mist is rewritten.
            if (ruler && mask) {
                const int x = MapRuler::WindowCell(i, cx, mask->width() / 2, ruler->width);
                const int y = MapRuler::WindowCell(j, cy, mask->height() / 2, ruler->height);
                mask->SetPixel(i, j, white * ruler->ReadMask(x, y));
            }
            tex->SetPixel(i, j, white * (1 - clearing));
        }
    }
}

void PostMist3::ResetMist() {
    texs.clear();
    if (tex) WriteMist(*tex, texs, false);
}

void PostMist3::SetUnitPos() {
    if (!Input::pointerReleased() || !tex) return;
    // The added source lasts until the next refresh that finds a unit, since that replaces the
    // whole list.
    texs.push_back(MistTex::AtScreenPoint(Input::pointerPosition(), kUnitSight, tex->width(), tex->height()));
    RewriteTextures();
}

void PostMist3::OnLateFrame() {
    ++k;
    // `k2` runs apart from `k`, so the flush every 17 frames drifts against the uploads.
    if (++k2 % kFlushFrames == 0) {
        k2 = 0;
        const Handle<MapRuler> ruler = MapRuler::map;
        if (ruler && bgCam && tex) ruler->FlushPixel(bgCam->transform().position(), *tex);
    }
    // `k` goes back to 0 at 10, so it equals 6 once per round: the mask is uploaded on the sixth
    // frame and the mist on the tenth, each once in ten frames.
    if (k % kMaskUploadFrames == 0 && mask) mask->Upload();
    if (k % kMistUploadFrames == 0) {
        k = 0;
        if (tex) tex->Upload();
    }
}

}  // namespace vuror

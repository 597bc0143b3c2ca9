/*
 * Draws one camera's view: it picks the renderers that matter, collects their draw calls and
 * flushes them to the device, shadows before picture. A renderer becomes a candidate by layer, and
 * stays one if it is in view or casts a shadow into the view. The hooks and `Submit` run renderer
 * code that may destroy or disable renderers, so handles are checked again after that point. The
 * lights gathered at the start serve the whole pass, and the candidate and call lists are members
 * that successive draws reuse.
 */
#include "platform/render/CameraPass.h"

#include <algorithm>
#include <numbers>

#include "platform/base/Time.h"
#include "platform/render/Frustum.h"
#include "platform/render/RenderLists.h"
#include "platform/render/RenderSettings.h"

namespace vuror::platform {
namespace {

constexpr int kShadowMapSizes[] = {512, 1024, 2048};  // by quality level
constexpr float kLeastFogDepth = 1e-4f;

int ShadowMapSize() {
    // Levels outside the table take its nearest end: -1 gives 512 and 5 gives 2048.
    return kShadowMapSizes[Clamp<int>(Graphics::qualityLevel(), 0, std::size(kShadowMapSizes) - 1)];
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// The linear terms are an offset and a slope: a start of 10 and an end of 50 give 1.25 and -0.025,
// so offset + slope * distance is 1 at 10 and 0 at 50. The exponential terms carry log2(e), which
// turns a power of e into a power of 2. The least depth avoids a division by zero when start and
// end coincide.
Vec4 FogTerms(const RenderSettings& settings) {
    constexpr float kLog2E = std::numbers::log2e_v<float>;
    const float depth = std::max(settings.fogEndDistance - settings.fogStartDistance, kLeastFogDepth);
    switch (settings.fogMode) {
        case FogMode::Linear: return {settings.fogEndDistance / depth, -1 / depth, 0, 0};
        case FogMode::ExponentialSquared: return {1, 0, 0, -settings.fogDensity * settings.fogDensity * kLog2E};
        default: return {1, 0, -settings.fogDensity * kLog2E, 0};
    }
}

void Describe(const Camera& camera, ViewSetup& view) {
    const RenderSettings& settings = RenderSettings::current();
    view.view = camera.viewMatrix();
    view.projection = camera.projectionMatrix();
    // `DepthOnly` leaves the colour as the caller set it but still clears depth; `Nothing` clears
    // neither here.
    if (camera.clearMode == ClearMode::SolidColor) view.clearColor = camera.backgroundColor;
    view.clearDepth = camera.clearMode != ClearMode::Nothing;
    view.ambientSky = Rgb(settings.ambientSky);
    view.ambientGround = Rgb(settings.ambientGround);
    if (settings.fog) view.fog = ViewFog{Rgb(settings.fogColor), FogTerms(settings)};
}

// Null when the index is outside the list or the entry has no colour texture; callers take that as
// not lightmapped.
const Texture* LightmapOf(const Renderer& renderer) {
    const std::vector<Lightmap>& lightmaps = RenderSettings::current().lightmaps;
    const int index = renderer.lightmapIndex();
    return index >= 0 && index < std::ssize(lightmaps) ? lightmaps[index].color.get() : nullptr;
}

bool IsLit(const Material* material) {
    return material && material->shader() && material->shader()->source().lit;
}

// Judges by the first pass alone and reads material and shader unchecked, so `Gather` calls it
// only after `IsDrawable` has accepted the call.
bool CastsShadow(const DrawCall& call) {
    const ShaderPass& pass = call.material->shader()->source().passes.front();
    return call.material->renderQueue() <= DrawQueue::kLastSolid && pass.depthWrite;
}

}  // namespace

void CameraPass::Draw(Camera& camera, ViewSetup view, GraphicsDevice& device, DrawStatistics& statistics) {
    Describe(camera, view);
    lights_.Gather(camera.cullingMask);
    FindCandidates(camera, view);
    const std::optional<ShadowVolume> volume = FindShadowCasters(camera);
    // Has to wait for the shadow search, since a renderer outside the view may still throw a
    // shadow into it.
    std::erase_if(candidates_, [](const Candidate& entry) { return !entry.inView && !entry.castsShadow; });

    // All hooks come first, so that nothing changes under a call that has been taken.
    RunHooks(camera);
    for (const Candidate& candidate : candidates_) Gather(candidate, camera, view);
    // Before the picture is flushed, because the picture reads the finished shadow map through
    // `view.shadows`.
    if (volume) view.shadows = DrawShadows(*volume, device, statistics);
    picture_.Flush(device, view, statistics);
}

void CameraPass::FindCandidates(const Camera& camera, const ViewSetup& view) {
    candidates_.clear();
    for (const Handle<Renderer> renderer : Global<RenderLists>().renderers()) {
        if (renderer && (camera.cullingMask & Layers::Mask(renderer->object().layer())))
            candidates_.push_back({renderer});
    }
    const Frustum frustum(view.projection * view.view);
    // Measured in a second loop, so that no `bounds()` runs while the shared renderer list is
    // being walked.
    for (Candidate& candidate : candidates_) {
        RunGuarded("measuring", candidate.renderer.get(), [&] { candidate.bounds = candidate.renderer->bounds(); });
        candidate.inView = frustum.MayTouch(candidate.bounds);
    }
}

// Gives nothing when no light casts shadows or when nothing in view could show one, which spares
// the shadow map altogether.
std::optional<ShadowVolume> CameraPass::FindShadowCasters(const Camera& camera) {
    const ViewLights::Source* light = lights_.shadowing();
    if (!light) return std::nullopt;

    std::optional<float> floorHeight;
    for (const Candidate& candidate : candidates_) {
        const Renderer& renderer = *candidate.renderer;
        if (!candidate.inView || !renderer.receivesShadows() || !IsLit(renderer.DrawnMaterial())) continue;
        // Ends as the lowest underside among the lit receivers in view: undersides at 2 and -1
        // give -1.
        floorHeight = std::min(floorHeight.value_or(candidate.bounds.min.y), candidate.bounds.min.y);
    }
    if (!floorHeight) return std::nullopt;

    const float distance = RenderSettings::current().shadowDistance;
    const ShadowVolume volume(camera, light->rotation, distance, *floorHeight, ShadowMapSize());
    const Frustum frustum(volume.projection * volume.view);
    // Tested against the light's volume and not the camera's view, so casters behind or beside the
    // camera count too.
    for (Candidate& candidate : candidates_) {
        const Renderer& renderer = *candidate.renderer;
        // The shadow of a lightmapped renderer is in the lightmaps already.
        const bool isBaked = light->isBaked && LightmapOf(renderer);
        candidate.castsShadow = renderer.castsShadows() && !isBaked &&
                                (light->mask & Layers::Mask(renderer.object().layer())) &&
                                frustum.MayTouch(candidate.bounds);
    }
    return volume;
}

void CameraPass::RunHooks(Camera& camera) {
    for (const Candidate& candidate : candidates_) {
        Renderer* renderer = candidate.renderer.get();
        // An earlier hook may have destroyed this renderer.
        if (!renderer) continue;
        // Renderers kept only for their shadow are marked as drawn as well.
        renderer->lastDrawnFrame_ = Time::frame();
        RunGuarded("the hook before drawing", renderer, [&] { renderer->beforeDraw(camera); });
    }
}

void CameraPass::Gather(const Candidate& candidate, const Camera& camera, const ViewSetup& view) {
    Renderer* renderer = candidate.renderer.get();
    if (!renderer || !renderer->isActiveAndEnabled()) return;
    submitted_.clear();
    // If `Submit` fails, none of the renderer's calls are drawn, not even those it had already
    // added.
    if (!RunGuarded("drawing", renderer, [&] { renderer->Submit(camera, submitted_); })) return;

    // View space looks along -z, so the negated z grows with distance ahead of the camera.
    const float distance = -(view.view * Vec4(candidate.bounds.center(), 1)).z;
    for (DrawCall& call : submitted_) {
        if (!DrawList::IsDrawable(call)) continue;
        // The two lists are filled independently: a caster out of view goes to the shadows alone,
        // and a transparent call in view to the picture alone.
        if (candidate.castsShadow && CastsShadow(call)) shadows_.Add(call);
        if (!candidate.inView) continue;

        DrawLights lights;
        if (IsLit(call.material)) {
            call.lightmap = LightmapOf(*renderer);
            // Uses the lightmap, so that has to be set on the line before. Unlit calls skip both
            // and keep default lights.
            lights = lights_.Reaching(candidate.bounds, renderer->object().layer(), call.lightmap);
            lights.shadowed &= renderer->receivesShadows();
        }
        picture_.Add(call, renderer->sortingOrder(), distance, lights);
    }
}

ViewShadows CameraPass::DrawShadows(const ShadowVolume& volume, GraphicsDevice& device, DrawStatistics& statistics) {
    const int size = ShadowMapSize();
    // The map is kept from one draw to the next and made again only when the quality level asks
    // for another size.
    if (!shadowMap_ || shadowMap_->width() != size) {
        DestroyImmediate(shadowMap_);
        shadowMap_ = MakeAsset<RenderTexture>("shadows", size, size, TargetKind::ShadowMap);
    }
    const ViewSetup view{.target = shadowMap_.get(),
                         .viewport = {0, 0, size, size},
                         .clearDepth = true,
                         .view = volume.view,
                         .projection = volume.projection};
    shadows_.Flush(device, view, statistics);
    // The shadowing light can be read unchecked, because a volume exists only if
    // `FindShadowCasters` found that light.
    return {shadowMap_.get(), volume.worldToMap(), lights_.shadowing()->shadowStrength, volume.texelSize};
}

}  // namespace vuror::platform

/*
 * Swaps the global lightmap list for the menu scene and sets lightmap or batching state on single
 * objects. The switcher's lists are built in `OnFirstFrame`, so a switch made earlier would
 * install an empty list.
 */
#include "presentation/environment/LightmapSwitches.h"

#include <array>

#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace vuror {
namespace {

constexpr float kBatchingDelay = 1;

std::vector<Lightmap> ColourOnly(const std::vector<AssetRef<Texture>>& textures) {
    std::vector<Lightmap> lightmaps;
    lightmaps.reserve(textures.size());
    // The second map of each entry stays empty, as only colour textures are given.
    for (const AssetRef<Texture>& texture : textures) lightmaps.push_back({texture, nullptr});
    return lightmaps;
}

}  // namespace

void MainmenuLightmapSwitcher::OnFirstFrame() {
    duskData = ColourOnly(duskLMs);
    nightData = ColourOnly(nightLMs);
    dayData = ColourOnly(dayLMs);
}

void MainmenuLightmapSwitcher::Switch(Slot shown, const std::vector<Lightmap>& lightmaps) {
    // The order must match the `Slot` enum, whose value is used as the index.
    const std::array<Handle<SceneObject>, 3> slots{objDusk, objNight, objDay};
    const auto index = static_cast<size_t>(shown);
    if (slots[index]) slots[index]->SetActive(true);
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (slot != index && slots[slot]) slots[slot]->SetActive(false);
    }
    RenderSettings::current().lightmaps = lightmaps;
}

void SetLightmapIndex::ResetRenderLightMapIndex(int index) {
    // Stored even when negative or when no renderer is found, so the field shows the last request,
    // not what the renderer uses.
    lightmapIndex = index;
    if (index < 0) return;
    const Handle<MeshRenderer> renderer = object().GetComponent<MeshRenderer>();
    if (!renderer) return;
    renderer->SetLightmapIndex(index);
    renderer->SetLightmapScaleOffset(lightmapScaleOffset);
}

void AlreadyLightmap::OnFirstFrame() {
    if (const Handle<Light> light = object().GetComponent<Light>()) light->bakedIndex = 0;
}

Routine StaticBatching::doStaticBatching() {
    co_await Seconds{kBatchingDelay};
    MeshRenderer::CombineIntoStaticBatch(object());
}

}  // namespace vuror

/*
 * Merges an object's lightmaps into the global list and rewrites the indices of its renderers to
 * match. `ApplyLightmaps` builds a table from local to global index, and `applyRendererInfo` looks
 * each renderer up in it. Merging happens on creation, before the first frame batches the tree.
 */
#include "presentation/environment/PrefabLightmapData.h"

#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace vuror {

void PrefabLightmapData::OnCreation() {
    ApplyLightmaps(mRendererInfos, mLightmapFars, mLightmapNears);
    RenderSettings::current().lightmapMode = LightmapMode::NonDirectional;
}

void PrefabLightmapData::OnFirstFrame() {
    MeshRenderer::CombineIntoStaticBatch(objBatchRoot ? *objBatchRoot : object());
}

void PrefabLightmapData::ApplyLightmaps(const std::vector<RendererInfo>& rendererInfos,
                                        const std::vector<AssetRef<Texture>>& lightmapFars,
                                        const std::vector<AssetRef<Texture>>& lightmapNears) {
    if (rendererInfos.empty()) {
        Log::Error("ApplyLightmaps renderer info is null !");
        return;
    }
    std::vector<Lightmap> lightmaps = RenderSettings::current().lightmaps;
    // The search stops at the entries present before this call, so equal textures within one
    // object each get their own entry.
    const size_t existing = lightmaps.size();
    std::vector<int> offsets;
    for (size_t i = 0; i < lightmapFars.size(); ++i) {
        const AssetRef<Texture>& color = lightmapFars[i];
        size_t found = 0;
        while (found < existing && !checkTowTextureSame(lightmaps[found].color, color)) ++found;
        // With two entries in the scene, a texture matching entry 1 followed by a new one gives
        // the offsets {1, 2}: the new one lands at the end of the list.
        offsets.push_back(static_cast<int>(found < existing ? found : lightmaps.size()));
        if (found < existing) continue;
        lightmaps.push_back({color, i < lightmapNears.size() ? lightmapNears[i] : nullptr});
    }
    applyRendererInfo(rendererInfos, offsets);
    RenderSettings::current().lightmaps = std::move(lightmaps);
}

bool PrefabLightmapData::checkTowTextureSame(const AssetRef<Texture>& left, const AssetRef<Texture>& right) {
    // Two missing textures count as the same; a missing and a present one do not.
    if (left && right) return left->name() == right->name();
    return !left && !right;
}

void PrefabLightmapData::applyRendererInfo(const std::vector<RendererInfo>& rendererInfos,
                                           const std::vector<int>& offsetIndexs) {
    for (const RendererInfo& info : rendererInfos) {
        // Negative values must be dropped before the cast, which would turn them into huge
        // indices.
        if (!info.renderer || info.LightmapIndex < 0) continue;
        const auto index = static_cast<size_t>(info.LightmapIndex);
        if (index >= offsetIndexs.size()) continue;
        info.renderer->SetLightmapIndex(offsetIndexs[index]);
        info.renderer->SetLightmapScaleOffset(info.LightmapOffsetScale);
    }
}

}  // namespace vuror

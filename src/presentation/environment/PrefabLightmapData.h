#pragma once
// The lightmaps that travel with a scene or a stored object. On the root of such an object it merges its textures into
// the scene's lightmap list when created, points its renderers at the right entries, and has its tree batched.
// Textures match by name, so an object loaded twice reuses the entries of the first time.

#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Renderer;
class Texture;
}  // namespace vuror::platform

namespace vuror {

struct RendererInfo {
    Handle<Renderer> renderer;
    /// Into the colour lightmaps of its object.
    int LightmapIndex = 0;
    /// Scale in x and y, offset in z and w.
    Vec4 LightmapOffsetScale{1, 1, 0, 0};
};

class PrefabLightmapData : public Behaviour {
public:
    void ApplySelfSettingLightmaps() { ApplyLightmaps(mRendererInfos, mLightmapFars, mLightmapNears); }
    /// A directional map beyond `lightmapNears` is none, and a renderer whose index lies outside `lightmapFars` stays
    /// as it was.
    static void ApplyLightmaps(const std::vector<RendererInfo>& rendererInfos,
                               const std::vector<AssetRef<Texture>>& lightmapFars,
                               const std::vector<AssetRef<Texture>>& lightmapNears);
    static bool checkTowTextureSame(const AssetRef<Texture>& left, const AssetRef<Texture>& right);
    static void applyRendererInfo(const std::vector<RendererInfo>& rendererInfos, const std::vector<int>& offsetIndexs);

    std::vector<RendererInfo> mRendererInfos;
    std::vector<AssetRef<Texture>> mLightmapFars;
    std::vector<AssetRef<Texture>> mLightmapNears;
    Handle<SceneObject> objBatchRoot;

private:
    void OnCreation() override;
    void OnFirstFrame() override;
};

}  // namespace vuror

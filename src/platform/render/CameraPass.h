#pragma once

#include <optional>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadowVolume.h"
#include "platform/render/ViewLights.h"

namespace vuror::platform {

/// One camera's drawing of the scene: culling, the renderers' hooks and calls, the shadow map, the picture. The
/// `FrameDrawer` owns the one that all cameras take turns with.
class CameraPass {
public:
    /// `view` comes with its target and viewport.
    void Draw(Camera& camera, ViewSetup view, GraphicsDevice& device, DrawStatistics& statistics);

private:
    struct Candidate {
        Handle<Renderer> renderer;
        Bounds bounds;
        bool inView = false;
        bool castsShadow = false;
    };

    void FindCandidates(const Camera& camera, const ViewSetup& view);
    /// Nothing when no shadow could be seen.
    std::optional<ShadowVolume> FindShadowCasters(const Camera& camera);
    void RunHooks(Camera& camera);
    void Gather(const Candidate& candidate, const Camera& camera, const ViewSetup& view);
    ViewShadows DrawShadows(const ShadowVolume& volume, GraphicsDevice& device, DrawStatistics& statistics);

    std::vector<Candidate> candidates_;
    std::vector<DrawCall> submitted_;
    ViewLights lights_;
    DrawList picture_;
    DrawList shadows_;
    AssetRef<RenderTexture> shadowMap_;
};

}  // namespace vuror::platform

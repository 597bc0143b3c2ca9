#pragma once

#include <memory>
#include <vector>

#include "platform/render/CameraPass.h"

namespace vuror::platform {

/// What stands behind `Graphics`: a `Global`, private to this directory, that draws each frame into a texture of the
/// screen's size and has the device show it.
class FrameDrawer : public Tracked {
public:
    FrameDrawer();

    GraphicsDevice& device() { return device_ ? *device_ : *nullDevice_; }
    /// Null goes back to the null device.
    void SetDevice(GraphicsDevice* device) { device_ = device; }
    const DrawStatistics& statistics() const { return lastStatistics_; }
    /// Of the last frame; null before the first.
    const AssetRef<RenderTexture>& picture() const { return picture_; }

    void DrawCamera(Camera& camera);

    int qualityLevel = 1;

private:
    void DrawFrame();
    void OrderCameras();
    const RenderTexture& ScreenTarget();
    void ApplyFilter(const Material& filter, const ViewSetup& view);

    std::unique_ptr<GraphicsDevice> nullDevice_ = MakeNullDevice();
    GraphicsDevice* device_ = nullptr;
    AssetRef<RenderTexture> picture_;
    AssetRef<RenderTexture> filterSource_;
    std::vector<Handle<Camera>> cameras_;
    CameraPass pass_;
    DrawList flatCalls_;
    DrawStatistics statistics_;
    DrawStatistics lastStatistics_;
    bool inCameraTurn_ = false;
};

}  // namespace vuror::platform

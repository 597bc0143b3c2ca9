/*
 * Stands in for the graphics hardware when nothing is to be shown: views, draws and copies are
 * accepted and dropped, and `producesPixels` tells callers that they can skip the work of
 * preparing them.
 */
#include "platform/render/RenderTexture.h"
#include "platform/render/device/GraphicsDevice.h"

namespace vuror::platform {
namespace {

class NullDevice final : public GraphicsDevice {
public:
    bool producesPixels() const override { return false; }
    std::string description() const override { return "no graphics device"; }
    void BeginView(const ViewSetup&) override {}
    void Draw(const DrawCall&, const Shader&, size_t, const DrawLights&) override {}
    void Copy(const RenderTexture&, PixelRect, const RenderTexture&, PixelRect) override {}
    // Still has the texture's width and height, so code that goes by the size of the picture works
    // without a device.
    Image Read(const RenderTexture& texture) override { return {texture.width(), texture.height()}; }
    void EndFrame(const RenderTexture&) override {}
    void Finish() override {}
};

}  // namespace

std::unique_ptr<GraphicsDevice> MakeNullDevice() {
    return std::make_unique<NullDevice>();
}

}  // namespace vuror::platform

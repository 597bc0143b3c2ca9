/*
 * Passes the static drawing interface on to the one process-wide FrameDrawer, which holds the
 * device, the last picture, the counts and the quality level. A Display lends that drawer its GL
 * device on construction and takes it back on destruction, so the drawer never owns it.
 */
#include "platform/render/Graphics.h"

#include "platform/os/Files.h"
#include "platform/render/FrameDrawer.h"

namespace vuror::platform {

void Graphics::Start() {
    Global<FrameDrawer>();
}

GraphicsDevice& Graphics::device() {
    return Global<FrameDrawer>().device();
}

DrawStatistics Graphics::statistics() {
    return Global<FrameDrawer>().statistics();
}

Image Graphics::Screenshot() {
    const AssetRef<RenderTexture>& picture = Global<FrameDrawer>().picture();
    // Without a picture the new image is all zeros at the screen's size, and the loop below turns
    // that into opaque black.
    Image image = picture ? picture->ReadPixels() : Image(Screen::width(), Screen::height());
    for (int y = 0; y < image.height(); ++y) {
        uint8_t* row = image.Row(y);
        for (int x = 0; x < image.width(); ++x) row[4 * x + 3] = UINT8_MAX;
    }
    return image;
}

void Graphics::SaveScreenshot(const std::filesystem::path& path) {
    WriteWholeFile(path, Screenshot().EncodePng());
}

int Graphics::qualityLevel() {
    return Global<FrameDrawer>().qualityLevel;
}

void Graphics::SetQualityLevel(int level) {
    Global<FrameDrawer>().qualityLevel = level;
}

// The members are declared window first, so the device is made after the window and destroyed
// before it.
Display::Display(const WindowOptions& options) : window_(options), device_(MakeGlDevice()) {
    Global<FrameDrawer>().SetDevice(device_.get());
}

Display::~Display() {
    // This body runs before device_ is destroyed, so the drawer lets go of the pointer while it is
    // still valid. The drawer is only looked up, not created, because it may already be gone at
    // exit.
    if (FrameDrawer* drawer = ExistingGlobal<FrameDrawer>()) drawer->SetDevice(nullptr);
}

}  // namespace vuror::platform

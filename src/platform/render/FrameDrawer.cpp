/*
 * Runs the drawing stage of each frame: it orders the cameras, lets each draw into its texture or
 * the screen's picture, adds the overlay and hands the picture to the device. A camera's turn goes
 * from its pass to the hooks of its effects and then to their image filters. Cameras share one
 * pass and one filter texture, so turns can't be nested. The statistics add up over the frame and
 * are published at its end.
 */
#include "platform/render/FrameDrawer.h"

#include <algorithm>
#include <utility>

#include "platform/os/Screen.h"
#include "platform/render/Mesh.h"
#include "platform/render/OverlayCanvas.h"
#include "platform/render/RenderLists.h"
#include "platform/scene/FrameLoop.h"

namespace vuror::platform {
namespace {

void FitTarget(AssetRef<RenderTexture>& texture, int width, int height, TargetKind kind) {
    // The kind isn't compared, so each texture must be asked for with the same kind every time.
    if (texture && texture->width() == width && texture->height() == height) return;
    DestroyImmediate(texture);
    texture = MakeAsset<RenderTexture>("picture", width, height, kind);
}

PixelRect PixelsOf(const Camera& camera) {
    constexpr float kLimit = Image::kMaxSize;
    // Clamping comes before rounding because a huge float doesn't fit an int.
    const auto round = [&](float value) { return RoundToInt(Clamp(value, -kLimit, kLimit)); };
    const Rect area = camera.pixelRect();
    return {round(area.x), round(area.y), round(area.width), round(area.height)};
}

bool CoversScreen(const Camera& camera) {
    return !camera.targetTexture && camera.clearMode == ClearMode::SolidColor && camera.viewport == Rect{0, 0, 1, 1};
}

}  // namespace

FrameDrawer::FrameDrawer() {
    FrameLoop::AddStep(Stage::Drawing, {this, &FrameDrawer::DrawFrame});
}

void FrameDrawer::DrawFrame() {
    OrderCameras();
    const RenderTexture& screen = ScreenTarget();
    const ViewSetup wholeScreen{.target = &screen, .viewport = {0, 0, screen.width(), screen.height()}};
    // The picture is reused from frame to frame, so unless some camera clears all of it, old
    // pixels would show through wherever none draws.
    if (std::none_of(cameras_.begin(), cameras_.end(), [](Handle<Camera> camera) { return CoversScreen(*camera); })) {
        device().BeginView({&screen, wholeScreen.viewport, kBlack, true});
    }
    for (const Handle<Camera> camera : cameras_) {
        // Checked again here, since the hooks of an earlier camera may have destroyed or disabled
        // this one.
        if (camera && camera->isActiveAndEnabled()) DrawCamera(*camera);
    }

    FrameLoop::RunOverlayHooks();
    Global<OverlayCanvas>().Flush(device(), wholeScreen, statistics_);
    device().EndFrame(screen);
    // Whatever DrawCamera draws between two frames is therefore counted with the later one.
    lastStatistics_ = std::exchange(statistics_, {});
}

void FrameDrawer::OrderCameras() {
    // Textures are drawn before the screen that may show them. An insertion sort is stable and allocates nothing.
    const auto comesFirst = [](Handle<Camera> a, Handle<Camera> b) {
        // False sorts before true, so cameras with a target texture come first, and within each
        // kind the lower depth does.
        return std::pair(!a->targetTexture, a->depth) < std::pair(!b->targetTexture, b->depth);
    };
    cameras_.clear();
    for (const Handle<Camera> camera : Global<RenderLists>().cameras) {
        cameras_.insert(std::upper_bound(cameras_.begin(), cameras_.end(), camera, comesFirst), camera);
    }
}

const RenderTexture& FrameDrawer::ScreenTarget() {
    FitTarget(picture_, std::min(Screen::width(), Image::kMaxSize), std::min(Screen::height(), Image::kMaxSize),
              TargetKind::ColorAndDepth);
    return *picture_;
}

void FrameDrawer::DrawCamera(Camera& camera) {
    const ViewSetup view{.target = camera.targetTexture ? camera.targetTexture.get() : &ScreenTarget(),
                         .viewport = PixelsOf(camera)};
    // A hook that asks for another camera's drawing during a turn is turned away here, as it would
    // disturb the shared pass.
    if (inCameraTurn_ || view.viewport.width <= 0 || view.viewport.height <= 0) return;

    inCameraTurn_ = true;
    if (device().producesPixels())
        RunGuarded("drawing", &camera, [&] { pass_.Draw(camera, view, device(), statistics_); });
    // The hooks run even on a device without pixels, so logic that depends on them behaves the
    // same there.
    camera.object().Notify<CameraEffect>("the hook after drawing", [](CameraEffect& effect) {
        if (effect.isActiveAndEnabled()) effect.OnCameraDrawn();
    });
    // Filters wait until all the hooks are done, and each works on the picture that the one before
    // it left.
    camera.object().Notify<CameraEffect>("the image filter", [&](CameraEffect& effect) {
        const AssetRef<Material> filter = effect.isActiveAndEnabled() ? effect.imageFilter() : nullptr;
        if (filter && device().producesPixels()) ApplyFilter(*filter, view);
    });
    inCameraTurn_ = false;
}

void FrameDrawer::ApplyFilter(const Material& filter, const ViewSetup& view) {
    const PixelRect& area = view.viewport;
    FitTarget(filterSource_, area.width, area.height, TargetKind::Color);
    // The filter reads from a copy because a draw can't sample the texture that it is writing to.
    device().Copy(*view.target, area, *filterSource_, {0, 0, area.width, area.height});

    flatCalls_.Add({.geometry = &Mesh::Stock(Shape::Quad)->buffer(),
                    .material = &filter,
                    .matrix = ComposeMatrix(kZero, kNoRotation, {2, 2, 1}),
                    .mainTexture = filterSource_.get()});
    flatCalls_.Flush(device(), view, statistics_);
}

}  // namespace vuror::platform

/*
 * Counts frames and real time, and rebuilds its text from them once half a second has gone by. The
 * overlay hook runs apart from that and only draws the text last built, so the figures stay
 * readable.
 */
#include "platform/render/FpsOverlay.h"

#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/base/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Overlay.h"
#include "platform/render/device/GraphicsDevice.h"

namespace vuror::platform {
namespace {

constexpr float kRefreshInterval = 0.5f;
constexpr float kPadding = 6;
constexpr long kMegabyte = 1 << 20;

long ResidentMegabytes() {
    long totalPages = 0, residentPages = 0;
    // The first two fields count pages, hence the page size below: 25600 pages of 4096 bytes are
    // 100 MB. If reading fails, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / kMegabyte;
}

}  // namespace

void FpsOverlay::OnCreation() {
    Graphics::Start();
}

void FpsOverlay::OnFrame() {
    elapsed_ += Time::realDelta();
    ++frames_;
    if (elapsed_ < kRefreshInterval) return;

    const DrawStatistics drawn = Graphics::statistics();
    // The rate is a mean over the interval: 31 frames in 0.51 seconds show as 61.
    text_ = fmt::format("{:.0f} FPS, {} draws, {} triangles", static_cast<float>(frames_) / elapsed_, drawn.drawCalls,
                        drawn.triangles);
    if (memoryCounter) text_ += fmt::format("\n{} MB, {} assets", ResidentMegabytes(), Global<AssetStore>().size());
    if (deviceCounter) {
        text_ += fmt::format("\n{} x {}, {}", Screen::width(), Screen::height(), Graphics::device().description());
    }
    elapsed_ = 0;
    frames_ = 0;
}

void FpsOverlay::OnOverlay() {
    // Nothing is drawn until the first interval is over.
    if (text_.empty()) return;
    const Vec2 size = Overlay::Measure(text_) + 2 * kPadding;
    Overlay::Box({static_cast<float>(Screen::width()) - size.x, 0, size.x, size.y}, text_);
}

}  // namespace vuror::platform

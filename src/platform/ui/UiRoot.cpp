/*
 * Derives one scale from screen and design size, at creation and again on each frame, so changes
 * to either take effect without a setter.
 */
#include "platform/ui/UiRoot.h"

#include "platform/os/Screen.h"
#include "platform/ui/Panel.h"

namespace vuror::platform {
namespace {

/// What an orthographic camera of size 1 sees.
constexpr float kWorldHeight = 2;

Vec2 ScreenSize() {
    return {Screen::width(), Screen::height()};
}

}  // namespace

float UiRoot::pixelsPerUnit() const {
    const Vec2 ratio = ScreenSize() / glm::max(designSize, Vec2{1, 1});
    switch (scaling) {
        // The smaller ratio fits both axes: 2272 by 1536 against 1136 by 640 gives min(2, 2.4) =
        // 2, hence 1136 by 768 visible units.
        case Scaling::Fit: return std::min(ratio.x, ratio.y);
        case Scaling::FixedHeight: return ratio.y;
        case Scaling::FixedWidth: return ratio.x;
        default: return 1;
    }
}

Vec2 UiRoot::visibleSize() const {
    return ScreenSize() / pixelsPerUnit();
}

void UiRoot::OnCreation() {
    Rescale();
    object().GetOrAddComponent<Panel>();
}

void UiRoot::Rescale() {
    const Vec3 scale{kWorldHeight / visibleSize().y};
    if (transform().localScale() != scale) transform().SetLocalScale(scale);
}

}  // namespace vuror::platform

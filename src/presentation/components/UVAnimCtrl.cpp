/*
 * Advances a texture offset each frame and writes it to the renderer's materials. `OnFrame` calls
 * `UpdateFrame`, which asks `Step` for the next offset and leaves the materials alone once `Step`
 * reports the end.
 */
#include "presentation/components/UVAnimCtrl.h"

#include <cmath>

#include "platform/base/Time.h"
#include "platform/render/Renderer.h"

namespace vuror {
namespace {

constexpr float kScrollLimit = 1;

bool Outside(float offset) {
    return offset < -kScrollLimit || offset > kScrollLimit;
}

}  // namespace

void UVAnimCtrl::OnCreation() {
    renderer_ = object().GetComponent<Renderer>();
    singleTextureSize = {1 / countX, 1 / countY};
    if (!renderer_) return;
    if (const AssetRef<Material> material = renderer_->material()) {
        material->SetTextureScale(Material::kMainTexture, singleTextureSize);
    }
    for (const AssetRef<Material>& material : renderer_->materials()) {
        if (material) material->SetTextureScale(Material::kMainTexture, singleTextureSize);
    }
}

// Switching off only clears the flag, and the next `OnFrame` disables the component. Switching on
// must enable it here, since a disabled component gets no frame in which to do so.
void UVAnimCtrl::SetIsEnable(bool enable) {
    _isEnable = enable;
    if (enable) SetEnabled(true);
}

void UVAnimCtrl::OnFrame() {
    if (!_isEnable) {
        SetEnabled(false);
        return;
    }
    UpdateFrame();
}

void UVAnimCtrl::UpdateFrame() {
    if (!Step() || !renderer_) return;
    for (const AssetRef<Material>& material : renderer_->materials()) {
        if (material) material->SetTextureOffset(Material::kMainTexture, {offsetX, offsetY});
    }
}

bool UVAnimCtrl::Step() {
    if (isOffset) {
        if (loop) {
            // Wrapping by 1 keeps the picture in place on a repeating texture: 1.05 becomes 0.05.
            if (offsetX < -kScrollLimit) offsetX += 1;
            if (offsetY < -kScrollLimit) offsetY += 1;
            if (offsetX > kScrollLimit) offsetX -= 1;
            if (offsetY > kScrollLimit) offsetY -= 1;
        } else if (Outside(offsetX) || Outside(offsetY)) {
            return false;
        }
        offsetX += ox;
        offsetY += oy;
        return true;
    }
    if (stepy >= countY) {
        if (!loop) return false;
        stepy = 0;
    }
    _frame += Time::delta();
    stepx = std::floor(_frame * scrollSpeed);
    offsetX = stepx / countX;
    // With 4 columns at 5 cells a second, a row lasts about 0.8 seconds. `stepx` then reaches 4,
    // the x offset is a full 1, and the row moves on in the same call while the timer restarts.
    if (stepx >= countX) {
        stepy += 1;
        _frame = 0;
    }
    offsetY = stepy / countY;
    return true;
}

}  // namespace vuror

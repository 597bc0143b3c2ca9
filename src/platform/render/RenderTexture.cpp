/*
 * Makes textures to draw into, with edges that clamp and a size forced into range, so that a width
 * of 0 becomes 1. Pixels are read back through the current graphics device.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/Graphics.h"
#include "platform/render/device/GraphicsDevice.h"

namespace vuror::platform {

// "height" only sounds like Clamp's "high".
// NOLINTBEGIN(readability-suspicious-call-argument)
RenderTexture::RenderTexture(int width, int height, TargetKind kind)
    : Texture(Clamp(width, 1, Image::kMaxSize), Clamp(height, 1, Image::kMaxSize), {.wrap = TextureWrap::Clamp}),
      kind_(kind) {}
// NOLINTEND(readability-suspicious-call-argument)

Image RenderTexture::ReadPixels() const {
    return Graphics::device().Read(*this);
}

}  // namespace vuror::platform

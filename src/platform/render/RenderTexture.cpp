#include "platform/render/RenderTexture.h"

#include "platform/render/Graphics.h"
#include "platform/render/device/GraphicsDevice.h"

namespace vuror::platform {

RenderTexture::RenderTexture(int width, int height, TargetKind kind)
    : Texture(Clamp(width, 1, Image::kMaxSize), Clamp(height, 1, Image::kMaxSize), {.wrap = TextureWrap::Clamp}),
      kind_(kind) {}

Image RenderTexture::ReadPixels() const {
    return Graphics::device().Read(*this);
}

}  // namespace vuror::platform

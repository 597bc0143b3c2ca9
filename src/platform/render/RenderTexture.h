#pragma once

#include "platform/render/Texture.h"

namespace vuror::platform {

enum class TargetKind { ColorAndDepth, Color, ShadowMap };

/// A 32-bit texture that a camera draws into; an asset. It starts clear.
class RenderTexture final : public Texture {
public:
    /// The size is clamped to 1…Image::kMaxSize.
    RenderTexture(int width, int height, TargetKind kind = TargetKind::ColorAndDepth);

    TargetKind kind() const { return kind_; }
    /// Waits for the device, so it is slow. All clear on the null device.
    Image ReadPixels() const;

private:
    TargetKind kind_;
};

}  // namespace vuror::platform

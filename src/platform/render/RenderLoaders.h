#pragma once

namespace vuror::platform {

/// Adds the loaders of images, sprites, materials, shaders and fonts (docs/formats/render.md).
void AddRenderLoaders();

}  // namespace vuror::platform

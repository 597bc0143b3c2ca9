#pragma once
// The quad that the fog and the grey screen draw on: a child of a camera's object, just beyond its near plane, that
// fills the camera's view. The camera's object owns it.

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace vuror {

/// On `layer`; it casts and receives no shadows.
Handle<MeshRenderer> CreateViewQuad(std::string name, AssetRef<Material> material, const Camera& camera, int layer,
                                    float beyondNear);

}  // namespace vuror

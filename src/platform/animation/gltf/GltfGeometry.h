#pragma once
// Turns the primitives of a glTF mesh into geometry in our space.

#include <vector>

#include "platform/render/Geometry.h"

namespace vuror::platform {

class GltfFile;

struct GltfGeometry {
    /// Points and lines are left out, and so are morph targets. Throws std::exception with the reason.
    static GltfGeometry Read(const GltfFile& file, int mesh, bool isSkinned);

    Geometry geometry;
    /// The file's material for each sub-mesh; -1 for the default one.
    std::vector<int> materials;
};

}  // namespace vuror::platform

#pragma once
// Turns scenery into the ground that agents can walk on.

#include <span>
#include <vector>

#include "platform/navigation/NavMeshData.h"

namespace vuror::platform {

/// The triangles of one piece of scenery in world space, three corners each.
struct NavSource {
    std::vector<Vec3> corners;
    /// A solid piece is a closed convex volume: nobody walks inside it.
    bool solid = false;
    /// Whether its level surfaces are ground.
    bool walkable = true;
};

/// Throws `std::runtime_error` when the settings make no sense or the scenery is too large.
NavMeshData BakeNavMesh(std::span<const NavSource> sources, const NavSettings& settings);

}  // namespace vuror::platform

#pragma once
// Questions about the scene's navigation mesh, as the obstacles carve it at this moment. Without a `NavSurface` in the
// scene nothing is walkable.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/navigation/NavPath.h"

namespace vuror::platform {

class TypeRegistry;

using AreaMask = uint32_t;

class Navigation {
public:
    static constexpr AreaMask kAllAreas = ~AreaMask{0};

    /// All ground is of the area "Walkable". Any other name gives an empty mask.
    static AreaMask Area(std::string_view name);

    /// The nearest point of the mesh within the radius.
    static std::optional<Vec3> Sample(Vec3 point, float radius, AreaMask areas = kAllAreas);

    /// The goal must lie over or under the mesh, within an agent's height. The start may lie beside it.
    static NavPath FindPath(Vec3 start, Vec3 goal);
};

/// `NavSurface`, `NavAgent` and `NavObstacle`, and the baker of scenes. After the physics types.
void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace vuror::platform

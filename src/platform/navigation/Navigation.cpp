/*
 * Passes queries on to the mesh that `NavWorld` holds current, and answers that nothing is
 * walkable when there is none.
 */
#include "platform/navigation/Navigation.h"

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavWorld.h"

namespace vuror::platform {
namespace {

constexpr AreaMask kWalkableArea = 1;

}  // namespace

AreaMask Navigation::Area(std::string_view name) {
    return name == "Walkable" ? kWalkableArea : 0;
}

std::optional<Vec3> Navigation::Sample(Vec3 point, float radius, AreaMask areas) {
    const NavMesh* mesh = Global<NavWorld>().CurrentMesh();
    // A mask without the walkable bit, such as `Area` gives for an unknown name, finds nothing
    // even on the mesh.
    return mesh && (areas & kWalkableArea) ? mesh->Sample(point, radius) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 start, Vec3 goal) {
    const NavMesh* mesh = Global<NavWorld>().CurrentMesh();
    return mesh ? mesh->FindPath(start, goal) : NavPath{};
}

}  // namespace vuror::platform

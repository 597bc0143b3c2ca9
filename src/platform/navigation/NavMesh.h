#pragma once
// The polygons made from baked ground, and the queries on them. Owned by the `NavSurface` that carries the data.

#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavPath.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace vuror::platform {

/// A hole that an obstacle cuts into the mesh: an upright box, turned about y and grown sideways by a radius.
struct Carving {
    Vec3 center;
    Vec3 halfExtents;
    float radius = 0;
    /// The box's own x axis on the ground, of length 1.
    Vec2 axis{1, 0};

    bool operator==(const Carving&) const = default;
};

class NavMesh {
public:
    /// Throws `std::runtime_error` when no polygons can be made of the data.
    explicit NavMesh(NavMeshData data);
    ~NavMesh();

    /// Replaces the holes, rebuilding only the tiles where they differ. Answers whether any did.
    bool SetCarvings(const std::vector<Carving>& carvings);

    /// The nearest point of the mesh within the radius.
    std::optional<Vec3> Sample(Vec3 point, float radius) const;

    /// The goal must lie over or under the mesh, within the agent's height. The start may lie beside it (a unit that
    /// was pushed into a wall); the path then leads on to the mesh first.
    NavPath FindPath(Vec3 start, Vec3 goal) const;

    /// The height of the floor nearest to the point, over or under it.
    std::optional<float> GroundHeight(Vec3 point) const;

    /// How far beside the mesh a path may start.
    static constexpr float kStartReach = 5;

private:
    /// A point of the mesh and its polygon.
    struct Place {
        Vec3 point;
        unsigned polygon = 0;
    };

    /// False when the cells are too intricate to outline.
    bool BuildTile(size_t layerIndex);
    Vec3 LayerOrigin(const NavLayer& layer) const;
    std::optional<float> HeightIn(const NavLayer& layer, Vec3 point) const;
    std::optional<Place> Locate(Vec3 point, float sideways, float vertically) const;
    bool InSight(const Place& from, const Place& to) const;
    void AppendCorners(const Place& from, Place to, NavPath& path) const;

    NavMeshData data_;
    std::vector<Carving> carvings_;
    /// The layers of each tile, by tile number.
    std::vector<std::vector<size_t>> layersByTile_;
    std::unique_ptr<dtNavMesh> polygons_;
    std::unique_ptr<dtNavMeshQuery> query_;
};

}  // namespace vuror::platform

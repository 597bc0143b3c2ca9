/*
 * Turns baked layers of cells into Detour polygons and answers path and height queries on them.
 * Each layer becomes one Detour tile: its cells are copied, the carvings are cut out of the copy,
 * and what is left is outlined. The baked cells themselves stay untouched, so a hole can close
 * again and heights can be read under it. Path queries first place their points on polygons, then
 * try a straight line before they search. They share one query object that searches write to, even
 * from const methods, so calls must not overlap.
 */
#include "platform/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <stdexcept>

namespace vuror::platform {
namespace {

constexpr float kCell = NavMeshData::kCellSize;
constexpr float kLevel = NavMeshData::kLevelHeight;
constexpr float kTile = NavMeshData::kTileSize;
constexpr int kSide = NavLayer::kSide;
constexpr uint8_t kNoHeight = 0xff;

/// How far, in cells, the edge of a polygon may stray from the cells it outlines.
constexpr float kOutlineError = 1.0f;
/// A goal this near to the edge of the mesh is on it.
constexpr float kGoalReach = 0.05f;
/// A polygon reference has this many bits for the tile and the polygon together.
constexpr int kReferenceBits = 22;
// A search that runs out of nodes yields the way to the nearest polygon it found, which becomes a
// partial path.
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxNearbyPolygons = 1024;

const dtQueryFilter kEverywhere;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("no polygons can be made of the navigation mesh");
}

// The world's z becomes y here, so `.y` of a ground vector means z.
Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

bool Covers(const Carving& carving, Vec3 ground, const NavSettings& agent) {
    const Vec3 offset = ground - carving.center;
    if (offset.y > carving.halfExtents.y + agent.stepHeight) return false;
    if (offset.y < -carving.halfExtents.y - agent.agentHeight) return false;
    const Vec2 across(-carving.axis.y, carving.axis.x);
    const Vec2 local(glm::dot(OnGround(offset), carving.axis), glm::dot(OnGround(offset), across));
    // The distance to the box on the ground plan, zero inside it. With half extents of 1 and 1, a
    // local point at (4, 5) is (3, 4) outside, so 5 away. This rounds the corners of the grown
    // hole.
    const Vec2 outside = glm::max(glm::abs(local) - OnGround(carving.halfExtents), 0.0f);
    return glm::length(outside) <= carving.radius + agent.agentRadius;
}

// A coarse test that replaces the box by the circle around it and ignores heights. It may say yes
// too often, but must not say no where `Covers` could say yes, or a tile would miss a hole.
bool Reaches(const Carving& carving, Vec3 tileOrigin, const NavSettings& agent) {
    const Vec2 center = OnGround(carving.center);
    const Vec2 nearest = glm::clamp(center, OnGround(tileOrigin), OnGround(tileOrigin) + kTile);
    const float reach = glm::length(OnGround(carving.halfExtents)) + carving.radius + agent.agentRadius;
    return glm::distance(center, nearest) <= reach;
}

void Carve(const Carving& carving, Vec3 origin, const NavSettings& agent, NavLayer& layer) {
    for (int cell = 0; cell < NavLayer::kCells; ++cell) {
        // Only the area is cleared. The height stays, and cells that are already closed need no
        // test.
        if (layer.areas[cell] == 0) continue;
        const int x = cell % kSide;
        const int z = cell / kSide;
        const Vec3 ground = origin + Vec3((x + 0.5f) * kCell, layer.heights[cell] * kLevel, (z + 0.5f) * kCell);
        if (Covers(carving, ground, agent)) layer.areas[cell] = 0;
    }
}

/// The polygons that outline a layer's walkable cells.
class Outline {
public:
    Outline(NavLayer& cells, int stepLevels) {
        dtTileCacheLayerHeader header{.width = kSide, .height = kSide};
        std::vector<uint8_t> regions(NavLayer::kCells);
        dtTileCacheLayer layer{&header,       0, cells.heights.data(), cells.areas.data(), cells.links.data(),
                               regions.data()};
        // Each stage feeds on the one before, and the chain stops at the first that fails. The
        // header and the regions are needed only during these calls, so they may be locals.
        built_ = dtStatusSucceed(dtBuildTileCacheRegions(&memory_, layer, stepLevels)) &&
                 dtStatusSucceed(dtBuildTileCacheContours(&memory_, layer, stepLevels, kOutlineError, *contours_)) &&
                 dtStatusSucceed(dtBuildTileCachePolyMesh(&memory_, *contours_, *mesh_));
    }
    // A copy would free the contours and the mesh a second time.
    Outline(const Outline&) = delete;
    ~Outline() {
        dtFreeTileCacheContourSet(&memory_, contours_);
        dtFreeTileCachePolyMesh(&memory_, mesh_);
    }

    /// Null when the cells are too intricate.
    const dtTileCachePolyMesh* mesh() const { return built_ ? mesh_ : nullptr; }

private:
    // Must be declared before the two members below, whose initialisers allocate from it.
    dtTileCacheAlloc memory_;
    dtTileCacheContourSet* contours_ = dtAllocTileCacheContourSet(&memory_);
    dtTileCachePolyMesh* mesh_ = dtAllocTileCachePolyMesh(&memory_);
    bool built_ = false;
};

// Row by row. Both indices must be below `kMaxTilesPerSide`, or the number would belong to another
// tile.
int TileNumber(int x, int z) {
    return z * NavMeshData::kMaxTilesPerSide + x;
}

}  // namespace

NavMesh::NavMesh(NavMeshData data)
    : data_(std::move(data)),
      layersByTile_(static_cast<size_t>(NavMeshData::kMaxTilesPerSide) * NavMeshData::kMaxTilesPerSide),
      polygons_(std::make_unique<dtNavMesh>()),
      query_(std::make_unique<dtNavMeshQuery>()) {
    // Tiles take a power of two and polygons the rest of the bits: 5 layers give 8 tiles of up to
    // 524288 polygons each. Detour wants the other 10 bits of a 32-bit reference for itself and
    // refuses to start with fewer. No layers still gives one tile.
    const int maxTiles = static_cast<int>(std::bit_ceil(data_.layers.size()));
    const dtNavMeshParams params{
        {data_.origin.x, data_.origin.y, data_.origin.z}, kTile, kTile, maxTiles, (1 << kReferenceBits) / maxTiles};
    Require(dtStatusSucceed(polygons_->init(&params)) &&
            dtStatusSucceed(query_->init(polygons_.get(), kMaxSearchNodes)));

    // No carvings are set yet, so this builds the bare ground. Unlike a later rebuild, a failure
    // here throws.
    for (size_t i = 0; i < data_.layers.size(); ++i) {
        layersByTile_[TileNumber(data_.layers[i].tileX, data_.layers[i].tileZ)].push_back(i);
        Require(BuildTile(i));
    }
}

// Defined here because the header only declares the Detour types, and `unique_ptr` needs them
// complete to delete them.
NavMesh::~NavMesh() = default;

Vec3 NavMesh::LayerOrigin(const NavLayer& layer) const {
    return data_.origin + Vec3(layer.tileX * kTile, layer.base * kLevel, layer.tileZ * kTile);
}

// Applies all current carvings to a fresh copy of the layer, so it gives the same polygons
// whatever was built before. The outline is made before the old tile is removed, so cells too
// intricate to outline leave the old polygons standing.
bool NavMesh::BuildTile(size_t layerIndex) {
    NavLayer cells = data_.layers[layerIndex];
    const NavSettings& agent = data_.settings;
    const Vec3 low = LayerOrigin(cells);
    for (const Carving& carving : carvings_) {
        if (Reaches(carving, low, agent)) Carve(carving, low, agent, cells);
    }
    const Outline outline(cells, data_.stepLevels());
    const dtTileCachePolyMesh* mesh = outline.mesh();
    if (!mesh || mesh->npolys > polygons_->getParams()->maxPolys) return false;

    const int layer = static_cast<int>(layerIndex);
    // Detour refuses a tile where one already stands, so the old one goes first. On the first
    // build there is none, and the failed removal is ignored. The layer's index serves as Detour's
    // layer number, which keeps floors on the same tile apart.
    polygons_->removeTile(polygons_->getTileRefAt(cells.tileX, cells.tileZ, layer), nullptr, nullptr);
    // Detour makes no tile without polygons. Ground that is carved away entirely simply has no
    // tile, and that is a success.
    if (mesh->npolys == 0) return true;

    // The default query filter passes only polygons that have a flag set; with zero flags no query
    // would find them.
    std::fill_n(mesh->flags, mesh->npolys, 1);
    dtNavMeshCreateParams params{
        .verts = mesh->verts,
        .vertCount = mesh->nverts,
        .polys = mesh->polys,
        .polyFlags = mesh->flags,
        .polyAreas = mesh->areas,
        .polyCount = mesh->npolys,
        .nvp = DT_VERTS_PER_POLYGON,
        .tileX = cells.tileX,
        .tileY = cells.tileZ,
        .tileLayer = layer,
        .bmin = {low.x, low.y, low.z},
        .bmax = {low.x + kTile, low.y + kNoHeight * kLevel, low.z + kTile},
        .walkableHeight = agent.agentHeight,
        .walkableRadius = agent.agentRadius,
        // Neighbouring tiles are joined where their edges lie within this height of each other. An edge runs straight
        // over whatever bumps the ground has, so it takes more than a step; floors are at least an agent apart.
        .walkableClimb = std::max(agent.stepHeight, agent.agentHeight * 0.45f),
        .cs = kCell,
        .ch = kLevel,
    };
    uint8_t* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) return false;
    // On success the mesh owns the bytes and frees them with the tile. On failure they still
    // belong to this method.
    if (dtStatusSucceed(polygons_->addTile(bytes, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
    dtFree(bytes);
    return false;
}

bool NavMesh::SetCarvings(const std::vector<Carving>& carvings) {
    if (carvings == carvings_) return false;

    // Holds both the holes that came and those that went: an obstacle that moved is in it twice,
    // so the tiles at its old and its new place are rebuilt. A list that differs only in order or
    // duplicates leaves it empty, and the answer is false.
    std::vector<Carving> changed;
    for (const Carving& carving : carvings) {
        if (std::ranges::count(carvings_, carving) == 0) changed.push_back(carving);
    }
    for (const Carving& carving : carvings_) {
        if (std::ranges::count(carvings, carving) == 0) changed.push_back(carving);
    }
    // Must come before the loop, since `BuildTile` reads the carvings from here.
    carvings_ = carvings;

    for (size_t i = 0; i < data_.layers.size(); ++i) {
        const Vec3 origin = LayerOrigin(data_.layers[i]);
        const auto reaches = [&](const Carving& carving) { return Reaches(carving, origin, data_.settings); };
        // A tile that the holes make too intricate keeps the polygons it had.
        if (std::ranges::any_of(changed, reaches)) BuildTile(i);
    }
    return !changed.empty();
}

// A polygon knows its height only at its corners, so heights are read from the cells.
std::optional<float> NavMesh::HeightIn(const NavLayer& layer, Vec3 point) const {
    // Cells beyond the four nearest count only where those have no height, at the very edge of the mesh.
    constexpr float kLeastWeight = 1e-6f;
    const Vec3 origin = LayerOrigin(layer);
    // Measured from cell centres, hence the half: 2.75 cells from the origin becomes 2.25, a
    // quarter of the way from cell 2 to cell 3. Points outside the layer are clamped to its edge.
    const Vec2 at = glm::clamp(OnGround(point - origin) / kCell - 0.5f, 0.0f, kSide - 1.0f);
    const int column = static_cast<int>(at.x);
    const int row = static_cast<int>(at.y);

    std::optional<int> first;
    float weights = 0;
    float rise = 0;
    for (int z = std::max(row - 1, 0); z <= std::min(row + 2, kSide - 1); ++z) {
        for (int x = std::max(column - 1, 0); x <= std::min(column + 2, kSide - 1); ++x) {
            const int level = layer.heights[z * kSide + x];
            if (level == kNoHeight) continue;
            // Levels are summed as differences from the first one found, so level ground comes out
            // exactly, without rounding. If cell 2 is at level 10 and cell 3 at 14, the example
            // above gives about 11.
            if (!first) first = level;
            const float weight =
                std::max(1 - std::abs(x - at.x), 0.0f) * std::max(1 - std::abs(z - at.y), 0.0f) + kLeastWeight;
            weights += weight;
            rise += weight * (level - *first);
        }
    }
    if (!first) return std::nullopt;
    return origin.y + (*first + rise / weights) * kLevel;
}

// Reads the baked cells of each layer on the point's tile and ignores carvings. With floors at 0
// and 3, a point at 1 gets 0.
std::optional<float> NavMesh::GroundHeight(Vec3 point) const {
    const Vec2 tile = OnGround(point - data_.origin) / kTile;
    const auto exists = [](float index) { return index >= 0 && index < NavMeshData::kMaxTilesPerSide; };
    // Tested before the conversion to int, which would turn -0.5 into tile 0. A coordinate that is
    // not a number fails too.
    if (!exists(tile.x) || !exists(tile.y)) return std::nullopt;

    std::optional<float> nearest;
    for (size_t layer : layersByTile_[TileNumber(static_cast<int>(tile.x), static_cast<int>(tile.y))]) {
        const auto height = HeightIn(data_.layers[layer], point);
        if (height && (!nearest || std::abs(*height - point.y) < std::abs(*nearest - point.y))) nearest = height;
    }
    return nearest;
}

std::optional<NavMesh::Place> NavMesh::Locate(Vec3 point, float sideways, float vertically) const {
    // The library visits every tile position in the box it is given, so the box is kept to where tiles can be.
    constexpr float kWidth = NavMeshData::kMaxTilesPerSide * kTile;
    // Written as negations so that values that are not numbers are turned away as well.
    if (!(glm::distance(point, data_.origin) < 4 * kWidth) || !(sideways >= 0)) return std::nullopt;
    sideways = std::min(sideways, kWidth);

    // The box is tall because the vertical limit is applied below, to the height read from the
    // cells.
    const Vec3 reach(sideways, 4 * kWidth, sideways);
    std::array<dtPolyRef, kMaxNearbyPolygons> nearby;
    int count = 0;
    query_->queryPolygons(&point.x, &reach.x, &kEverywhere, nearby.data(), &count, kMaxNearbyPolygons);

    std::optional<Place> nearest;
    for (dtPolyRef polygon : std::span(nearby.data(), count)) {
        Vec3 on;
        // For a point inside the polygon on the ground plan this gives back the point itself,
        // height included. The true height therefore comes from the cells of the polygon's own
        // layer, which also tells floors above each other apart.
        query_->closestPointOnPolyBoundary(polygon, &point.x, &on.x);
        if (glm::distance(OnGround(on), OnGround(point)) > sideways) continue;

        const dtMeshTile* tile = polygons_->getTileByRef(polygon);
        on.y = HeightIn(data_.layers[tile->header->layer], on).value_or(on.y);
        if (std::abs(on.y - point.y) > vertically) continue;
        if (!nearest || glm::distance(on, point) < glm::distance(nearest->point, point)) nearest = Place{on, polygon};
    }
    return nearest;
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float radius) const {
    const auto place = Locate(point, radius, radius);
    // `Locate` limits the two directions separately. With a radius of 5, a place 4 aside and 4 up
    // passes there but is 5.7 away.
    if (!place || glm::distance(place->point, point) > radius) return std::nullopt;
    return place->point;
}

bool NavMesh::InSight(const Place& from, const Place& to) const {
    // Polygons are convex, so a line between two points of one never leaves it.
    if (from.polygon == to.polygon) return true;
    std::array<dtPolyRef, kMaxPathPolygons> crossed;
    dtRaycastHit hit{.path = crossed.data(), .maxPath = kMaxPathPolygons};
    query_->raycast(from.polygon, &from.point.x, &to.point.x, &kEverywhere, 0, &hit);
    // A ray is cast on the ground plan: it may arrive on the floor above or below.
    return hit.t == FLT_MAX && hit.pathCount > 0 && crossed[hit.pathCount - 1] == to.polygon;
}

NavPath NavMesh::FindPath(Vec3 start, Vec3 goal) const {
    const float height = data_.settings.agentHeight;
    const auto to = Locate(goal, kGoalReach, height);
    if (!to) return {};
    auto from = Locate(start, kGoalReach, height);
    const bool startsBeside = !from;
    // The second, wider search runs only when the start is not over or under the mesh.
    if (startsBeside) from = Locate(start, kStartReach, kStartReach);
    if (!from) return {};

    // A start on the mesh is kept in plan and set on the ground. One beside it stays as it is, and
    // the nearest point of the mesh becomes the second corner.
    NavPath path{PathStatus::Complete, {startsBeside ? start : Vec3(start.x, from->point.y, start.z)}};
    if (startsBeside) path.corners.push_back(from->point);
    if (InSight(*from, *to)) {
        path.corners.push_back(to->point);
    } else {
        AppendCorners(*from, *to, path);
    }
    return path;
}

// Adds what follows the start. `to` is a copy because a partial path moves it.
void NavMesh::AppendCorners(const Place& from, Place to, NavPath& path) const {
    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    int length = 0;
    query_->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &kEverywhere, corridor.data(), &length,
                     kMaxPathPolygons);
    // Without a corridor the corners added so far are dropped too.
    if (length == 0) {
        path = {};
        return;
    }
    // The corridor ends short of the goal's polygon, so the path ends at the point of its last
    // polygon nearest to the goal, with the height read from the cells.
    if (corridor[length - 1] != to.polygon) {
        const Vec3 goal = to.point;
        path.status = PathStatus::Partial;
        to.polygon = corridor[length - 1];
        query_->closestPointOnPolyBoundary(to.polygon, &goal.x, &to.point.x);
        to.point.y = GroundHeight(to.point).value_or(to.point.y);
    }

    std::array<float, size_t{3} * kMaxPathPolygons> points;
    std::array<dtPolyRef, kMaxPathPolygons> entered;
    int count = 0;
    query_->findStraightPath(&from.point.x, &to.point.x, corridor.data(), length, points.data(), nullptr,
                             entered.data(), &count, kMaxPathPolygons);
    // Detour names no polygon for the last point, so `to` takes its place there.
    const auto corner = [&](int i) {
        const size_t at = size_t{3} * i;
        return i == count - 1 ? to : Place{Vec3(points[at], points[at + 1], points[at + 2]), entered[i]};
    };

    // The search goes from edge to edge of large polygons, which leaves bends in open ground. They are cut out here.
    Place last = from;
    // A corner is kept only if the one after it cannot be seen from the last one kept. For S, A,
    // B, G, where S sees B but not G, A is dropped and B kept. Corner 0 is the start, which the
    // path already has.
    for (int i = 1; i + 1 < count; ++i) {
        if (InSight(last, corner(i + 1))) continue;
        last = corner(i);
        path.corners.push_back(last.point);
    }
    path.corners.push_back(to.point);
}

}  // namespace vuror::platform

/*
 * Bakes scenery in one pass over square tiles. The extent comes from the walkable pieces; then,
 * for each tile, the pieces that touch it are rasterised into a height field, filtered, eroded by
 * the agent's radius and split into floors, which are appended to the data as layers. Solid pieces
 * take a detour through a scratch field that fills them in. The origin and height must be settled
 * before the first tile, and a `Baker` serves for one bake, since the result is moved out of it.
 */
#include "platform/navigation/NavBaker.h"

#include <recastnavigation/Recast.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vuror::platform {
namespace {

constexpr float kCell = NavMeshData::kCellSize;
constexpr float kLevel = NavMeshData::kLevelHeight;
/// A surface is rounded up to the next level. Sinking everything a hair keeps one that lies exactly on a level there.
constexpr Vec3 kSink(0, 0.002f, 0);

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the scenery is too intricate to bake a navigation mesh from");
}

// A piece without corners keeps the inverted bounds, which change nothing when merged into others.
// The length test also refuses finite corners so far out that their squares overflow a float.
Bounds BoundsOf(const NavSource& source) {
    Bounds bounds{Vec3(INFINITY), Vec3(-INFINITY)};
    for (Vec3 corner : source.corners) {
        if (!std::isfinite(glm::length(corner)))
            throw std::runtime_error("the scenery has a corner that is not a number");
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

class Baker {
public:
    // Headroom and clearance are rounded up, so the agent never gets less room than it asked for;
    // Recast needs a headroom of at least 3. Erosion also eats inwards from the edge of the field,
    // so the border is wider than the clearance and that loss stays outside the tile.
    Baker(std::span<const NavSource> sources, const NavSettings& settings)
        : sources_(sources),
          headroom_(std::max(3, static_cast<int>(std::ceil(settings.agentHeight / kLevel)))),
          clearance_(static_cast<int>(std::ceil(settings.agentRadius / kCell))),
          border_(clearance_ + 3),
          side_(NavLayer::kSide + 2 * border_) {
        data_.settings = settings;
        for (const NavSource& source : sources) sourceBounds_.push_back(BoundsOf(source));
    }

    NavMeshData Bake() {
        // Only ground sets the extent, so a distant backdrop costs nothing.
        Bounds world{Vec3(INFINITY), Vec3(-INFINITY)};
        for (size_t i = 0; i < sources_.size(); ++i) {
            if (!sources_[i].walkable) continue;
            world = {glm::min(world.min, sourceBounds_[i].min), glm::max(world.max, sourceBounds_[i].max)};
        }
        // Without walkable corners the bounds are still inverted, and the result has settings but
        // no layers.
        if (world.min.x > world.max.x) return data_;

        // The spare unit below leaves room for the sink, the one above for an agent on the highest
        // ground. Ground from 0.5 to 2 gives an origin at -1 and a height of 4 plus the agent's.
        data_.origin = glm::floor(world.min) - Vec3(0, 1, 0);
        height_ = world.max.y - data_.origin.y + data_.settings.agentHeight + 1;
        const Vec3 tiles = glm::ceil((world.max - data_.origin) / NavMeshData::kTileSize);
        if (std::max(tiles.x, tiles.z) > NavMeshData::kMaxTilesPerSide || height_ > NavMeshData::kMaxLevel * kLevel) {
            throw std::runtime_error("the scenery is too large to bake a navigation mesh from");
        }
        for (int z = 0; z < tiles.z; ++z) {
            for (int x = 0; x < tiles.x; ++x) BakeTile(x, z);
        }
        Require(data_.layers.size() <= NavMeshData::kMaxLayers);
        return std::move(data_);
    }

private:
    void BakeTile(int x, int z) {
        // The border widens the tile sideways only. All tiles share the same bottom, so their
        // levels can be compared.
        const Vec3 low = data_.origin + Vec3(x, 0, z) * NavMeshData::kTileSize - Vec3(border_, 0, border_) * kCell;
        const Bounds tile{low, low + Vec3(side_ * kCell, height_, side_ * kCell)};
        rcHeightfield field;
        Prepare(field, tile);
        for (size_t i = 0; i < sources_.size(); ++i) {
            if (!sourceBounds_[i].Intersects(tile)) continue;
            if (sources_[i].solid) {
                RasteriseSolid(sources_[i], tile, field);
            } else {
                Rasterise(sources_[i], field);
            }
        }

        const int step = data_.stepLevels();
        // This filter may make low obstacles walkable again and would undo the ledge filter, so it
        // comes first.
        rcFilterLowHangingWalkableObstacles(&context_, step, field);
        rcFilterLedgeSpans(&context_, headroom_, step, field);
        rcFilterWalkableLowHeightSpans(&context_, headroom_, field);

        const std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> open(
            rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
        const std::unique_ptr<rcHeightfieldLayerSet, decltype(&rcFreeHeightfieldLayerSet)> floors(
            rcAllocHeightfieldLayerSet(), &rcFreeHeightfieldLayerSet);
        Require(rcBuildCompactHeightfield(&context_, headroom_, step, field, *open));
        // What remains is where the agent's centre may be, which is why paths can treat it as a
        // point.
        Require(rcErodeWalkableArea(&context_, clearance_, *open));
        Require(rcBuildHeightfieldLayers(&context_, *open, border_, headroom_, *floors));

        // The floors are freed at the end of the call, so their grids are copied. With the border
        // cut off they are `kSide` cells wide, hence `kCells` bytes each.
        const auto copy = [](const uint8_t* grid) { return std::vector(grid, grid + NavLayer::kCells); };
        for (const rcHeightfieldLayer& floor : std::span(floors->layers, floors->nlayers)) {
            data_.layers.push_back({x, z, floor.hmin, copy(floor.heights), copy(floor.areas), copy(floor.cons)});
        }
    }

    void Prepare(rcHeightfield& field, const Bounds& tile) {
        Require(rcCreateHeightfield(&context_, field, side_, side_, &tile.min.x, &tile.max.x, kCell, kLevel));
    }

    void Rasterise(const NavSource& source, rcHeightfield& field) {
        const float leastUpward = std::cos(glm::radians(data_.settings.maxSlope));
        for (size_t i = 0; i + 2 < source.corners.size(); i += 3) {
            const Vec3 a = source.corners[i] - kSink;
            const Vec3 b = source.corners[i + 1] - kSink;
            const Vec3 c = source.corners[i + 2] - kSink;
            // Either side may be up: a mirrored model has its winding reversed.
            const Vec3 normal = glm::cross(b - a, c - a);
            // At a slope limit of 45 degrees the threshold is about 0.71; a face tilted by 30 has
            // 0.87 and counts. A triangle without area has a zero normal and fails the strict
            // comparison.
            const bool isGround = source.walkable && std::abs(normal.y) > leastUpward * glm::length(normal);
            const uint8_t area = isGround ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Require(rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x, area, field, data_.stepLevels()));
        }
    }

    /// Rasterising gives only a shell, with room to walk inside a house. Each column of it is filled from bottom to
    /// top.
    void RasteriseSolid(const NavSource& source, const Bounds& tile, rcHeightfield& field) {
        NavSource clipped = source;
        // Recast drops what lies outside the field, and a column would lose its bottom or top with
        // it. Clamping flattens those parts on to the limits instead, one level up at the bottom
        // because of the sink.
        for (Vec3& corner : clipped.corners) corner.y = std::clamp(corner.y, tile.min.y + kLevel, tile.max.y);
        rcHeightfield shell;
        Prepare(shell, tile);
        Rasterise(clipped, shell);

        for (int column = 0; column < side_ * side_; ++column) {
            const rcSpan* bottom = shell.spans[column];
            if (!bottom) continue;
            const rcSpan* top = bottom;
            while (top->next) top = top->next;
            // Spans 2 to 3 and 10 to 11 become one from 2 to 11, with the area of the top. This
            // holds only for convex pieces, where no gap between the two is real.
            Require(rcAddSpan(&context_, field, column % side_, column / side_, bottom->smin, top->smax, top->area,
                              data_.stepLevels()));
        }
    }

    std::span<const NavSource> sources_;
    std::vector<Bounds> sourceBounds_;
    rcContext context_{false};
    NavMeshData data_;
    float height_ = 0;
    // In levels and cells.
    int headroom_;
    int clearance_;
    // Computed from `clearance_`, as `side_` is from this, so the order of declaration matters.
    int border_;
    int side_;
};

}  // namespace

NavMeshData BakeNavMesh(std::span<const NavSource> sources, const NavSettings& settings) {
    settings.Validate();
    return Baker(sources, settings).Bake();
}

}  // namespace vuror::platform

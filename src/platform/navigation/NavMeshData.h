#pragma once
// What baking a scene's geometry gives: the ground as a grid, from which polygons are made when the scene loads and
// again wherever an obstacle carves it. A plain value, stored in a bundle in its encoded form.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace vuror::platform {

/// The body that a navigation mesh is baked for.
struct NavSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
    /// In degrees.
    float maxSlope = 45;

    /// Throws `std::runtime_error` when a value makes no sense.
    void Validate() const;
};

/// One floor of one tile: a square of cells, row by row along z.
struct NavLayer {
    static constexpr int kSide = 64;
    static constexpr int kCells = kSide * kSide;

    int tileX = 0;
    int tileZ = 0;
    /// The height of the floor's lowest level, in levels above the mesh's origin.
    int base = 0;
    /// In levels above the base.
    std::vector<uint8_t> heights;
    /// 0 where nobody can walk.
    std::vector<uint8_t> areas;
    /// One bit for each neighbour reached in this layer, and above them one for each reached in another.
    std::vector<uint8_t> links;
};

struct NavMeshData {
    // Powers of two, so that ground at a round height is met exactly.
    static constexpr float kCellSize = 0.25f;
    static constexpr float kLevelHeight = 0.0625f;
    static constexpr float kTileSize = NavLayer::kSide * kCellSize;
    static constexpr int kMaxTilesPerSide = 64;
    static constexpr int kMaxLayers = 8192;
    static constexpr int kMaxLevel = 8191;
    static constexpr uint8_t kWalkable = 63;

    NavSettings settings;
    Vec3 origin;
    std::vector<NavLayer> layers;

    int stepLevels() const;

    std::string Encode() const;
    /// Throws `std::runtime_error` for anything that `Encode` could not have written.
    static NavMeshData Decode(std::string_view bytes);
};

}  // namespace vuror::platform

/*
 * Checks the settings and turns a baked mesh into bytes and back. `Encode` and `Decode` must name
 * the same fields in the same order: signature, settings, origin, number of layers, then three
 * numbers and three grids for each layer. Values are written as they lie in memory, so the layout
 * of `NavSettings` is part of the format. Decoding consumes a view from the front and throws at
 * the first value that does not fit.
 */
#include "platform/navigation/NavMeshData.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace vuror::platform {
namespace {

constexpr std::string_view kSignature = "VNAV0001";
constexpr float kMaxAgentSize = 50;
constexpr float kMaxCoordinate = 1e5f;

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Moves the caller's view on. The result points into the same bytes and lives no longer than they
// do.
std::string_view TakeBytes(std::string_view& bytes, size_t count) {
    Require(bytes.size() >= count, "the navigation mesh is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class T>
T Take(std::string_view& bytes) {
    T value;
    if constexpr (std::is_trivially_copyable_v<T>) {
        std::memcpy(&value, TakeBytes(bytes, sizeof value).data(), sizeof value);
    } else {
        // A GLM vector, which zeroes itself in a user-provided constructor: component by component.
        for (int i = 0; i < T::length(); ++i) value[i] = Take<float>(bytes);
    }
    return value;
}

// `most` is itself allowed, so callers pass the last valid index, not the count.
int TakeInRange(std::string_view& bytes, int most) {
    const auto value = Take<int32_t>(bytes);
    Require(value >= 0 && value <= most, "the navigation mesh has a number out of range");
    return value;
}

/// The polygon builder follows links without looking, so each must stay inside the layer.
void CheckCells(const NavLayer& layer) {
    constexpr int kSide = NavLayer::kSide;
    constexpr std::array<glm::ivec2, 4> kNeighbours{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    for (int cell = 0; cell < NavLayer::kCells; ++cell) {
        const uint8_t area = layer.areas[cell];
        Require(area == 0 || area == NavMeshData::kWalkable, "the navigation mesh has an unknown area");
        // Bit n of a link stands for entry n of the table: cell 0, in a corner, may have bits 1
        // and 2 but not 0 or 3. The upper four bits are not examined.
        for (int side = 0; side < 4; ++side) {
            if (!(layer.links[cell] >> side & 1)) continue;
            const glm::ivec2 to = glm::ivec2(cell % kSide, cell / kSide) + kNeighbours[side];
            const bool inside = to.x >= 0 && to.x < kSide && to.y >= 0 && to.y < kSide;
            Require(inside, "the navigation mesh has a broken link");
        }
    }
}

}  // namespace

// A value that is not a number fails these comparisons. Below 90 degrees the cosine that the baker
// compares with stays above zero.
void NavSettings::Validate() const {
    const auto isSize = [](float value) { return value >= 0 && value <= kMaxAgentSize; };
    Require(isSize(agentRadius) && isSize(agentHeight) && isSize(stepHeight) && maxSlope >= 0 && maxSlope < 90,
            "the navigation settings are out of range");
}

int NavMeshData::stepLevels() const {
    // Rounded down, so a step of 2.9 levels counts as 2 and the agent climbs no higher than its
    // setting.
    return static_cast<int>(settings.stepHeight / kLevelHeight);
}

std::string NavMeshData::Encode() const {
    std::string bytes(kSignature);
    Append(bytes, settings);
    Append(bytes, origin);
    Append(bytes, static_cast<int32_t>(layers.size()));
    for (const NavLayer& layer : layers) {
        for (int32_t number : {layer.tileX, layer.tileZ, layer.base}) Append(bytes, number);
        for (const auto* grid : {&layer.heights, &layer.areas, &layer.links}) bytes.append(grid->begin(), grid->end());
    }
    return bytes;
}

NavMeshData NavMeshData::Decode(std::string_view bytes) {
    Require(bytes.starts_with(kSignature), "not a navigation mesh");
    bytes.remove_prefix(kSignature.size());

    NavMeshData data;
    data.settings = Take<NavSettings>(bytes);
    data.settings.Validate();
    data.origin = Take<Vec3>(bytes);
    // The comparison also fails for an origin that is not a number.
    Require(glm::length(data.origin) < kMaxCoordinate, "the navigation mesh lies too far out");
    // Layers are added one by one as their bytes are read, so a count that is too high ends in an
    // error at the end of the data.
    for (int left = TakeInRange(bytes, kMaxLayers); left > 0; --left) {
        NavLayer& layer = data.layers.emplace_back();
        layer.tileX = TakeInRange(bytes, kMaxTilesPerSide - 1);
        layer.tileZ = TakeInRange(bytes, kMaxTilesPerSide - 1);
        layer.base = TakeInRange(bytes, kMaxLevel);
        for (auto* grid : {&layer.heights, &layer.areas, &layer.links}) {
            const std::string_view cells = TakeBytes(bytes, NavLayer::kCells);
            grid->assign(cells.begin(), cells.end());
        }
        CheckCells(layer);
    }
    // Left-over bytes mean that the count and the contents disagree.
    Require(bytes.empty(), "the navigation mesh has bytes to spare");
    return data;
}

}  // namespace vuror::platform

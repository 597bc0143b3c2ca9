#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Image.h"
#include "platform/render/device/DeviceResource.h"

namespace vuror::platform {

/// Texture coordinates have their origin at the bottom left.
struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    PackedColor color{};
    Vec3 normal{0, 0, -1};
    Vec2 lightmapUv{};
};

struct BoneWeights {
    std::array<uint16_t, 4> bones{};
    /// They add up to 1.
    Vec4 weights{1, 0, 0, 0};
};

struct IndexRange {
    uint32_t first = 0;
    uint32_t count = 0;
};

/// Indexed triangles, as a plain value. A front face is clockwise as its viewer sees it.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// One for each material. With none, all the indices are one sub-mesh.
    std::vector<IndexRange> subMeshes;
    /// Empty, or one for each vertex.
    std::vector<BoneWeights> skin;

    size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    IndexRange all() const { return {0, static_cast<uint32_t>(indices.size())}; }
    IndexRange SubMesh(size_t index) const { return subMeshes.empty() ? all() : subMeshes.at(index); }
    bool Holds(IndexRange range) const;

    /// Keeps the memory, for geometry that is rebuilt often.
    void Clear();
    /// The corners go clockwise: bottom left, top left, top right, bottom right.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// A rectangle in the plane z = 0 that faces -z.
    void AddRect(const Rect& rect, const Rect& uv, PackedColor color);
    /// Gives each vertex the mean normal of the triangles that use it.
    void ComputeNormals();
    Bounds ComputeBounds() const;
    /// Throws std::invalid_argument when an index, a sub-mesh or the skin does not fit the rest.
    void Validate() const;
};

/// Geometry that can be drawn: the device's copy follows each edit. A mesh owns one, and so does each renderer that
/// builds its own triangles.
class GeometryBuffer {
public:
    const Geometry& geometry() const { return geometry_; }
    /// Finish writing before the next draw or `bounds` call.
    Geometry& Edit();
    const Bounds& bounds() const;
    /// How many of the four weights are in use anywhere. A software rasteriser pays dearly for each.
    int bonesPerVertex() const;

    const DeviceResource& resource() const { return resource_; }

private:
    void Measure() const;

    Geometry geometry_;
    DeviceResource resource_;
    mutable Bounds bounds_;
    mutable int bonesPerVertex_ = 0;
    mutable uint64_t measuredRevision_ = 0;
};

}  // namespace vuror::platform

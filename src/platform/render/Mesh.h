#pragma once

#include <vector>

#include "platform/base/Asset.h"
#include "platform/render/Geometry.h"

namespace vuror::platform {

/// Each is one unit across and centred on the origin. The quad faces -z, the plane up.
enum class Shape { None, Quad, Plane, Cube, Sphere };

/// Geometry that any number of renderers can show; an asset.
class Mesh final : public Asset {
public:
    Mesh() = default;
    explicit Mesh(Geometry geometry, std::vector<Mat4> bindPoses = {}) {
        SetGeometry(std::move(geometry), std::move(bindPoses));
    }

    /// The shared mesh of a shape.
    static AssetRef<Mesh> Stock(Shape shape);

    const Geometry& geometry() const { return buffer_.geometry(); }
    /// For each bone that the skin names, the matrix from the mesh's space to the bone's.
    const std::vector<Mat4>& bindPoses() const { return bindPoses_; }
    /// Throws std::invalid_argument when an index, a sub-mesh or a bone is out of range.
    void SetGeometry(Geometry geometry, std::vector<Mat4> bindPoses = {});

    const Bounds& bounds() const { return buffer_.bounds(); }
    const GeometryBuffer& buffer() const { return buffer_; }

private:
    GeometryBuffer buffer_;
    std::vector<Mat4> bindPoses_;
};

}  // namespace vuror::platform

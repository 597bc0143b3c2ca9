/*
 * Builds, measures and checks indexed triangles. Geometry is a plain value that trusts its caller
 * until Validate is called. GeometryBuffer wraps one for drawing: Edit marks it as changed, and
 * the bounds and bone count are measured again when next asked for, so a run of edits costs one
 * measurement.
 */
#include "platform/render/Geometry.h"

#include <algorithm>
#include <stdexcept>

namespace vuror::platform {

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
    subMeshes.clear();
    skin.clear();
}

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the insertion, so that the indices are offset by what is already there: after 4
    // vertices they are 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Geometry::AddRect(const Rect& rect, const Rect& uv, PackedColor color) {
    const auto corner = [&](float x, float y) {
        const Vec2 texel(uv.x + uv.width * x, uv.y + uv.height * y);
        return Vertex{.position = {rect.x + rect.width * x, rect.y + rect.height * y, 0},
                      .uv = texel,
                      .color = color,
                      .lightmapUv = texel};
    };
    AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void Geometry::ComputeNormals() {
    for (Vertex& vertex : vertices) vertex.normal = kZero;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex* corners[] = {&vertices.at(indices[i]), &vertices.at(indices[i + 1]), &vertices.at(indices[i + 2])};
        const Vec3 origin = corners[0]->position;
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more in the sum. A vertex whose sum stays zero, such as an unused one, gets the up
        // vector below.
        const Vec3 face = glm::cross(corners[1]->position - origin, corners[2]->position - origin);
        for (Vertex* corner : corners) corner->normal += face;
    }
    // Not `Normalized`, which takes the small areas of a fine mesh for zero.
    for (Vertex& vertex : vertices) vertex.normal = SqrLength(vertex.normal) > 0 ? glm::normalize(vertex.normal) : kUp;
}

Bounds Geometry::ComputeBounds() const {
    if (vertices.empty()) return {};
    // Starts at a real vertex, because a box begun at zero would take in the origin as well.
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

bool Geometry::Holds(IndexRange range) const {
    // Added in 64 bits, as a first of 4294967295 and a count of 2 would wrap round to 1 and seem
    // to fit.
    return uint64_t{range.first} + range.count <= indices.size();
}

void Geometry::Validate() const {
    if (std::any_of(indices.begin(), indices.end(), [&](uint32_t index) { return index >= vertices.size(); })) {
        throw std::invalid_argument("an index names a vertex that is not there");
    }
    if (!std::all_of(subMeshes.begin(), subMeshes.end(), [&](IndexRange range) { return Holds(range); })) {
        throw std::invalid_argument("a sub-mesh reaches past the indices");
    }
    if (!skin.empty() && skin.size() != vertices.size()) {
        throw std::invalid_argument("the skin does not have one entry for each vertex");
    }
}

Geometry& GeometryBuffer::Edit() {
    // The mark is set before the caller writes. Measuring in the middle of an edit would keep the
    // half-finished result until the next Edit.
    resource_.MarkChanged();
    return geometry_;
}

const Bounds& GeometryBuffer::bounds() const {
    Measure();
    return bounds_;
}

int GeometryBuffer::bonesPerVertex() const {
    Measure();
    return bonesPerVertex_;
}

void GeometryBuffer::Measure() const {
    if (measuredRevision_ == resource_.revision()) return;
    measuredRevision_ = resource_.revision();
    bounds_ = geometry_.ComputeBounds();
    bonesPerVertex_ = 0;
    for (const BoneWeights& entry : geometry_.skin) {
        // Finds the highest slot in use, not the number of weights: 0.5, 0, 0.5, 0 gives 3. Slots
        // below the maximum so far can't raise it and are skipped.
        for (int i = bonesPerVertex_; i < Vec4::length(); ++i) {
            if (entry.weights[i] != 0) bonesPerVertex_ = i + 1;
        }
    }
}

}  // namespace vuror::platform

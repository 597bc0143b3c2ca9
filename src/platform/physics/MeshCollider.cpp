/*
 * Keeps a mesh collider's polyhedron up to date lazily. The setters only drop the old one, and the
 * next `Size` builds another from the mesh's triangles at the scale it is given. That scale is
 * baked into the corners, so a change of scale means a rebuild too.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/Polyhedron.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace vuror::platform {
namespace {

/// A change of scale smaller than this is rounding, and not worth a rebuild.
constexpr float kScaleNoise = 1e-4f;

}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(AssetRef<Mesh> mesh) {
    // Compared first, because the next line moves `mesh` away.
    if (mesh != mesh_) polyhedron_.reset();
    Change(mesh_, std::move(mesh));
}

void MeshCollider::SetConvex(bool convex) {
    if (convex != convex_) polyhedron_.reset();
    Change(convex_, convex);
}

// The tolerance is relative: at a scale of length 10, a change of up to 0.001 keeps the
// polyhedron. While there is none, each call tries again.
bool MeshCollider::Size(CollisionShape& shape, const Vec3& worldScale) {
    if (!polyhedron_ || Distance(worldScale, builtAtScale_) > kScaleNoise * Length(worldScale)) Rebuild(worldScale);
    shape.polyhedron = polyhedron_.get();
    return polyhedron_ != nullptr;
}

// Dropping the old one first makes each early return mean "no shape". A single corner that is not
// finite gives up the whole mesh.
void MeshCollider::Rebuild(Vec3 scale) {
    polyhedron_.reset();
    builtAtScale_ = scale;

    AssetRef<Mesh> source = mesh_;
    if (const auto filter = object().GetComponent<MeshFilter>(); filter && !source) source = filter->mesh();
    if (!source) return;

    const Geometry& geometry = source->geometry();
    std::vector<Vec3> corners;
    for (uint32_t index : geometry.indices) {
        corners.push_back(geometry.vertices.at(index).position * scale);
        if (!std::isfinite(Length(corners.back()))) return;
    }
    if (corners.size() >= 3) polyhedron_ = std::make_unique<Polyhedron>(std::move(corners), convex_);
}

}  // namespace vuror::platform

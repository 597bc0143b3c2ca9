#pragma once
// A collider in the shape of a mesh: its triangles as they are, or the convex hull round them.

#include "platform/base/Asset.h"
#include "platform/physics/Collider.h"

namespace vuror::platform {

class Mesh;

class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    /// Without one, it takes the mesh that its object draws.
    const AssetRef<Mesh>& mesh() const { return mesh_; }
    void SetMesh(AssetRef<Mesh> mesh);

    /// Only a convex one has an inside.
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

private:
    bool Size(CollisionShape& shape, const Vec3& worldScale) override;
    void Rebuild(Vec3 scale);

    AssetRef<Mesh> mesh_;
    bool convex_ = false;
    std::unique_ptr<const Polyhedron> polyhedron_;
    Vec3 builtAtScale_;
};

}  // namespace vuror::platform

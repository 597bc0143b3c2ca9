#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace vuror::platform {

/// Says which mesh its object has.
class MeshFilter final : public Component {
public:
    const AssetRef<Mesh>& mesh() const { return mesh_; }
    void SetMesh(AssetRef<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    AssetRef<Mesh> mesh_;
};

/// Draws the mesh of its object's `MeshFilter`.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    /// A new object with a filter for the shape and a renderer.
    static Handle<MeshRenderer> Create(std::string name, Shape shape, AssetRef<Material> material,
                                       Handle<Transform> parent = nullptr);
    /// Merges the meshes of the tree, so that those that share a material are drawn in one call. Each renderer can
    /// still be culled, switched off and given another material or lightmap; one that moves is drawn alone again.
    static void CombineIntoStaticBatch(SceneObject& root);

    /// Null without a filter or a mesh.
    const Mesh* mesh() const;
    /// Whether it is drawn as a piece of a static batch.
    bool isBatched() const;
    Bounds bounds() const override;

private:
    struct BatchPiece;

    void Submit(const Camera& camera, std::vector<DrawCall>& calls) override;
    void JoinBatch(const std::shared_ptr<GeometryBuffer>& batch);

    mutable Handle<MeshFilter> filter_;
    std::unique_ptr<BatchPiece> piece_;
};

}  // namespace vuror::platform

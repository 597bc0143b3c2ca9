#pragma once

#include <optional>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace vuror::platform {

/// Draws a mesh bent by bones, on the GPU. The bones are read only when it is drawn or baked, and once to measure it.
class SkinnedMeshRenderer final : public Renderer {
public:
    const AssetRef<Mesh>& mesh() const { return mesh_; }
    void SetMesh(AssetRef<Mesh> mesh);
    /// One for each of the mesh's bind poses. What a missing bone holds stays as the mesh has it.
    const std::vector<Handle<Transform>>& bones() const { return bones_; }
    void SetBones(std::vector<Handle<Transform>> bones);

    /// The room that its poses need, in its own space. Unless given, a generous box round the first pose seen.
    const std::optional<Bounds>& localBounds() const { return localBounds_; }
    void SetLocalBounds(std::optional<Bounds> bounds) { localBounds_ = bounds; }
    Bounds bounds() const override;

    /// Fills `target` with the present pose, in this renderer's own space.
    void BakePose(Mesh& target) const;

private:
    void Submit(const Camera& camera, std::vector<DrawCall>& calls) override;
    const std::vector<BoneMatrix>& PoseBones() const;
    Geometry PosedGeometry() const;

    AssetRef<Mesh> mesh_;
    std::vector<Handle<Transform>> bones_;
    std::optional<Bounds> localBounds_;
    mutable std::optional<Bounds> measuredBounds_;
    mutable std::vector<BoneMatrix> boneMatrices_;
    /// Only for a skeleton with more bones than the device takes.
    std::unique_ptr<GeometryBuffer> posedOnCpu_;
};

}  // namespace vuror::platform

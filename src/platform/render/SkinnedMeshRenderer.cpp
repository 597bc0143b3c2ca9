/*
 * Poses a mesh by its bones, either by handing bone matrices to the draw call or, when the
 * skeleton exceeds the device's limit, by bending the vertices on the CPU. Both ways start from
 * the same bone matrices, which lead to world space; the CPU way then brings them back into the
 * renderer's own space. That second way also serves baking and the one-time measuring of the
 * bounds.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/render/device/GraphicsDevice.h"

namespace vuror::platform {
namespace {

// The side of the measured box, in diagonals of the measured pose: room for a lunge, a fall or a raised weapon.
constexpr float kPoseAllowance = 1.8f;

// The matrices are transposed, hence the vector on the left. With w at 1 a position takes the
// blended translation, so weights of 0.5 on bones shifted by 2 and 4 move it by 3; with w at 0 a
// normal takes none.
void Bend(Vertex& vertex, const BoneWeights& skin, const std::vector<BoneMatrix>& bones) {
    BoneMatrix blended(0);
    for (int i = 0; i < 4; ++i) blended += bones[skin.bones[i]] * skin.weights[i];
    vertex.position = Vec4(vertex.position, 1) * blended;
    vertex.normal = Vec4(vertex.normal, 0) * blended;
}

}  // namespace

void SkinnedMeshRenderer::SetMesh(AssetRef<Mesh> mesh) {
    mesh_ = std::move(mesh);
    measuredBounds_.reset();
}

void SkinnedMeshRenderer::SetBones(std::vector<Handle<Transform>> bones) {
    bones_ = std::move(bones);
    measuredBounds_.reset();
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Mat4& matrix = transform().localToWorld();
    if (localBounds_) return localBounds_->Transformed(matrix);
    // A matrix with determinant 0 has no inverse to bring the pose into own space, so measuring
    // waits for a later call and an empty box serves until then.
    if (!measuredBounds_ && mesh_ && glm::determinant(matrix) != 0) {
        const Bounds pose = PosedGeometry().ComputeBounds();
        // A cube, so that the pose may turn any way: one measuring 3 by 4 by 0 has a diagonal of 5
        // and gets sides of 9.
        measuredBounds_ = Bounds::Around(pose.center(), Vec3(Length(pose.size()) * kPoseAllowance));
    }
    return measuredBounds_.value_or(Bounds{}).Transformed(matrix);
}

void SkinnedMeshRenderer::BakePose(Mesh& target) const {
    target.SetGeometry(mesh_ ? PosedGeometry() : Geometry{});
}

void SkinnedMeshRenderer::Submit(const Camera&, std::vector<DrawCall>& calls) {
    if (!mesh_) return;
    DrawCall pattern{.matrix = transform().localToWorld()};
    if (mesh_->geometry().skin.empty()) return SubmitSubMeshes(mesh_->buffer(), pattern, calls);
    if (mesh_->bindPoses().size() <= GraphicsDevice::kMaxBones) {
        pattern.bones = PoseBones();
        return SubmitSubMeshes(mesh_->buffer(), pattern, calls);
    }
    if (!posedOnCpu_) posedOnCpu_ = std::make_unique<GeometryBuffer>();
    // The pose is rebuilt at each submission, so a mesh that takes this path costs CPU time for
    // each camera that draws it.
    posedOnCpu_->Edit() = PosedGeometry();
    SubmitSubMeshes(*posedOnCpu_, pattern, calls);
}

const std::vector<BoneMatrix>& SkinnedMeshRenderer::PoseBones() const {
    const std::vector<Mat4>& bindPoses = mesh_->bindPoses();
    boneMatrices_.resize(bindPoses.size());
    for (size_t i = 0; i < bindPoses.size(); ++i) {
        const bool hasBone = i < bones_.size() && bones_[i];
        // Without a bone the bind pose is left out as well, so these vertices just follow the
        // renderer's own transform.
        const Mat4 toWorld = hasBone ? bones_[i]->localToWorld() * bindPoses[i] : transform().localToWorld();
        boneMatrices_[i] = BoneMatrix(glm::transpose(toWorld));
    }
    return boneMatrices_;
}

Geometry SkinnedMeshRenderer::PosedGeometry() const {
    Geometry posed = mesh_->geometry();
    // A copy, because the loop below changes the matrices and the member must keep those that lead
    // to the world.
    std::vector<BoneMatrix> bones = PoseBones();
    const Mat4 toOwnSpace = glm::transpose(transform().worldToLocal());
    for (BoneMatrix& bone : bones) bone = BoneMatrix(Mat4(bone) * toOwnSpace);
    for (size_t i = 0; i < posed.skin.size(); ++i) Bend(posed.vertices[i], posed.skin[i], bones);
    // The vertices are already bent; weights left in place would mark the result as still to be
    // skinned.
    posed.skin.clear();
    return posed;
}

}  // namespace vuror::platform

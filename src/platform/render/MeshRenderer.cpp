/*
 * Draws a mesh either alone or as a piece of a static batch. CombineIntoStaticBatch copies the
 * meshes of a tree, already in world space, into one shared buffer, and each renderer remembers
 * where its indices begin and what state was baked in. Submit first makes the ordinary calls and
 * then, while that state still holds, redirects them to the batch. A renderer that no longer
 * matches simply keeps the ordinary calls.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace vuror::platform {

/// A renderer's triangles in a batch, and what was baked into them.
struct MeshRenderer::BatchPiece {
    // Shared by the pieces cut from it, so the merged geometry lives as long as one of them does.
    std::shared_ptr<GeometryBuffer> batch;
    uint32_t firstIndex;
    Handle<Mesh> mesh;
    // Reveals an edit of the same mesh, which comparing the mesh pointer alone would miss.
    uint64_t meshRevision;
    Mat4 matrix;
    Vec4 lightmapScaleOffset;
};

// Constructor and destructor are defined here because the unique_ptr needs the complete
// BatchPiece, which the header only declares.
MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

Handle<MeshRenderer> MeshRenderer::Create(std::string name, Shape shape, AssetRef<Material> material,
                                          Handle<Transform> parent) {
    const Handle<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->AddComponent<MeshFilter>()->SetMesh(Mesh::Stock(shape));
    const Handle<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

void MeshRenderer::CombineIntoStaticBatch(SceneObject& root) {
    auto renderers = root.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
    // A mirrored mesh would need its triangles turned over, and a flattened one has no normals.
    std::erase_if(renderers, [](Handle<MeshRenderer> renderer) {
        // A scale of (-1, 1, 1) has determinant -1 and a flat one 0. The negated comparison drops
        // NaN too.
        return !renderer->mesh() || !(glm::determinant(renderer->transform().localToWorld()) > 0);
    });
    const auto batch = std::make_shared<GeometryBuffer>();
    for (const Handle<MeshRenderer> renderer : renderers) renderer->JoinBatch(batch);
}

// Needs a mesh and an invertible matrix, both ensured by the filter in CombineIntoStaticBatch.
void MeshRenderer::JoinBatch(const std::shared_ptr<GeometryBuffer>& batch) {
    const Mesh& source = *mesh();
    const Mat4& matrix = transform().localToWorld();
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling,
    // where the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const Vec4 tiling = lightmapScaleOffset();

    Geometry& merged = batch->Edit();
    // Has to come before the indices are appended, since the count so far is this piece's first
    // index.
    piece_ = std::make_unique<BatchPiece>(
        BatchPiece{batch, merged.all().count, source, source.buffer().resource().revision(), matrix, tiling});
    const auto firstVertex = static_cast<uint32_t>(merged.vertices.size());
    // Indices are shifted past the vertices already merged: after 24 of them, index 3 becomes 27.
    for (const uint32_t index : source.geometry().indices) merged.indices.push_back(firstVertex + index);
    for (Vertex vertex : source.geometry().vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = normalMatrix * vertex.normal;
        vertex.lightmapUv = vertex.lightmapUv * Vec2(tiling) + Vec2(tiling.z, tiling.w);
        merged.vertices.push_back(vertex);
    }
}

const Mesh* MeshRenderer::mesh() const {
    // The filter is remembered once found; while there is none, each call looks again, so one
    // added later is picked up.
    if (!filter_) filter_ = object().GetComponent<MeshFilter>();
    return filter_ ? filter_->mesh().get() : nullptr;
}

// Compares the present mesh, its revision, the matrix and the lightmap tiling with what was baked.
// The piece is kept on a mismatch, so moving back to exactly the same matrix makes it valid again.
bool MeshRenderer::isBatched() const {
    const Mesh* shown = mesh();
    return piece_ && shown && piece_->mesh.get() == shown &&
           piece_->meshRevision == shown->buffer().resource().revision() &&
           piece_->matrix == transform().localToWorld() && piece_->lightmapScaleOffset == lightmapScaleOffset();
}

Bounds MeshRenderer::bounds() const {
    const Mesh* shown = mesh();
    return (shown ? shown->bounds() : Bounds{}).Transformed(transform().localToWorld());
}

void MeshRenderer::Submit(const Camera&, std::vector<DrawCall>& calls) {
    const Mesh* shown = mesh();
    if (!shown) return;
    // The list may already hold other renderers' calls, which the loop below must not touch.
    const size_t first = calls.size();
    SubmitSubMeshes(shown->buffer(),
                    {.matrix = transform().localToWorld(), .lightmapScaleOffset = lightmapScaleOffset()}, calls);
    if (!isBatched()) return;

    for (DrawCall& call : std::span(calls).subspan(first)) {
        // Ranges count from the start of the mesh: a sub-mesh at index 6 in a piece that begins at
        // 36 is drawn from 42.
        const IndexRange range{piece_->firstIndex + call.range->first, call.range->count};
        // Matrix and lightmap tiling go back to their defaults because the merged vertices already
        // include them; passing them again would apply them twice.
        call = {.geometry = piece_->batch.get(), .range = range, .material = call.material, .mergeable = true};
    }
}

}  // namespace vuror::platform

/*
 * Reads each primitive that has triangles into a Geometry of its own and appends it to the whole
 * as one sub-mesh. PrimitiveReader fills its part in stages, vertices first, since the later
 * stages refer to them or rewrite them. Positions and normals are mirrored into our space on the
 * way in.
 */
#include "platform/animation/gltf/GltfGeometry.h"

#include <numeric>

#include "platform/animation/gltf/GltfFile.h"
#include "platform/animation/gltf/GltfSpace.h"

namespace vuror::platform {
namespace {

using gltf_space::kMirrorPoint;

bool HasTriangles(const tinygltf::Primitive& primitive) {
    // ReadVertices takes POSITION for granted, so primitives without it must be dropped here.
    return primitive.attributes.contains("POSITION") &&
           (primitive.mode == TINYGLTF_MODE_TRIANGLES || primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP ||
            primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN);
}

/// The file's triangles are anticlockwise; these are clockwise.
std::vector<uint32_t> Triangulate(int mode, const std::vector<uint32_t>& corners) {
    const bool isList = mode == TINYGLTF_MODE_TRIANGLES;
    if (isList && corners.size() % 3 != 0) throw std::runtime_error("a mesh ends in the middle of a triangle");
    std::vector<uint32_t> indices;
    // Written as i + 2 so that fewer than three corners give no triangles; size - 2 would wrap.
    for (size_t i = 0; i + 2 < corners.size(); i += isList ? 3 : 1) {
        // Every second triangle of a strip runs the other way round. Corners 0 1 2 3 give (0, 2,
        // 1) and (1, 2, 3); as a fan they give (0, 2, 1) and (0, 3, 2).
        const size_t odd = mode == TINYGLTF_MODE_TRIANGLE_STRIP ? i % 2 : 0;
        const size_t first = mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i;
        indices.insert(indices.end(), {corners[first], corners[i + 2 - odd], corners[i + 1 + odd]});
    }
    return indices;
}

class PrimitiveReader {
public:
    PrimitiveReader(const GltfFile& file, const tinygltf::Primitive& primitive) : file_(file), primitive_(primitive) {}

    Geometry Read(bool isSkinned) {
        // The order matters: the skin and triangles refer to the vertices, flat shading walks the
        // finished triangles, and back faces copy the final normals.
        ReadVertices();
        if (isSkinned) ReadSkin();
        ReadTriangles();
        if (!primitive_.attributes.contains("NORMAL")) ShadeFlat();
        if (primitive_.material >= 0 &&
            GltfFile::At(file_.model().materials, primitive_.material, "material").doubleSided) {
            AddBackFaces();
        }
        // Moves the part out, so a reader serves for one Read.
        return std::move(part_);
    }

private:
    /// Calls `use(vertex index, value)` for each vertex, when the primitive has the attribute.
    template <class Use>
    void ForEachValue(const std::string& attribute, int leastComponents, Use use) const {
        const auto found = primitive_.attributes.find(attribute);
        if (found == primitive_.attributes.end()) return;
        const std::vector<Vec4> values = file_.Vectors(found->second, leastComponents);
        if (values.size() != part_.vertices.size()) {
            throw std::runtime_error(fmt::format("{} does not have one value for each vertex", attribute));
        }
        for (size_t i = 0; i < values.size(); ++i) use(i, values[i]);
    }

    void ReadVertices() {
        std::vector<Vertex>& vertices = part_.vertices;
        for (Vec4 position : file_.Vectors(primitive_.attributes.at("POSITION"), 3)) {
            vertices.push_back({.position = position * kMirrorPoint});
        }
        ForEachValue("NORMAL", 3, [&](size_t i, Vec4 v) { vertices[i].normal = Normalized(Vec3(v * kMirrorPoint)); });
        ForEachValue("COLOR_0", 3, [&](size_t i, Vec4 v) { vertices[i].color = Color{v.x, v.y, v.z, v.w}; });
        // The file counts texture coordinates from the top. Without a second set, a lightmap uses the first.
        ForEachValue("TEXCOORD_0", 2, [&](size_t i, Vec4 v) {
            // Must come before TEXCOORD_1 is read, which overwrites the lightmap's copy.
            vertices[i].lightmapUv = vertices[i].uv = {v.x, 1 - v.y};
        });
        ForEachValue("TEXCOORD_1", 2, [&](size_t i, Vec4 v) { vertices[i].lightmapUv = {v.x, 1 - v.y}; });
    }

    void ReadSkin() {
        std::vector<BoneWeights>& skin = part_.skin;
        skin.resize(part_.vertices.size());
        // Weights come before joints, because a joint is stored only where its weight is positive.
        ForEachValue("WEIGHTS_0", 4, [&](size_t i, Vec4 weights) {
            weights = glm::max(weights, 0.0f);
            const float sum = weights.x + weights.y + weights.z + weights.w;
            // Scales the sum to 1: (2, 0, 1, 1) becomes (0.5, 0, 0.25, 0.25). A vertex whose
            // weights are all zero keeps the BoneWeights defaults.
            if (sum > 0) skin[i].weights = weights / sum;
        });
        ForEachValue("JOINTS_0", 4, [&](size_t i, Vec4 joints) {
            for (int k = 0; k < Vec4::length(); ++k) {
                if (skin[i].weights[k] > 0) skin[i].bones[k] = Clamp(ToInt(joints[k]), 0, int{UINT16_MAX});
            }
        });
    }

    void ReadTriangles() {
        std::vector<uint32_t> corners(part_.vertices.size());
        // Without an index accessor the vertices themselves are the corners, in order.
        std::iota(corners.begin(), corners.end(), 0);
        if (primitive_.indices >= 0) corners = file_.Indices(primitive_.indices);
        part_.indices = Triangulate(primitive_.mode, corners);
        // Has to come before ShadeFlat, which looks vertices up by these indices unchecked.
        part_.Validate();
    }

    void ShadeFlat() {
        Geometry flat;
        // Gives each corner a vertex of its own, so that no normal is shared between triangles: a
        // quad of 4 vertices and 6 indices ends up with 6 vertices.
        for (uint32_t index : part_.indices) {
            flat.indices.push_back(static_cast<uint32_t>(flat.vertices.size()));
            flat.vertices.push_back(part_.vertices[index]);
            if (!part_.skin.empty()) flat.skin.push_back(part_.skin[index]);
        }
        flat.ComputeNormals();
        part_ = std::move(flat);
    }

    void AddBackFaces() {
        // A copy, since part_ grows while its old content is read.
        const Geometry front = part_;
        // Walking the indices backwards turns each triangle round. With 4 vertices, (0, 2, 1)
        // gains the back (5, 6, 4).
        for (auto index = front.indices.rbegin(); index != front.indices.rend(); ++index) {
            part_.indices.push_back(*index + static_cast<uint32_t>(front.vertices.size()));
        }
        for (const Vertex& vertex : front.vertices) part_.vertices.emplace_back(vertex).normal = -vertex.normal;
        part_.skin.insert(part_.skin.end(), front.skin.begin(), front.skin.end());
    }

    const GltfFile& file_;
    const tinygltf::Primitive& primitive_;
    Geometry part_;
};

void AppendSubMesh(Geometry& whole, const Geometry& part) {
    // The start must be noted before the indices are added, and the indices shifted before the
    // vertices are.
    whole.subMeshes.push_back(
        {static_cast<uint32_t>(whole.indices.size()), static_cast<uint32_t>(part.indices.size())});
    for (uint32_t index : part.indices) whole.indices.push_back(index + static_cast<uint32_t>(whole.vertices.size()));
    whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
    whole.skin.insert(whole.skin.end(), part.skin.begin(), part.skin.end());
}

}  // namespace

GltfGeometry GltfGeometry::Read(const GltfFile& file, int mesh, bool isSkinned) {
    GltfGeometry read;
    for (const tinygltf::Primitive& primitive : GltfFile::At(file.model().meshes, mesh, "mesh").primitives) {
        if (!HasTriangles(primitive)) continue;
        AppendSubMesh(read.geometry, PrimitiveReader(file, primitive).Read(isSkinned));
        // A skipped primitive adds neither sub-mesh nor material, so both lists stay in step.
        read.materials.push_back(primitive.material);
    }
    return read;
}

}  // namespace vuror::platform

/*
 * Builds the stock shapes on first request and checks the geometry that any mesh takes in. Quad,
 * plane and cube are turned copies of one square, and the sphere is a grid of rings and segments.
 * Stock keeps one shared mesh per shape, so a change to it shows wherever that shape is used.
 */
#include "platform/render/Mesh.h"

#include <map>
#include <span>
#include <stdexcept>

namespace vuror::platform {
namespace {

struct StockMeshes {
    std::map<Shape, AssetRef<Mesh>> byShape;
};

/// Adds a unit square that faces -z from `distance` before the origin, then turns it.
void AddFace(Geometry& geometry, Vec3 eulerDegrees, float distance) {
    geometry.AddRect({-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}, kWhite);
    const Quat turn = FromEuler(eulerDegrees);
    // The last four vertices are the ones AddRect has just appended; faces added earlier must not
    // be turned again.
    for (Vertex& vertex : std::span(geometry.vertices).last(4)) {
        // The square moves out along its own normal before the turn, so six turns with distance
        // 0.5 close into a unit cube.
        vertex.position = turn * (vertex.position - kForward * distance);
        vertex.normal = turn * vertex.normal;
    }
}

// Makes 13 rows of 25 vertices. The first and last column share positions but differ in u, 0
// against 1, so the texture does not run backwards across the seam.
void AddSphere(Geometry& geometry) {
    constexpr uint32_t kRings = 12, kSegments = 24, kRow = kSegments + 1;
    for (uint32_t ring = 0; ring <= kRings; ++ring) {
        for (uint32_t segment = 0; segment <= kSegments; ++segment) {
            const Vec2 uv(static_cast<float>(segment) / kSegments, static_cast<float>(ring) / kRings);
            // The pitch goes from 90 to -90 degrees as v goes from 0 to 1, that is from the bottom
            // pole to the top one.
            const Vec3 normal = FromEuler({90 - 180 * uv.y, -360 * uv.x, 0}) * kForward;
            geometry.vertices.push_back({.position = normal * 0.5f, .uv = uv, .normal = normal, .lightmapUv = uv});
            if (ring == kRings || segment == kSegments) continue;
            // With 25 vertices a row, ring 1 and segment 2 give low 27 and high 52, hence
            // triangles 27, 52, 53 and 27, 53, 28.
            const uint32_t low = ring * kRow + segment, high = low + kRow;
            geometry.indices.insert(geometry.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
}

Geometry ShapeGeometry(Shape shape) {
    constexpr Vec3 kCubeFaces[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {-90, 0, 0}};
    Geometry geometry;
    switch (shape) {
        case Shape::Quad: AddFace(geometry, kZero, 0); break;
        case Shape::Plane: AddFace(geometry, {90, 0, 0}, 0); break;
        case Shape::Cube:
            for (const Vec3& face : kCubeFaces) AddFace(geometry, face, 0.5f);
            break;
        case Shape::Sphere: AddSphere(geometry); break;
        case Shape::None: break;
    }
    return geometry;
}

}  // namespace

AssetRef<Mesh> Mesh::Stock(Shape shape) {
    if (shape == Shape::None) return nullptr;
    // Indexing adds an empty entry for a new shape, and the reference lets the next line fill it
    // in place.
    AssetRef<Mesh>& mesh = Global<StockMeshes>().byShape[shape];
    if (!mesh) mesh = MakeAsset<Mesh>("shape", ShapeGeometry(shape));
    return mesh;
}

// All checks come before the first assignment, so a throw leaves the old geometry and bind poses
// as they were. Bones are checked whatever their weight, so unused slots must also name a valid
// bone.
void Mesh::SetGeometry(Geometry geometry, std::vector<Mat4> bindPoses) {
    geometry.Validate();
    for (const BoneWeights& entry : geometry.skin) {
        for (const uint16_t bone : entry.bones) {
            if (bone >= bindPoses.size()) throw std::invalid_argument("the skin names a bone without a bind pose");
        }
    }
    buffer_.Edit() = std::move(geometry);
    bindPoses_ = std::move(bindPoses);
}

}  // namespace vuror::platform

/*
 * Turns a list of triangle corners into Bullet shapes and answers ray and region queries from
 * them. Every polyhedron gets a triangle tree, which serves both queries; a convex one first has
 * its corners replaced by those of its hull and gets a Bullet hull shape as well. All of it is
 * built in the constructor and not changed afterwards, so a new mesh or scale needs a new
 * polyhedron.
 */
#include "platform/physics/Polyhedron.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <array>
#include <set>

#include "platform/physics/BulletMath.h"

namespace vuror::platform {
namespace {

struct NearestTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    // Bullet calls this only for a hit nearer than the last fraction returned, so the normal left
    // at the end is that of the nearest triangle.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

// Passes on a span over a local array, so `visit` must copy any corners it wants to keep. The
// function is held by reference and has to outlive the visitor.
struct TriangleVisitor : btTriangleCallback {
    explicit TriangleVisitor(const std::function<void(Polyhedron::Triangle)>& visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        const std::array triangle{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])};
        visit(triangle);
    }

    const std::function<void(Polyhedron::Triangle)>& visit;
};

}  // namespace

// The tree keeps a pointer to `triangles`, so that member is declared first and destroyed last.
struct Polyhedron::Index {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> tree;
    std::optional<btConvexHullShape> hull;
};

// Needs at least one corner, since the bounds start from the first and grow over the rest.
Polyhedron::Polyhedron(std::vector<Vec3> corners, bool convex)
    : corners_(std::move(corners)), bounds_{corners_.front(), corners_.front()}, index_(std::make_unique<Index>()) {
    for (Vec3 corner : corners_) bounds_ = {glm::min(bounds_.min, corner), glm::max(bounds_.max, corner)};

    if (convex) {
        // Corners that all lie on one line have no faces.
        if (auto faces = HullOf(corners_); !faces.empty()) corners_ = std::move(faces);
        index_->hull.emplace();
        std::set<std::array<float, 3>> added;
        // Triangles share corners, and the hull needs each point once: a cube's 12 triangles list
        // 36 corners but only 8 points.
        for (Vec3 corner : corners_) {
            if (added.insert({corner.x, corner.y, corner.z}).second) index_->hull->addPoint(ToBullet(corner), false);
        }
        // Bullet puts a margin round convex shapes by default, which would make the hull larger
        // than its corners.
        index_->hull->setMargin(0);
    }
    for (size_t i = 0; i + 2 < corners_.size(); i += 3) {
        index_->triangles.addTriangle(ToBullet(corners_[i]), ToBullet(corners_[i + 1]), ToBullet(corners_[i + 2]));
    }
    // The tree is built from the triangles present at this moment, so they must all have been
    // added.
    index_->tree.emplace(&index_->triangles, /*useQuantizedAabbCompression=*/false);
}

Polyhedron::~Polyhedron() = default;

std::vector<Vec3> Polyhedron::HullOf(std::span<const Vec3> points) {
    btConvexHullComputer hull;
    hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    // The library rounds what it is given; its index of each point leads back to the exact one.
    const auto exact = [&](int vertex) { return points[hull.original_vertex_index[vertex]]; };

    std::vector<Vec3> corners;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* edge = &hull.edges[hull.faces[face]];
        const int hub = edge->getSourceVertex();
        // Cuts each face into a fan round its first corner. For a face 0, 1, 2, 3 the hub is 0,
        // the edges 1-2 and 2-3 each give a triangle, and the edge back to 0 ends the loop.
        for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != hub; edge = edge->getNextEdgeOfFace()) {
            corners.insert(corners.end(), {exact(hub), exact(edge->getSourceVertex()), exact(edge->getTargetVertex())});
        }
    }
    return corners;
}

const btConvexShape* Polyhedron::hull() const {
    return index_->hull ? &*index_->hull : nullptr;
}

std::optional<SurfaceHit> Polyhedron::CastRay(Vec3 origin, Vec3 direction, float length) const {
    // The ray goes on a little past the farthest corner and no further, which keeps an endless one precise.
    const float farthest = glm::length(glm::max(glm::abs(bounds_.min - origin), glm::abs(bounds_.max - origin)));
    // For a box from -1 to 1 on each axis and an origin at (0, 0, -5), the farthest corner is √38,
    // about 6.16, away, so an endless ray becomes about 7.16 long.
    length = std::min(length, farthest + 1);

    NearestTriangle nearest(ToBullet(origin), ToBullet(origin + direction * length));
    index_->tree->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return std::nullopt;
    // The fraction is of the shortened length, and the product is a distance only if `direction`
    // has unit length.
    return SurfaceHit{nearest.m_hitFraction * length, *nearest.normal};
}

// The tree selects by boxes, so a visited triangle may still miss the region itself.
void Polyhedron::ForEachTriangleNear(const Bounds& region, const std::function<void(Triangle)>& visit) const {
    TriangleVisitor visitor(visit);
    index_->tree->processAllTriangles(&visitor, ToBullet(region.min), ToBullet(region.max));
}

}  // namespace vuror::platform

#include "platform/physics/CharacterController.h"

#include <algorithm>

#include "platform/base/Time.h"
#include "platform/physics/CollisionWorld.h"

namespace vuror::platform {
namespace {

constexpr float kGravity = 9.81f;
/// The least that a capsule is lifted while it moves sideways, so that the seams of the ground do not catch it.
constexpr float kHover = 0.01f;
/// Shorter moves are not worth making.
constexpr float kNegligible = 1e-5f;
constexpr float kLandingTolerance = 2e-3f;
constexpr int kMaxSlides = 4;

/// One try at a move: up, across, and down again.
class Stride {
public:
    Stride(const CollisionShape& capsule, const std::vector<CollisionShape>& obstacles, float maxSlope)
        : capsule_(capsule), obstacles_(obstacles), leastGroundNormal_(std::cos(maxSlope * kDegToRad)) {}

    void Take(Vec3 motion, float lift) {
        const float climb = std::max(motion.y, 0.0f);
        const auto ceiling = Advance(kUp, climb + lift);
        blocked.above = ceiling && ceiling->distance < climb;
        const float lifted = std::max(travelled.y - climb, 0.0f);

        Slide(Flat(motion));
        Descend(lifted + std::max(-motion.y, 0.0f));
    }

    Vec3 travelled;
    Blocked blocked;
    bool landedOnSteep = false;

private:
    std::optional<SurfaceHit> Probe(Vec3 direction, float length) const {
        CollisionShape moved = capsule_;
        moved.center += travelled;
        std::optional<SurfaceHit> nearest;
        for (const CollisionShape& obstacle : obstacles_) {
            const auto hit = moved.Sweep(direction, length, obstacle);
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        }
        return nearest;
    }

    std::optional<SurfaceHit> Advance(Vec3 direction, float length) {
        auto hit = Probe(direction, length);
        travelled += direction * (hit ? hit->distance : length);
        return hit;
    }

    void Slide(const Vec3 wanted) {
        Vec3 left = wanted;
        // A slide that turns against the wanted direction has run into a corner.
        for (int i = 0; i < kMaxSlides && Length(left) > kNegligible && glm::dot(left, wanted) > 0; ++i) {
            const Vec3 direction = left / Length(left);
            const auto hit = Advance(direction, Length(left));
            if (!hit) return;

            const bool isWall = hit->normal.y < leastGroundNormal_;
            blocked.sides |= isWall;
            const Vec3 normal = isWall ? Normalized(Flat(hit->normal)) : hit->normal;
            left -= direction * hit->distance;
            left -= normal * glm::dot(left, normal);
        }
    }

    void Descend(float drop) {
        const auto floor = Probe(-kUp, drop + kLandingTolerance);
        // Ground that is where it should be, give or take rounding, leaves the height exactly as it was.
        const bool isShort = floor && floor->distance < drop - kLandingTolerance;
        travelled.y -= isShort ? floor->distance : drop;
        blocked.below = floor.has_value();
        landedOnSteep = isShort && floor->normal.y < leastGroundNormal_;
    }

    const CollisionShape& capsule_;
    const std::vector<CollisionShape>& obstacles_;
    float leastGroundNormal_;
};

}  // namespace

bool CharacterController::Size(CollisionShape& shape, const Vec3& worldScale) {
    shape.rotation = kNoRotation;
    return CapsuleVolume::Size(shape, worldScale);
}

Blocked CharacterController::Move(Vec3 motion) {
    if (!isActiveAndEnabled() || !shape() || !IsFinite(motion)) return {};

    const CollisionShape capsule = *shape();
    const float step = std::max(stepHeight, kHover);
    const float reach = Length(motion) + step + kHover;
    const Bounds start = capsule.bounds();
    std::vector<CollisionShape> obstacles;
    for (Collider* other : Global<CollisionWorld>().Neighbours(*this, {start.min - reach, start.max + reach})) {
        if (!other->isTrigger() && !other->transform().IsUnder(transform())) obstacles.push_back(*other->shape());
    }

    std::optional<Stride> stride;
    for (float lift : {step, kHover}) {
        stride.emplace(capsule, obstacles, maxSlope).Take(motion, lift);
        // A step that ends perched on a wall's edge or on somebody's head is taken again without stepping up.
        if (!stride->landedOnSteep) break;
    }
    transform().SetPosition(transform().position() + stride->travelled);
    isGrounded_ = stride->blocked.below;
    return stride->blocked;
}

bool CharacterController::Walk(Vec3 velocity) {
    if (!isActiveAndEnabled()) return false;
    fallSpeed_ += kGravity * Time::delta();
    Move((Flat(velocity) - kUp * fallSpeed_) * Time::delta());
    if (isGrounded_) fallSpeed_ = 0;
    return isGrounded_;
}

}  // namespace vuror::platform

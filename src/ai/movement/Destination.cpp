/*
 * Hands out places around a target so that attackers spread over rings instead of piling up.
 * `AddPoint` turns a strike distance into a starting ring, keeps the attacker's present slot if it
 * is still good, and otherwise frees it and searches outwards. Rings are built when a search first
 * reaches them and stay in `mPoints`, with offsets relative to the target, until they are cleared.
 * The rest picks random positions and draws the slots.
 */
#include "ai/movement/Destination.h"

#include <algorithm>

#include "ai/movement/DestinationManager.h"
#include "ai/movement/Gizmos.h"
#include "platform/base/Random.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

/// How many rings beyond its own an attacker may be sent to.
constexpr int kOverflowRings = 6;
/// No attack reaches this far; it ends the search for an absurd distance.
constexpr int kOutermostRing = 10000;
constexpr float kFarthestSlot = 9999;

}  // namespace

Destination::Destination(Handle<Transform> center, ArroundPointType type, int count, float param1, float param2,
                         float param3)
    : Destination(center, type) {
    SetParam(type, count, param1, param2, param3);
}

// A value that is too small keeps the present setting: for a rectangle, 0 and 5 on the defaults
// give 3 rows of 5, so 15 slots. Rings that are already built do not change; only those built
// afterwards use the new values.
void Destination::SetParam(ArroundPointType type, int count, float param1, float param2, float param3) {
    if (type == ArroundPointType::Rect) {
        if (param1 >= 1) rectRow = ToInt(param1);
        if (param2 >= 1) rectColum = ToInt(param2);
        if (param3 >= 1) rectStep = param3;
        mTargetCount = rectRow * rectColum;
    } else if (type == ArroundPointType::Circle) {
        if (param1 > 0) circleRadius = param1;
        if (param2 > 0) circleAngle = param2;
        mTargetCount = count;
    }
}

int Destination::GetCircleIndex(float distance, int start) const {
    // Counted, not solved: which ring a distance gets depends on how this very expression rounds.
    int index = start;
    while (index < kOutermostRing && distance - circleRadius * static_cast<float>(index) >= 1) ++index;
    return index;
}

const DestinationParam* Destination::AddPoint(UnitHandle owner, float distance) {
    if (!owner || !mCenterOfTarget) return nullptr;
    const int start = GetCircleIndex(distance, 1);
    // Asking again each tick therefore does not make an attacker hop between slots while its own
    // is in the searched rings and walkable.
    if (const DestinationParam* held = FindExistPoint(*owner, start)) return held;

    // Must come before the search: the old slot may lie in a ring outside the searched span or be
    // unwalkable, and keeping it would leave the attacker with two.
    ReleasePoint(owner);
    DestinationParam* slot = FindNearestPoint(*owner, start);
    if (!slot) return nullptr;
    slot->isTakeup = true;
    // Overwrites any former holder. That one no longer finds its id on its next request and
    // searches anew, and its release cannot free this slot.
    slot->takeupUID = owner->unique_id;
    return slot;
}

// Reserves a slot as a side effect. The offset is added to where the target is now, so the result
// goes stale when the target moves.
Vec3 Destination::GetNearestPoint(UnitHandle owner, float distance) {
    return GetCurrentPoint() + GetNearestPointOffset(owner, distance);
}

Vec3 Destination::GetNearestPointOffset(UnitHandle owner, float distance) {
    const DestinationParam* slot = AddPoint(owner, distance);
    return slot ? slot->positionOffset : kZero;
}

void Destination::ReleasePoint(UnitHandle owner) {
    if (owner) ReleasePointOf(owner->unique_id);
}

void Destination::ReleasePointOf(int unitId) {
    // `RemovePoint` changes slots but never adds or erases rings, so this loop over the map stays
    // valid.
    for (const auto& [index, ring] : mPoints) RemovePoint(index, unitId);
}

void Destination::RemovePoint(int circleIndex, int unitId) {
    const auto ring = mPoints.find(circleIndex);
    if (ring == mPoints.end()) return;
    const auto slot = std::ranges::find(ring->second, unitId, &DestinationParam::takeupUID);
    if (slot == ring->second.end()) return;
    slot->isTakeup = false;
    slot->takeupUID = 0;
}

DestinationParam* Destination::FindExistPoint(Entity& owner, int start) {
    // Covers `start` to `start + kOverflowRings` inclusive, so start 5 keeps a slot in rings 5 to
    // 11. Looking up by bounds does not create rings that are not there yet.
    for (auto ring = mPoints.lower_bound(start); ring != mPoints.upper_bound(start + kOverflowRings); ++ring) {
        for (DestinationParam& slot : ring->second) {
            if (slot.isTakeup && slot.takeupUID == owner.unique_id)
                return IsPointWalkable(owner, slot) ? &slot : nullptr;
        }
    }
    return nullptr;
}

// An inner ring always wins over an outer one, even if the outer has a slot nearer to the
// attacker; distance decides only within a ring.
DestinationParam* Destination::FindNearestPoint(Entity& owner, int start) {
    const Vec3 from = owner.transform().position();
    for (int index = start; index <= start + kOverflowRings; ++index) {
        Ring& ring = mPoints[index];
        // The target's facing matters only at this moment; a ring that has slots is not laid out
        // again when the target turns.
        if (ring.empty()) ring = AddNewCircle(index, mCenterOfTarget->forward());

        DestinationParam* best = nullptr;
        float bestDistance = kFarthestSlot;
        for (DestinationParam& slot : ring) {
            const float distance = Distance(CalculateTargetPoint(*mCenterOfTarget, slot), from);
            // The path test comes last, because it is the costly one.
            if (slot.isTakeup || distance >= bestDistance || !IsPointWalkable(owner, slot)) continue;
            best = &slot;
            bestDistance = distance;
        }
        if (best) return best;
    }
    // The last resort is taken even from another attacker.
    Ring& outermost = mPoints[start + kOverflowRings];
    // Reached when no slot in the seven rings could be used, and taken without a walkability test.
    // The ring is empty only if the slot count is not positive.
    return outermost.empty() ? nullptr : &outermost.front();
}

Destination::Ring Destination::AddNewCircle(int circleIndex, Vec3 forward) const {
    Ring ring;
    for (int i = 0; i < mTargetCount; ++i) {
        // Ring 5 with rings 0.5 apart and 60 degrees between slots gives places 2.5 from the
        // target at 0, 60, 120 and so on, the first along `forward`. Six fill the circle; a
        // seventh would fall on the first.
        const float angle = circleAngle * static_cast<float>(i);
        const Vec3 offset = AngleAxis(angle, kUp) * forward * (static_cast<float>(circleIndex) * circleRadius);
        ring.push_back({.circleIndex = circleIndex, .nodeIndex = i, .angleOffset = angle, .positionOffset = offset});
    }
    return ring;
}

// Null means either that the ring is full or that no search has built it yet.
const DestinationParam* Destination::FindEmptyPoint(int circleIndex) const {
    const auto ring = mPoints.find(circleIndex);
    if (ring == mPoints.end()) return nullptr;
    const auto slot = std::ranges::find(ring->second, false, &DestinationParam::isTakeup);
    return slot == ring->second.end() ? nullptr : &*slot;
}

int Destination::CountTakenPoints() const {
    int count = 0;
    for (const auto& [index, ring] : mPoints) {
        count += static_cast<int>(std::ranges::count_if(ring, &DestinationParam::isTakeup));
    }
    return count;
}

Vec3 Destination::CalculateTargetPoint(const Transform& target, const DestinationParam& slot) {
    return target.position() + slot.positionOffset;
}

bool Destination::IsPointWalkable(Entity& owner, const DestinationParam& slot) const {
    return owner.IsPointWalkable(CalculateTargetPoint(*mCenterOfTarget, slot));
}

// The spacing between rings or rectangle slots, not the distance of the outermost one.
float Destination::GetArroundRadius() const {
    if (mArroundPointType == ArroundPointType::Rect) return rectStep;
    return mArroundPointType == ArroundPointType::Circle ? circleRadius : 0;
}

void Destination::SetTargetPoint(Vec3 point) {
    if (mCenterOfTarget) mCenterOfTarget->SetPosition(point);
}

Vec3 Destination::GetCurrentPoint() const {
    return mCenterOfTarget ? mCenterOfTarget->position() : kZero;
}

Vec3 Destination::GetRandomPosition(Vec3 point) const {
    return DestinationManager::GetRandomPosition(point, randomRadius, randomAllowedAxes);
}

// Leaves `movement.rotation` as the caller set it when rotation is not randomized.
void Destination::GetRandomMovement(const Transform& from, TargetMovement& movement) const {
    movement.position = GetRandomPosition(from.position());
    if (!randomizeRotation) return;

    // It may turn about an axis only when it may move along the other two.
    const glm::bvec3 allowed = glm::notEqual(randomAllowedAxes, kZero);
    // The default axes, 1 0 1, allow movement along x and z, which gives 0 1 0: it turns about the
    // vertical only.
    const Vec3 turnable(allowed.y && allowed.z, allowed.x && allowed.z, allowed.x && allowed.y);
    movement.rotation = Random::Game().InUnitBall() * 360.0f * turnable;
}

void Destination::OnDrawGizmos() const {
    for (const auto& [index, ring] : mPoints) {
        for (const DestinationParam& slot : ring) {
            DrawPlaceMarker(GetCurrentPoint() + slot.positionOffset, slot.isTakeup ? kTakenColor : kFreeColor);
        }
    }
}

}  // namespace vuror

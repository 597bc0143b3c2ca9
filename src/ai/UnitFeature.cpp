/*
 * Answers stateless questions about units and positions. The distance functions reduce to a
 * squared ground distance, and the range tests compare the offset from a centre with a shape and a
 * facing. Camp and kind checks are passed on to the tag and team managers.
 */
#include "ai/UnitFeature.h"

#include <cmath>

#include "unit/Entity.h"
#include "unit/TagManager.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

constexpr float kNoDirection = -1;
/// The bounds are inclusive; this keeps rounding from pushing a target on one of them outside.
constexpr float kAngleTolerance = 0.001f;

bool IsWithinAngle(Vec3 offset, Vec3 facing, float degrees) {
    // Compares whole rotations, so a height difference in the offset or a roll in the facing
    // widens the angle too. Callers deal with a zero offset first, because it has no direction to
    // look along.
    return Angle(LookRotation(offset), FromEuler(facing)) <= degrees + kAngleTolerance;
}

}  // namespace

float UnitFeature::DistanceToTarget(Handle<Transform> owner, Handle<Transform> target) {
    return std::sqrt(DistanceToTargetSqr(owner, target));
}

float UnitFeature::DistanceToTarget(UnitHandle owner, UnitHandle target) {
    return std::sqrt(DistanceToTargetSqr(owner, target));
}

float UnitFeature::DistanceToTargetSqr(Handle<Transform> owner, Handle<Transform> target) {
    // The 0 for a missing transform reads as touching: `TargetInDistance` then accepts any
    // distance that is not negative.
    return owner && target ? DistanceToPointSqr(owner->position(), target->position()) : 0;
}

float UnitFeature::DistanceToTargetSqr(UnitHandle owner, UnitHandle target) {
    return owner && target ? DistanceToPointSqr(owner->transform().position(), target->transform().position()) : 0;
}

bool UnitFeature::IsInPlay(UnitHandle unit) {
    return unit && unit->isLive() && unit->object().activeInHierarchy();
}

bool UnitFeature::IsCloseCombat(UnitHandle unit) {
    return unit && (unit->pos == HeroCombatType::Combat_Melee || unit->pos == HeroCombatType::Combat_Strong);
}

float UnitFeature::Health(UnitHandle unit) {
    // Testing the maximum first avoids a division by zero.
    return unit && unit->hp_max() > 0 ? unit->hp() / unit->hp_max() : 0;
}

bool UnitFeature::TargetInRange(Vec3 target, EffectiveRangeType shape, Vec3 center, Vec3 rotation, float param1,
                                float param2) {
    const Vec3 offset = target - center;
    switch (shape) {
        case EffectiveRangeType::JuXing:
            // With `param1` 5 and `param2` 2, an offset of x 3 is refused, while x -8 with z 3
            // passes both bounds and, facing straight ahead, the angle test at about 69 degrees.
            return NearlyEqual(offset, kZero) ||
                   (offset.z <= param1 && offset.x <= param2 && IsWithinAngle(offset, rotation, 90));
        case EffectiveRangeType::ShanXing:
            // `param2` is the full opening, so half lies on each side: 90 allows 45 degrees either
            // way.
            return NearlyEqual(offset, kZero) || IsWithinAngle(offset, rotation, param2 * 0.5f);
        case EffectiveRangeType::YuanXing:
        case EffectiveRangeType::Single:
        // The caller's distance limit already decides these shapes. A shape not listed is refused.
        case EffectiveRangeType::AllMap: return true;
        default: return false;
    }
}

bool UnitFeature::TargetInRange(Vec3 target, EffectiveRangeType shape, Vec3 center, float direction, float param1,
                                float param2) {
    const Vec3 rotation(0, 0, direction == kNoDirection ? 0 : direction);
    return TargetInRange(target, shape, center, rotation, param1, param2);
}

bool UnitFeature::CheckTarget(Handle<SceneObject> own, Handle<SceneObject> target, SkillTargetCamp camp,
                              TargetTag kind) {
    return TagManager::CheckTag(target, kind) && TeamManager::CheckTeam(own, target, camp, nullptr);
}

}  // namespace vuror

#pragma once
// Small geometric and unit tests that the AI, movement and skills share. Every distance is on the ground: heights are
// ignored.

#include "core/UnitHandle.h"
#include "data/RuleEnums.h"
#include "platform/base/Math.h"

namespace vuror::platform {
class SceneObject;
class Transform;
}  // namespace vuror::platform

namespace vuror {

class UnitFeature {
public:
    // These give 0 when either is missing.
    static float DistanceToTarget(Handle<Transform> owner, Handle<Transform> target);
    static float DistanceToTarget(UnitHandle owner, UnitHandle target);
    static float DistanceToTargetSqr(Handle<Transform> owner, Handle<Transform> target);
    static float DistanceToTargetSqr(UnitHandle owner, UnitHandle target);

    static float DistanceToPoint(Vec3 current, Vec3 target) { return Length(Flat(target - current)); }
    static float DistanceToPointSqr(Vec3 current, Vec3 target) { return SqrLength(Flat(target - current)); }
    static bool TargetInDistance(Handle<Transform> owner, Handle<Transform> target, float distance) {
        return distance >= DistanceToTarget(owner, target);
    }

    /// Alive and on the map. A unit that was taken off it alive is still found by its id.
    static bool IsInPlay(UnitHandle unit);
    /// A melee or a strong hero.
    static bool IsCloseCombat(UnitHandle unit);
    /// The share of its health that is left; 0 without a unit or a maximum.
    static float Health(UnitHandle unit);
    // Units carry no weapons or items.
    static float IndividualWeaponStrength(UnitHandle /*unit*/, int /*kind*/) { return 0; }
    static float TotalWeaponStrength(UnitHandle /*unit*/) { return 0; }
    static float DistanceToItem(Handle<Transform> /*owner*/, int /*kind*/) { return 0; }

    /// The shape's own test; the caller has limited the distance. `rotation` is the facing, in Euler angles. A sector
    /// opens by `param2` degrees. A rectangle's bounds are one-sided and in world axes: z up to `param1`, x up to
    /// `param2`.
    static bool TargetInRange(Vec3 target, EffectiveRangeType shape, Vec3 center, Vec3 rotation, float param1,
                              float param2);
    /// The same, rolled by `direction` degrees; -1 stands for no rotation.
    static bool TargetInRange(Vec3 target, EffectiveRangeType shape, Vec3 center, float direction, float param1,
                              float param2);

    /// Whether the target is of that kind and, seen from `own`, of that camp.
    static bool CheckTarget(Handle<SceneObject> own, Handle<SceneObject> target, SkillTargetCamp camp, TargetTag kind);
};

}  // namespace vuror

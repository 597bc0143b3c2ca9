#pragma once
// Gives an object the trigger shape of a skill's range.

#include "data/RuleEnums.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace vuror {

enum class DamageColliderType {
    CapsuleCollider = 0,
    SphereCollider = 1,
    BoxCollider = 2,
    SectorCollider = 3,
    SelfCollider = 4
};

/// Nothing for a range that has no shape of its own.
std::optional<DamageColliderType> ShapeOfRange(EffectiveRangeType range);

/// A capsule (radius, height), a sphere (radius, distance ahead) or a box (length ahead, width, height). It reuses the
/// object's collider of that kind. Null for the other kinds.
Handle<Collider> AddTriggerShape(SceneObject& object, DamageColliderType type, float param1, float param2,
                                 float param3);

/// Hangs a copy of the fan template of that angle on the object. Null, with an error line, when there is none.
Handle<SceneObject> AddSector(SceneObject& object, float radius, float angle, Vec3 worldEulerAngles);

}  // namespace vuror

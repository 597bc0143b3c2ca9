/*
 * Builds the trigger shape of a damage node and passes contacts on to its owner through two
 * callbacks. Contacts count while `isActiveCollider` is set: an attack target that enters is
 * listed in `hitColliders` and reported, and an object that leaves is taken out and reported.
 */
#include "effect/damage/ColliderChecker.h"

#include <algorithm>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "unit/TagManager.h"

namespace vuror {

void ColliderChecker::OnCreation() {
    // Through the body it also hears of a sector, which is a child object.
    object().GetOrAddComponent<RigidBody>()->kinematic = true;
}

void ColliderChecker::OnDestruction() {
    OnColliderEnterCallback = nullptr;
    hitColliders.clear();
    isActiveCollider = false;
}

void ColliderChecker::CreateCollider(EffectiveRangeType type, float range1, float range2, float range3) {
    effectRangeType = type;
    effectRange1 = range1;
    effectRange2 = range2;
    effectRange3 = range3;
    // What touched the previous shape must not count as inside the new one.
    hitColliders.clear();
    if (const auto shape = ShapeOfRange(type)) AddCollider(*shape, range1, range2, range3);
}

void ColliderChecker::AddCollider(DamageColliderType type, float param1, float param2, float param3) {
    if (type != DamageColliderType::SectorCollider) {
        AddTriggerShape(object(), type, param1, param2, param3);
    } else if (const Handle<SceneObject> sector = AddSector(object(), param1, param2, {-90, 180, 0})) {
        const Handle<MeshCollider> fan = sector->GetOrAddComponent<MeshCollider>();
        fan->SetConvex(true);
        fan->SetTrigger(true);
    }
}

void ColliderChecker::OnTriggerEntered(Collider& other) {
    const Handle<SceneObject> entering = other.object();
    if (!isActiveCollider || !TagManager::IsAttackTarget(entering)) return;
    // An object that enters again while it is listed is not listed twice, but the callback still
    // runs, so the receiver has to cope with repeats.
    if (std::ranges::count(hitColliders, entering) == 0) hitColliders.push_back(entering);
    OnColliderEnterCallback(entering);
}

void ColliderChecker::OnTriggerLeft(Collider& other) {
    if (!isActiveCollider) return;
    std::erase(hitColliders, Handle(other.object()));
    OnColliderExitCallback(other.object());
}

}  // namespace vuror

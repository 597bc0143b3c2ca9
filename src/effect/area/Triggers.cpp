/*
 * Builds a trigger shape from a skill's range and passes what enters or leaves it to callbacks
 * while the checker is active. A second, smaller behaviour reports only skill pointers.
 */
#include "effect/area/Triggers.h"

namespace vuror {

void HitChecker::CreateCollider(EffectiveRangeType type, float range1, float range2, float range3) {
    // Another type may need another kind of collider, so the old one goes at once, before a new
    // one is added.
    if (type != mEffectRangeType) DestroyImmediate(std::exchange(mCollider, nullptr));
    // The whole map needs no shape, and the checker's enabled state is left alone.
    if (type == EffectiveRangeType::AllMap) return;
    const std::optional<DamageColliderType> shape = ShapeOfRange(type);
    if (!shape) return EnableCollider(false);

    // The turn by 270 degrees about x lays the fan on the ground, since AddSector scales its
    // radius along x and y and its thickness along z.
    if (shape != DamageColliderType::SectorCollider) {
        mCollider = AddTriggerShape(object(), *shape, range1, range2, range3);
    } else if (const Handle<SceneObject> sector = AddSector(object(), range1, range2, {270, 0, 0})) {
        mCollider = sector->GetComponent<Collider>();
    }
}

void HitChecker::EnableCollider(bool enable) {
    isActive = enabled();
    SetEnabled(enable);
}

void HitChecker::OnTriggerEntered(Collider& other) {
    if (isActive) OnColliderEnterCallback(other);
}

void HitChecker::OnTriggerLeft(Collider& other) {
    if (isActive) OnColliderExitCallback(other);
}

void HitChecker::OnDestruction() {
    // What the callbacks hold goes with the checker, not with the frame.
    OnColliderEnterCallback = nullptr;
    OnColliderExitCallback = nullptr;
    isActive = false;
}

void CheckTrigger::Report(Collider& other, bool isInside) {
    if (other.object().tag() == "SkillPointer") OnTrigger(isInside);
}

}  // namespace vuror

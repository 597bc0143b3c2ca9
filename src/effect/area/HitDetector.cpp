/*
 * Thins out testers' events and hands them on: a group remembers the objects of each kind of
 * event, and its detector looks up the target's collider and runs the callback.
 */
#include "effect/area/HitDetector.h"

namespace vuror {

void HitDetector::Pass(ColliderCallback callback, Handle<SceneObject> target) {
    if (const Handle<Collider> collider = target ? target->GetComponent<Collider>() : nullptr) callback(*collider);
}

void HitGroup::OnCreation() {
    if (!hitDetector) hitDetector = getComponentInParent<HitDetector>();
}

void HitGroup::OnDisabled() {
    crossedObjs_.clear();
    hitInObjs_.clear();
    hitOutObjs_.clear();
}

void HitGroup::triggerCrossFunc(Handle<SceneObject> target) {
    // The object is remembered even when there is no detector to tell.
    if (crossedObjs_.insert(target).second && hitDetector) hitDetector->triggerCross(target);
}

void HitGroup::triggerHitIn(Handle<SceneObject> target) {
    if (hitInObjs_.insert(target).second && hitDetector) hitDetector->triggerInFunc(target);
}

void HitGroup::triggerHitOut(Handle<SceneObject> target) {
    // An out does not take the object from the in set, so a second entry stays unreported until
    // the group is disabled.
    if (hitInObjs_.contains(target) && hitOutObjs_.insert(target).second && hitDetector)
        hitDetector->triggerOutFunc(target);
}

}  // namespace vuror

/*
 * Carries an object round its target: each frame it first turns about the target's last known
 * position, then shifts by the distance the target has moved since, so the radius of the circle
 * stays the same however the target travels.
 */
#include "unit/body/RotationBehavior.h"

#include "platform/base/Time.h"

namespace vuror {

void RotationBehavior::SetFollowObj(Handle<Transform> target, Vec3 newOffset, float newSpeed) {
    followTarget = target;
    offset = newOffset;
    if (newSpeed != 0) speed = newSpeed;
    if (!target) return;
    pivotPosition = target->position();
    transform().SetPosition(pivotPosition + offset);
    isActive = true;
}

void RotationBehavior::OnFrame() {
    if (!followTarget) return;
    transform().RotateAround(pivotPosition, kUp, motionDirection * speed * Time::delta());
    const Vec3 pivot = followTarget->position();
    // If the target went from x = 4 to x = 6, the object shifts by 2.
    transform().Translate(pivot - pivotPosition, Space::World);
    pivotPosition = pivot;
}

void RotationBehavior::Reset() {
    isActive = false;
    offset = kZero;
}

}  // namespace vuror

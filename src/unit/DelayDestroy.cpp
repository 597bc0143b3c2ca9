/*
 * Compares or counts down game time on each frame and, when the wait is over, destroys the object
 * or merely deactivates it.
 */
#include "unit/DelayDestroy.h"

#include "platform/base/Time.h"

namespace vuror {

void DelayDestroy::SetCurrentTime() {
    CurrentTime = Time::now();
}

void DelayDestroy::OnFrame() {
    if (Time::now() - CurrentTime < delayTime) return;
    if (isNeedDestroy) {
        Destroy(object());
    } else {
        object().SetActive(false);
    }
}

void DestroyTime::OnFirstFrame() {
    // Left at 0, the countdown in OnFrame would destroy the object at once.
    if (DesTime == 0) DesTime = 1;
}

void DestroyTime::OnFrame() {
    if (DesTime > 0) DesTime -= Time::delta();
    if (DesTime <= 0) Destroy(object());
}

}  // namespace vuror

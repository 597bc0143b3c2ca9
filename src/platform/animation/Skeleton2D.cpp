/*
 * Stores the name as the start clip, so a disabled puppet plays it once enabled.
 */
#include "platform/animation/Skeleton2D.h"

namespace vuror::platform {

void Skeleton2D::SetAnimationName(std::string name) {
    if (name == startClip && isPlaying()) return;
    startClip = std::move(name);
    if (!isActiveAndEnabled() || !Play(startClip)) Stop();
}

}  // namespace vuror::platform

/*
 * Picks a state at random from the list and plays it on the animator found on or below the object.
 */
#include "unit/animation/PlayAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/base/Random.h"

namespace vuror {

void PlayAnimator::PlayAny() {
    const Handle<Animator> curAnimator = object().GetComponentInChildren<Animator>();
    // An empty list has no valid index to draw, so it is turned away before the choice.
    if (!curAnimator || animations.empty()) return;
    const int choice = Random::Cosmetic().Range(0, static_cast<int>(animations.size()));
    curAnimator->Play(animations[static_cast<size_t>(choice)]);
}

}  // namespace vuror

/*
 * Passes one speed from the wrapper to its items, each of which sets a value on its particle
 * system or animator.
 */
#include "presentation/effect/EffectSpeedWrapper.h"

#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"

namespace vuror {

void EffectSpeedItem::OnCreation() {
    // This replaces a handle that the template brought for the driven kind; the other handle stays
    // as it was.
    if (speedType == EffectSpeedType::Animator_speed) {
        animator = object().GetComponent<Animator>();
    } else {
        item = object().GetComponent<ParticleSystem>();
    }
}

void EffectSpeedItem::SetSpeed(float speed) {
    if (item && speedType == EffectSpeedType::Particle_emissionRate) item->emissionRate = speed;
    if (item && speedType == EffectSpeedType::Particle_playbackSpeed) item->playbackSpeed = speed;
    if (animator) animator->SetSpeed(speed);
}

void EffectSpeedWrapper::SetSpeed(float speed) {
    for (Handle<EffectSpeedItem> item : items) {
        // Empty entries are skipped.
        if (item) item->SetSpeed(speed);
    }
}

}  // namespace vuror

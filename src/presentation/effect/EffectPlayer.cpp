/*
 * Gathers an effect's particle systems and beams once, at creation, and hands out copies of those
 * lists.
 */
#include "presentation/effect/EffectPlayer.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"

namespace vuror {

void EffectPlayer::OnCreation() {
    if (!mparticleSystems) mparticleSystems = mParticleSystem();
    if (!mlineRender) mlineRender = mLineRender();
}

std::vector<Handle<ParticleSystem>> EffectPlayer::mParticleSystem() const {
    // Before creation this searches the children at every call. Afterwards the kept list answers,
    // so parts added later are not in it.
    return mparticleSystems ? *mparticleSystems : object().GetComponentsInChildren<ParticleSystem>();
}

std::vector<Handle<LineRenderer>> EffectPlayer::mLineRender() const {
    return mlineRender ? *mlineRender : object().GetComponentsInChildren<LineRenderer>();
}

void EffectPlayer::AddEffect(Handle<SceneObject> effect) {
    if (effect) effect->transform().SetParent(transform());
}

}  // namespace vuror

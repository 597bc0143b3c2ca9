/*
 * Checks the object's scale on the first frame and each later one, and multiplies the particle
 * values by the change in x since the last check.
 */
#include "presentation/components/EffectScaler.h"

#include "platform/particles/ParticleSystem.h"

namespace vuror {
namespace {

constexpr float kSameScale = 1e-10f;

bool Same(Vec3 a, Vec3 b) {
    const Vec3 difference = a - b;
    // Compares the squared distance, so scales less than 0.00001 apart count as equal.
    return glm::dot(difference, difference) < kSameScale;
}

}  // namespace

void EffectScaler::ScaleParticleSystem(Handle<SceneObject> object, float scale) {
    if (!object || scale == 1) return;
    for (Handle<ParticleSystem> system : object->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        system->startSize *= scale;
        system->startSpeed *= scale;
        system->gravityModifier *= scale;
    }
}

void EffectScaler::CheckScale() {
    current_scale = transform().localScale();
    if (last_scale && Same(*last_scale, current_scale)) return;
    // Before the first check the values count as made for scale 1, so a first scale of 2 doubles
    // them.
    const float before = last_scale ? last_scale->x : 1.0f;
    const float now = current_scale.x;
    if (now == 0 && before != 0) {
        // Going to nothing: what they had is kept, with the scale it was for.
        KeepValues();
        ScaleParticleSystem(object(), 0);
    } else if (now != 0 && before == 0) {
        RestoreValues(now);
    } else if (now != 0) {
        // Going from 2 to 3 multiplies by 1.5, so a size of 4 becomes 6.
        ScaleParticleSystem(object(), now / before);
    }
    last_scale = current_scale;
}

void EffectScaler::KeepValues() {
    const float before = last_scale ? last_scale->x : 1.0f;
    kept_.clear();
    for (Handle<ParticleSystem> system : object().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        // Kept as for scale 1: a size of 6 at scale 2 is stored as 3, and returning at 0.5 gives
        // 1.5. The caller makes sure `before` is not 0.
        kept_.push_back(
            {system, system->startSize / before, system->startSpeed / before, system->gravityModifier / before});
    }
}

void EffectScaler::RestoreValues(float factor) {
    for (const Kept& each : kept_) {
        if (!each.system) continue;
        each.system->startSize = each.startSize * factor;
        each.system->startSpeed = each.startSpeed * factor;
        each.system->gravityModifier = each.gravityModifier * factor;
    }
    kept_.clear();
}

}  // namespace vuror

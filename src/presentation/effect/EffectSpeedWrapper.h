#pragma once
// Runs an effect faster or slower as a whole. The wrapper sits on the effect's root and lists the items on its parts.

#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Animator;
class ParticleSystem;
}  // namespace vuror::platform

namespace vuror {

enum class EffectSpeedType { Particle_playbackSpeed = 0, Particle_emissionRate = 1, Animator_speed = 2 };

class EffectSpeedItem : public Behaviour {
public:
    /// An emission rate becomes the speed itself, in particles a second.
    void SetSpeed(float speed);

    EffectSpeedType speedType = EffectSpeedType::Particle_playbackSpeed;
    // The one that its type drives is taken from its own object at creation.
    Handle<ParticleSystem> item;
    Handle<Animator> animator;

private:
    void OnCreation() override;
};

class EffectSpeedWrapper : public Behaviour {
public:
    void SetSpeed(float speed);

    std::vector<Handle<EffectSpeedItem>> items;
};

}  // namespace vuror

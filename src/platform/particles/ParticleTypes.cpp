/*
 * Registers the particle enums, the burst record and the two components under their "Engine."
 * names. Each entry ties a text name to a C++ member, getter or small function, so reads and
 * writes through the registry reach the same state that the simulation and the renderer use. The
 * lists are written by hand: a new setting or enumerator is not registered until it gets its own
 * entry here.
 */
#include "platform/particles/ParticleTypes.h"

#include "platform/base/TypeRegistry.h"
#include "platform/particles/ParticleRenderer.h"
#include "platform/particles/ParticleSystem.h"

namespace vuror::platform {

void RegisterParticleTypes(TypeRegistry& types) {
    types.Enum<EmitterShape>("Engine.EmitterShape", {{"Sphere", EmitterShape::Sphere},
                                                     {"Cone", EmitterShape::Cone},
                                                     {"Ring", EmitterShape::Ring},
                                                     {"Box", EmitterShape::Box}});
    types.Enum<ParticleFacing>(
        "Engine.ParticleFacing",
        {{"Camera", ParticleFacing::Camera}, {"Flat", ParticleFacing::Flat}, {"Flight", ParticleFacing::Flight}});
    // Registered for the elements of the system's `bursts`. Unlike the two components, it names no
    // base class and is not marked visible to scripts.
    types.Class<ParticleBurst>("Engine.ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);

    // Fields point straight at the members, so limits are applied where a value is used: `Start`
    // takes a negative `startDelay` as 0, and `Emit` stops at 10000 particles even if
    // `maxParticles` is higher. Reading `renderer` can change the object, since the getter adds a
    // missing one. The methods are wrapped in lambdas because a member pointer does not carry
    // default arguments; called this way, they reach the systems on the children too.
    types.Class<ParticleSystem, Component>("Engine.ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playWhenActivated", &ParticleSystem::playWhenActivated)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("playbackSpeed", &ParticleSystem::playbackSpeed)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("space", &ParticleSystem::space)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("variation", &ParticleSystem::variation)
        .Field("rotationSpread", &ParticleSystem::rotationSpread)
        .Field("spin", &ParticleSystem::spin)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Property("isPlaying", &ParticleSystem::isPlaying)
        .Property("particleCount", &ParticleSystem::particleCount)
        .Property("renderer", &ParticleSystem::renderer)
        .Method("Play", [](ParticleSystem& self) { self.Play(); })
        .Method("Stop", [](ParticleSystem& self) { self.Stop(); })
        .Method("Clear", [](ParticleSystem& self) { self.Clear(); })
        .Method("Advance", [](ParticleSystem& self, float seconds) { self.Advance(seconds); })
        .VisibleToScripts();

    // Both settings are read anew on each `Submit`, so a change shows the next time the particles
    // are drawn. `stretch` also widens the bounds.
    types.Class<ParticleRenderer, Renderer>("Engine.ParticleRenderer")
        .Field("facing", &ParticleRenderer::facing)
        .Field("stretch", &ParticleRenderer::stretch)
        .VisibleToScripts();
}

}  // namespace vuror::platform

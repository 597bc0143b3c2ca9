/*
 * Ages, removes and emits particles in steps whose length comes from the frame or from `Advance`.
 * `Start` resets the run and joins the stepped list; after that `Step` calls `Simulate`, which
 * ages the live particles and lets `EmitOver` place the births within the step. `Emit` draws the
 * random properties of one particle and stores it with the age it has reached by the end of the
 * step. `time_`, `owed_` and `lastPosition_` carry the emission over from one step to the next.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/particles/ParticleRenderer.h"
#include "platform/scene/SceneObject.h"

namespace vuror::platform {
namespace {

constexpr float kGravity = 9.81f;
// With the longest step, this limits `EmitOver` to about 6000 runs in one call.
constexpr float kShortestRun = 0.01f;
/// A longer step is cut short, which bounds the work that any setting can cause.
constexpr float kLongestStep = 60;

Vec3 OnGround(Vec2 point) {
    return {point.x, 0, point.y};
}

}  // namespace

template <class Action>
void ParticleSystem::ForEach(WithChildren children, Action action) {
    if (children == WithChildren::No || transform().childCount() == 0) return action(*this);
    for (Handle<ParticleSystem> system : object().GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(WithChildren children) {
    ForEach(children, [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop(WithChildren children) {
    ForEach(children, [](ParticleSystem& system) { system.isEmitting_ = false; });
}

void ParticleSystem::Clear(WithChildren children) {
    ForEach(children, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Advance(float seconds, WithChildren children) {
    ForEach(children, [seconds](ParticleSystem& system) {
        system.isAdvancedByHand_ = true;
        system.Simulate(seconds);
    });
}

Handle<Renderer> ParticleSystem::renderer() const {
    return object().GetOrAddComponent<ParticleRenderer>();
}

void ParticleSystem::OnEnabled() {
    // `isEmitting_` can be set here if `Play` was called before the object was enabled.
    if (playWhenActivated || isEmitting_) Start();
}

void ParticleSystem::OnDisabled() {
    isEmitting_ = false;
    particles_.clear();
}

void ParticleSystem::Start() {
    // This and the joining come before the early return, so that `Play` also hands a system that
    // is still emitting back to the frame after `Advance`.
    isAdvancedByHand_ = false;
    SteppedList<ParticleSystem, Stage::Particles>::Join(*this);
    if (std::exchange(isEmitting_, true)) return;
    time_ = -std::max(0.0f, startDelay);
    owed_ = 0;
    // Otherwise the first births would be spread along the way the emitter moved while it was
    // stopped.
    lastPosition_.reset();
}

bool ParticleSystem::Step() {
    if (isAdvancedByHand_) return false;
    Simulate(Time::delta());
    return isPlaying();
}

void ParticleSystem::Simulate(float seconds) {
    seconds = std::min(seconds * playbackSpeed, kLongestStep);
    // Also turns away NaN, and keeps the division by `seconds` in `EmitOver` valid.
    if (!(seconds > 0)) return;
    // Ageing comes before emission because new particles already carry their age at the end of the
    // step.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting_) EmitOver(seconds);
}

void ParticleSystem::EmitOver(float seconds) {
    // A moving emitter leaves an unbroken trail: each particle starts where the emitter was at its birth.
    const Vec3 position = space == Space::World ? transform().position() : kZero;
    const Vec3 before = std::exchange(lastPosition_, position).value_or(position);
    const auto emit = [&](float age) { return Emit(age, Lerp(position, before, age / seconds)); };

    const float length = std::max(kShortestRun, duration);
    // Each pass covers the part of the step that falls in one run. With a length of 1, `time_` at
    // 0.8 and a step of 0.5, the first pass ends at 1 and leaves 0.3 for the next run.
    for (float left = seconds; isEmitting_ && left > 0;) {
        const float end = std::min(time_ + left, length);
        left = std::max(0.0f, time_ + left - std::max(time_, length));
        for (const ParticleBurst& burst : bursts) {
            // The start is included and the end is not, so a burst on the border of two steps
            // fires once.
            if (burst.time < time_ || burst.time >= end) continue;
            for (int i = 0; i < std::min(burst.count, kMostParticles) && emit(left + end - burst.time);) ++i;
        }
        // The start delay earns nothing. At a rate of 10, a pass of 0.25 seconds owes 2.5: two are
        // emitted, at ages 0.05 and 0.15 if it ends the step, and 0.5 is carried over.
        owed_ += std::max(0.0f, end - std::max(0.0f, time_)) * std::max(0.0f, emissionRate);
        const int due = std::min(ToInt(owed_), kMostParticles);
        owed_ = std::isfinite(owed_) ? owed_ - std::floor(owed_) : 0;
        for (int i = 0; i < due && emit(left + (owed_ + static_cast<float>(i)) / emissionRate);) ++i;

        time_ = end < length ? end : 0;
        isEmitting_ = end < length || loop;
    }
}

bool ParticleSystem::Emit(float age, Vec3 origin) {
    if (!emissionEnabled || particleCount() >= std::min(maxParticles, kMostParticles)) return false;
    Random& random = Random::Cosmetic();
    const auto varied = [&](float value) { return value * (1 - random.Range(0.0f, Clamp01(variation))); };
    const float lifetime = varied(startLifetime);
    // Variation only lowers a lifetime, so `startLifetime` is the longest possible. At an age of
    // 0.9, a drawn lifetime of 0.8 out of 1 yields no particle, but another draw may; from an age
    // of 1 on, none can.
    if (!(age < lifetime)) return age < startLifetime;

    const Ray start = DrawFromShape();
    // World particles take the emitter's rotation now and keep it; for local ones the renderer
    // applies it when drawing.
    const Quat turn = space == Space::World ? transform().rotation() : kNoRotation;
    particles_.push_back({
        .origin = origin + turn * (start.origin * transform().worldScale()),
        .velocity = turn * start.direction * varied(startSpeed),
        .gravity = gravityModifier * kGravity,
        .age = age,
        .lifetime = lifetime,
        .size = varied(startSize),
        .rotation = random.Range(-0.5f, 0.5f) * rotationSpread,
        .spin = varied(spin),
    });
    return true;
}

Ray ParticleSystem::DrawFromShape() const {
    Random& random = Random::Cosmetic();
    switch (shape) {
        case EmitterShape::Sphere: {
            const Vec3 point = random.InUnitBall();
            return {point * radius, Normalized(point)};
        }
        case EmitterShape::Cone: {
            const Vec3 point = OnGround(random.InUnitDisc());
            // The lean grows from the centre outwards: with an angle of 25, a particle halfway to
            // the rim leans by 12.5 degrees.
            const float lean = Length(point) * coneAngle * kDegToRad;
            return {point * radius, Normalized(point) * std::sin(lean) + kUp * std::cos(lean)};
        }
        case EmitterShape::Ring: {
            const Vec3 outwards = Normalized(OnGround(random.InUnitDisc()));
            return {outwards * radius, outwards};
        }
        case EmitterShape::Box: {
            const Vec3 point{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
            return {point * boxSize, kUp};
        }
    }
    return {};
}

}  // namespace vuror::platform

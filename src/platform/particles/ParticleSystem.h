#pragma once
// A component that emits and ages particles (docs/formats/particles.md); the `ParticleRenderer` on the same object
// draws them. Its settings may be changed at any time and apply to the particles emitted from then on. The object's
// scale widens the emitting shape only. Deactivating the object stops and clears it.

#include <vector>

#include "platform/base/Curve.h"
#include "platform/scene/SteppedList.h"
#include "platform/scene/Transform.h"

namespace vuror::platform {

class Renderer;

/// Where particles start and which way they fly, about the object's own axes.
enum class EmitterShape {
    Sphere,  ///< Inside it, outwards.
    Cone,    ///< On a level disc, upwards and leaning out by up to `coneAngle`.
    Ring,    ///< On the rim of a level disc, outwards.
    Box,     ///< Inside it, upwards.
};

struct ParticleBurst {
    /// Seconds into each run of the system.
    float time = 0;
    int count = 0;
};

/// A particle as it was born; all else follows from its age.
struct Particle {
    /// In world space, or relative to the emitter's position and rotation.
    Vec3 origin;
    Vec3 velocity;
    float gravity = 0;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
};

/// Whether an operation reaches the systems on the active objects below as well.
enum class WithChildren : bool { No, Yes };

class ParticleSystem final : public Component {
public:
    static constexpr int kMostParticles = 10000;

    /// Starts emitting, unless it is doing so already. Live particles stay.
    void Play(WithChildren children = WithChildren::Yes);
    /// Ends the emission; live particles run their course.
    void Stop(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    /// Advances it by hand. From then until the next `Play` the frame leaves it alone.
    void Advance(float seconds, WithChildren children = WithChildren::Yes);

    /// Whether it is emitting or has live particles.
    bool isPlaying() const { return isEmitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Adds one when the object has none.
    Handle<Renderer> renderer() const;

    /// The seconds of one run.
    float duration = 1;
    bool loop = true;
    bool playWhenActivated = true;
    float startDelay = 0;
    float playbackSpeed = 1;
    int maxParticles = 1000;
    /// In local space the particles move with the object.
    Space space = Space::Local;

    bool emissionEnabled = true;
    /// Particles a second.
    float emissionRate = 10;
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Vec3 boxSize = kOne;

    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 1;
    /// Each particle's lifetime, speed, size and spin are lowered by a random share of up to this much.
    float variation = 0;
    /// Each particle starts turned by a random angle of up to this many degrees.
    float rotationSpread = 0;
    /// Degrees a second, clockwise.
    float spin = 0;
    /// A multiple of the earth's gravity.
    float gravityModifier = 0;

    Color startColor = kWhite;
    /// Factors over a particle's life, the colours evenly spaced. Empty ones change nothing.
    Curve sizeOverLife;
    std::vector<Color> colorOverLife;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class SteppedList<ParticleSystem, Stage::Particles>;

    bool Step();
    void Start();
    void Simulate(float seconds);
    void EmitOver(float seconds);
    /// `age` is how long before the end of the step it was born, and `origin` is where the emitter then was.
    /// Tells whether it is worth trying again with an older one.
    bool Emit(float age, Vec3 origin);
    Ray DrawFromShape() const;
    template <class Action>
    void ForEach(WithChildren children, Action action);

    std::vector<Particle> particles_;
    /// Seconds into the current run; below 0 during the start delay.
    float time_ = 0;
    /// The fraction of a particle that the rate has not yet paid out.
    float owed_ = 0;
    std::optional<Vec3> lastPosition_;
    bool isEmitting_ = false;
    bool isAdvancedByHand_ = false;
    bool isStepped_ = false;
};

}  // namespace vuror::platform

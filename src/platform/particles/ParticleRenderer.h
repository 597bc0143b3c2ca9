#pragma once
// A component that draws the particles of its object's `ParticleSystem` as quads, in one call.

#include "platform/render/Renderer.h"

namespace vuror::platform {

class ParticleSystem;
struct Particle;

enum class ParticleFacing {
    Camera,
    /// Lying in the emitter's ground plane, with the top of the texture along its forward axis.
    Flat,
    /// Towards the camera, with the top of the texture along the particle's flight.
    Flight,
};

class ParticleRenderer final : public Renderer {
public:
    Bounds bounds() const override;

    ParticleFacing facing = ParticleFacing::Camera;
    /// A particle's height, as a multiple of its width.
    float stretch = 1;

private:
    void Submit(const Camera& camera, std::vector<DrawCall>& calls) override;
    AssetRef<Material> defaultMaterial() const override;
    const ParticleSystem* system() const;

    mutable Handle<ParticleSystem> system_;
    GeometryBuffer quads_;
};

}  // namespace vuror::platform

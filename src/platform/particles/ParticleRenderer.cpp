/*
 * Works out where each particle is from its birth state and age, and builds one quad for each.
 * `ForEachSprite` does that sum for both `bounds` and `Submit`, so the box and the drawing agree.
 * `Submit` picks a plane from the camera or the emitter, turns it for each particle and hands over
 * all quads as a single draw call.
 */
#include "platform/particles/ParticleRenderer.h"

#include <cmath>

#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"

namespace vuror::platform {
namespace {

/// A particle as it is now, in the world.
struct Sprite {
    Vec3 position;
    Vec3 velocity;
    float size = 0;
};

template <class Visit>
void ForEachSprite(const ParticleSystem& system, Visit visit) {
    const bool isLocal = system.space == Space::Local;
    const Vec3 offset = isLocal ? system.transform().position() : kZero;
    // Local particles follow the object's position and rotation as they are now. Its scale is left
    // out here, as it was applied to the origin at birth.
    const glm::mat3 turn(isLocal ? system.transform().rotation() : kNoRotation);
    for (const Particle& particle : system.particles()) {
        const Vec3 launch = turn * particle.velocity;
        // Gravity pulls along the world's down axis even in local space. Launched upwards at 10
        // with a gravity of 9.81, a particle of age 1 has risen 10 - 4.905 = 5.095 and still
        // climbs at 0.19.
        const Vec3 fall = -kUp * (particle.gravity * particle.age);
        const float growth =
            system.sizeOverLife.empty() ? 1 : system.sizeOverLife.Evaluate(particle.age / particle.lifetime);
        visit(particle, Sprite{offset + turn * particle.origin + (launch + fall * 0.5f) * particle.age, launch + fall,
                               particle.size * growth});
    }
}

Color ColorAt(const std::vector<Color>& colors, float share) {
    if (colors.empty()) return kWhite;
    const int last = static_cast<int>(colors.size()) - 1;
    const float place = share * static_cast<float>(last);
    // With three colours and a share of 0.6, `place` is 1.2, so the result lies a fifth of the way
    // from the second colour to the third. At a share of 1 both ends are the last colour.
    const int index = Clamp(ToInt(place), 0, last);
    return Lerp(colors[index], colors[std::min(index + 1, last)], place - static_cast<float>(index));
}

struct Axes {
    Vec3 right;
    Vec3 up;

    // Positive angles turn clockwise: at 90 degrees `up` points where `right` did.
    Axes Turned(float degrees) const {
        const float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
        return {right * cosine - up * sine, up * cosine + right * sine};
    }

    /// In the same plane, with `up` along the direction as far as it lies in that plane.
    Axes Along(Vec3 direction) const {
        return Turned(std::atan2(glm::dot(direction, right), glm::dot(direction, up)) * kRadToDeg);
    }
};

}  // namespace

Bounds ParticleRenderer::bounds() const {
    const Vec3 emitter = transform().position();
    const ParticleSystem* source = system();
    // Without this, an empty system would return the inverted, infinite box that the loop starts
    // from.
    if (!source || source->particles().empty()) return {emitter, emitter};
    Bounds box{Vec3(HUGE_VALF), Vec3(-HUGE_VALF)};
    // Half the diagonal of a quad of width 1, about 0.71 at a stretch of 1. The box therefore
    // holds the quad however it is turned.
    const float reach = 0.5f * std::hypot(1.0f, stretch);
    ForEachSprite(*source, [&](const Particle&, const Sprite& sprite) {
        box.min = glm::min(box.min, sprite.position - std::abs(sprite.size) * reach);
        box.max = glm::max(box.max, sprite.position + std::abs(sprite.size) * reach);
    });
    return box;
}

void ParticleRenderer::Submit(const Camera& camera, std::vector<DrawCall>& calls) {
    const ParticleSystem* source = system();
    if (!source || source->particles().empty()) return;
    const Axes plane = facing == ParticleFacing::Flat ? Axes{transform().right(), transform().forward()}
                                                      : Axes{camera.transform().right(), camera.transform().up()};
    Geometry& quads = quads_.Edit();
    quads.Clear();
    ForEachSprite(*source, [&](const Particle& particle, const Sprite& sprite) {
        // In `Flight` the direction alone sets the angle; rotation and spin are ignored.
        const Axes axes = facing == ParticleFacing::Flight
                              ? plane.Along(sprite.velocity)
                              : plane.Turned(particle.rotation + particle.spin * particle.age);
        const PackedColor color = source->startColor * ColorAt(source->colorOverLife, particle.age / particle.lifetime);
        const auto corner = [&](float u, float v) {
            const Vec3 offset = axes.right * (u - 0.5f) + axes.up * ((v - 0.5f) * stretch);
            return Vertex{sprite.position + offset * sprite.size, {u, v}, color};
        };
        quads.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    });
    calls.push_back({.geometry = &quads_, .material = DrawnMaterial()});
}

AssetRef<Material> ParticleRenderer::defaultMaterial() const {
    return Material::Stock(ShaderNames::kBlendedEffect);
}

const ParticleSystem* ParticleRenderer::system() const {
    // A failed search is repeated on the next call, so a system added later is still found.
    if (!system_) system_ = object().GetComponent<ParticleSystem>();
    return system_.get();
}

}  // namespace vuror::platform

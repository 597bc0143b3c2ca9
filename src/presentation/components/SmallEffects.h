#pragma once
// Small components of effect templates and scene objects, each doing one mechanical thing to its object: follow a
// target or a unit's bone, replay, tint, run in real time, stand at a unit's feet, go when its particles are done,
// appear late, bob and spin, or add a child effect.

#include <string>
#include <vector>

#include "core/behaviour/MobaBehaviour.h"
#include "platform/packages/Pool.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class Material;
class ParticleSystem;
class Renderer;
class Template;
}  // namespace vuror::platform

namespace vuror {

class Entity;

class EffectFollowBehavior : public Behaviour, public PoolListener {
public:
    /// Stores both; with a target it moves there at once and follows from then on.
    void SetFollowObj(Handle<Transform> target, float offsetX, float offsetY, float offsetZ);

    Handle<Transform> centerObject;
    Vec3 offset = kZero;
    bool isActive = false;

private:
    void OnCreation() override { Reset(); }
    void OnSpawned() override { Reset(); }
    void OnDespawned() override { Reset(); }
    void OnFrame() override;
    void Reset();
};

/// Stands on a bone of the unit above it, turning with the bone about one axis only.
class EffectRotationHelper : public Behaviour {
public:
    enum class RotationAxis { X = 0, Y = 1, Z = 2 };

    RotationAxis rotationAxis = RotationAxis::X;
    std::string boneName = "Bip001";
    Handle<Entity> unit;
    Handle<Transform> bone;
    /// Euler degrees.
    Vec3 start = kZero;

private:
    void OnFrame() override;
};

class ReplayEffect : public Behaviour {
public:
    float replayTime = 1;
    float lastTime = 0;
    std::vector<Handle<ParticleSystem>> particles;

private:
    void OnCreation() override;
    void OnEnabled() override;
    void OnFrame() override;
};

class SetParticleColors : public Behaviour {
public:
    enum class ColorType { normal = 0, red = 1 };
    static constexpr std::string_view kTintColor = "_TintColor";

    void SetRenderType(ColorType type);

    std::vector<Handle<Renderer>> Renderers;
    std::vector<Color> RendererColors;
    ColorType currentColorType = ColorType::normal;

private:
    void OnCreation() override;
};

class ShaderReset : public Behaviour {
public:
    std::vector<AssetRef<Material>> thisMaterial;
    std::vector<std::string> shaders;
};

/// Runs a particle system on real time, so that it goes on while the game is paused or slowed.
class SimulateParticle : public Behaviour {
public:
    void SetParticleSystem(Handle<ParticleSystem> system) { p = system; }

    Handle<ParticleSystem> p;

private:
    void OnFrame() override;
};

class Snap2Feet : public Behaviour {
public:
    Handle<Entity> host;

private:
    void OnFrame() override;
};

/// The base of spell objects.
class SpellBehaviour : public MobaBehaviour {
public:
    /// Seconds: 10 as soon as an active system loops, else the longest duration.
    float getMaxParticleLife() const;
};

class DestroySpellTimed : public SpellBehaviour {
private:
    void OnCreation() override;
};

/// Hides its object at the start and shows it again after `delayTime` game seconds.
class Delay : public Behaviour {
public:
    void DelayFunc() { object().SetActive(true); }

    float delayTime = 1;

private:
    void OnFirstFrame() override;
};

class Floatate : public Behaviour {
public:
    float bobSpeed = 3;
    float bobHeight = 0.5f;
    float bobOffset = 0;
    float PrimaryRot = 80;
    float SecondaryRot = 40;
    float TertiaryRot = 20;
    /// World y of the lowest point.
    float bottom = 0;

private:
    void OnCreation() override;
    void OnFrame() override;
};

class AddEffect : public Behaviour {
public:
    AssetRef<Template> mEffect;

private:
    void OnFirstFrame() override;
};

}  // namespace vuror

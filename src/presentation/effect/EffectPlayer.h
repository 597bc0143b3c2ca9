#pragma once
// Sits on every spawned effect. It lists the effect's particle systems and beams, and hears the call "Play" when the
// effect is shown.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class LineRenderer;
class ParticleSystem;
}  // namespace vuror::platform

namespace vuror {

class BasePlayer : public Behaviour {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;

    // For an owner that wants to hear of the player. They are given its node id.
    Delegate<void(int)> OnPlayCallback;
    Delegate<void(int)> OnStopCallback;
    Delegate<void(int)> OnDestroyCallback;

protected:
    void OnDestruction() override { OnPlayCallback = OnStopCallback = OnDestroyCallback = nullptr; }
};

class EffectPlayer : public BasePlayer {
public:
    void Play() override { OnPlayCallback(skillNodeId); }
    void Stop() override { OnStopCallback(skillNodeId); }
    /// Makes the object a child of the effect.
    void AddEffect(Handle<SceneObject> effect);

    std::vector<Handle<ParticleSystem>> mParticleSystem() const;
    std::vector<Handle<LineRenderer>> mLineRender() const;

    int skillNodeId = 0;
    std::string performid;
    float exitTime = 0;
    // Gathered at creation, unless the template brings them.
    std::optional<std::vector<Handle<ParticleSystem>>> mparticleSystems;
    std::optional<std::vector<Handle<LineRenderer>>> mlineRender;

private:
    void OnCreation() override;
};

}  // namespace vuror

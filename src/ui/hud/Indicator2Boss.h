#pragma once
// A ground arrow at the hero's feet that points at the enemy to head for: the first enemy that spawned, and after its
// death the closest living monster or boss. It shows only while that enemy is out of reach. The scripts create it and
// set `player`, `zOffset` and, if they wish, `target`.

#include "core/UnitHandle.h"
#include "platform/scene/Behaviour.h"

namespace vuror::platform {
class ParticleSystem;
}

namespace vuror {

class MobaMessage;

class Indicator2Boss final : public Behaviour {
public:
    static constexpr float kPursuitDistance = 10;
    static constexpr float kReachSlack = 0.2f;

    Indicator2Boss();

    void FindEnemy();
    void ShowParticle(bool shown);

    bool update = true;
    /// The transform of the unit pointed at; the scripts may set any transform.
    Handle<Transform> target;
    UnitHandle player;
    float zOffset = 0;
    Handle<ParticleSystem> particle;
    Vec3 groundVector;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestruction() override;
    bool ShouldShow() const;

    void OnEnd(const MobaMessage& message);
    void OnFirstEnemy(const MobaMessage& message);
    void OnDeath(const MobaMessage& message);

    struct Handler;
    static const Handler kHandlers[];
};

}  // namespace vuror

#pragma once
// The trigger shape of a damage node. It sits on the node's object and reports the units that enter it.

#include "effect/area/TriggerShapes.h"
#include "platform/physics/CollisionListener.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

class ColliderChecker : public Behaviour, public CollisionListener {
public:
    /// For a rectangle `range3` is the height.
    void CreateCollider(EffectiveRangeType type, float range1, float range2, float range3);
    void AddCollider(DamageColliderType type, float param1, float param2, float param3);

    // An effect with a hit detector of its own calls these too.
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerLeft(Collider& other) override;

    /// What is inside now.
    std::vector<Handle<SceneObject>> hitColliders;
    // As it was last built.
    EffectiveRangeType effectRangeType = EffectiveRangeType::None;
    float effectRange1 = 0;
    float effectRange2 = 0;
    float effectRange3 = 0;
    Delegate<void(Handle<SceneObject>)> OnColliderEnterCallback;
    Delegate<void(Handle<SceneObject>)> OnColliderExitCallback;
    bool isActiveCollider = false;

private:
    void OnCreation() override;
    void OnDestruction() override;
};

}  // namespace vuror

#pragma once
// Two trigger behaviours for effect templates.

#include "effect/area/TriggerShapes.h"
#include "platform/base/Event.h"
#include "platform/physics/CollisionListener.h"
#include "platform/scene/Behaviour.h"

namespace vuror {

/// Builds a range's trigger shape on its object and reports what touches it.
class HitChecker : public Behaviour, public CollisionListener {
public:
    void CreateCollider() { CreateCollider(mEffectRangeType, effectRange1, effectRange2, effectRange3); }
    void CreateCollider(EffectiveRangeType type, float range1, float range2, float range3);
    /// `isActive` takes the enabled state from before the call.
    void EnableCollider(bool enable);

    int skillNodeId = 0;
    EffectiveRangeType mEffectRangeType = EffectiveRangeType::None;
    float effectRange1 = 0;
    float effectRange2 = 0;
    float effectRange3 = 0;
    Delegate<void(Collider&)> OnColliderEnterCallback;
    Delegate<void(Collider&)> OnColliderExitCallback;
    bool isActive = false;
    Handle<Collider> mCollider;

private:
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerLeft(Collider& other) override;
    void OnDestruction() override;
};

/// Tells when a skill pointer enters (true) and leaves (false) its trigger.
class CheckTrigger : public Behaviour, public CollisionListener {
public:
    Event<bool> OnTrigger;

private:
    void OnTriggerEntered(Collider& other) override { Report(other, true); }
    void OnTriggerLeft(Collider& other) override { Report(other, false); }
    void Report(Collider& other, bool isInside);
};

}  // namespace vuror

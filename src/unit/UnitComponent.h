#pragma once
// One concern of a unit: its attributes, its skills, its movement. The unit's registry owns it, so everyone else holds
// a `Handle`, which reads as null once it is removed, or the unit is created anew or destroyed. Its memory lasts to the
// end of that frame.

#include "core/UnitHandle.h"
#include "core/task/CoroutineManager.h"

namespace vuror::platform {
class CapsuleCollider;
class CharacterController;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace vuror::platform

namespace vuror {

class UnitComponent : public Tracked {
public:
    UnitComponent() = default;
    explicit UnitComponent(UnitHandle owner) { Create(owner); }

    /// Binds it to its unit.
    void Create(UnitHandle owner) { self = Handle<Entity>::FromRaw(owner.raw()); }

    /// At every spawn.
    virtual void OnInit() {}
    /// After `OnInit`, and again when the battle goes on after a stop.
    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    /// When the battle is left or the component removed; not when a recycled unit is created anew.
    virtual void OnExit() {}
    virtual void OnDeath(UnitHandle /*attacker*/) {}
    virtual void OnTarget(UnitHandle /*attacker*/) {}
    virtual void OnHit(UnitHandle /*attacker*/) {}
    virtual void OnWound(UnitHandle /*attacker*/, float /*damage*/) {}
    virtual void OnLevelUp(int /*level*/) {}

    // The unit's parts; null without a unit.
    Handle<SceneObject> gameObject() const;
    Handle<Transform> transform() const;
    Handle<RigidBody> rigidbody() const;
    Handle<CapsuleCollider> collider() const;
    Handle<CharacterController> characterController() const;

    /// The unit, under whichever id it has now. It converts to a `UnitHandle`.
    Handle<Entity> self;

protected:
    CoroutineManager mCoroutineManager;

private:
    friend class UnitComponentManager;
};

}  // namespace vuror

/*
 * Looks each part up through `self` on every call and keeps no copy, so a component answers null
 * once its handle to the unit reads as null.
 */
#include "unit/UnitComponent.h"

#include "unit/Entity.h"

namespace vuror {

Handle<SceneObject> UnitComponent::gameObject() const {
    return self ? &self->object() : nullptr;
}

Handle<Transform> UnitComponent::transform() const {
    return self ? self->mTransform() : nullptr;
}

Handle<RigidBody> UnitComponent::rigidbody() const {
    return self ? self->mRigidbody() : nullptr;
}

Handle<CapsuleCollider> UnitComponent::collider() const {
    return self ? self->mCollider : nullptr;
}

Handle<CharacterController> UnitComponent::characterController() const {
    return self ? self->mCharacterController : nullptr;
}

}  // namespace vuror

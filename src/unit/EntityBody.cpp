// A unit's scene parts: its colliders, bones, layers, looks and touch controller.

#include "effect/area/HitObj.h"
#include "platform/base/TypeRegistry.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "presentation/effect/CharacterEffect.h"
#include "presentation/effect/EffectManager.h"
#include "unit/Entity.h"
#include "unit/TagManager.h"
#include "unit/animation/AnimatorDriver.h"
#include "unit/body/RenderManager.h"
#include "unit/body/UnitCollider.h"
#include "unit/control/ScreenController.h"

namespace vuror {
namespace {

// Last resort of radius(), used when the unit has neither a character controller nor a collider.
constexpr float kRadiusWithoutCollider = 3;

// Looks the component up only while the handle is empty, so a part that is already set is kept. A
// part that was not found is searched for again on the next call.
template <class T>
void TakeFrom(const SceneObject& object, Handle<T>& part) {
    if (!part) part = object.GetComponent<T>();
}

}  // namespace

void Entity::OnCreate() {
    TakeFrom(object(), mCharacterController);
    TakeFrom(object(), mCollider);
    TakeFrom(object(), mAnimatorDriver);
    TakeFrom(object(), mCharacterEffect);
    // Unlike the four parts above, which may stay null and must be tested before use, this one is
    // added to the object when it is missing.
    if (!mHitObj) mHitObj = object().GetOrAddComponent<HitObj>();
}

// Found on first use and then kept. The cache is filled from a const method, and as long as the
// object has no rigid body each call repeats the search and returns null.
Handle<RigidBody> Entity::mRigidbody() const {
    TakeFrom(object(), rigidbody_);
    return rigidbody_;
}

Handle<Transform> Entity::mModel() const {
    // The search depends on the child's exact name. A miss is not remembered, so a model attached
    // later is still picked up by the next call.
    if (!model_) model_ = transform().Find("Model");
    return model_;
}

void Entity::SetControllerType(CharacterControllerType type) {
    // Asking for the current type again is a no-op, except for None: that always runs on, so a
    // registered UnitController is removed even if the type already reads None.
    if (_controllerType != CharacterControllerType::None && _controllerType == type) return;
    // The facade is a temporary that refers to the unit's registry; it is used within this call
    // and not stored.
    const EntityFacadeForUnitComponentManager components = FacadeUnitComponentManager();
    // The old controller goes before a new one is added, so a switch does not leave two filed as
    // UnitController.
    components.RemoveUnitComponent<UnitController>();
    if (type == CharacterControllerType::SCREEN_CONTROL) {
        // Filed twice, so it is stepped twice a frame; the scripts' joystick is timed by that.
        unitController_ = components.AddUnitComponent<UnitController>(components.AddUnitComponent<ScreenController>());
        // Both add calls have already run Create with this unit, so the controller knows its owner
        // by the time OnInit runs.
        unitController_->OnInit();
    }
    _controllerType = type;
}

// Tag, controller and looks change together here; setting just one of them elsewhere would leave
// the unit half player, half hero. Passing false gives the hero tag and controller type None. The
// looks are skipped when there is no surface.
void Entity::SetPlayer(bool isPlayer) {
    SetTag(std::string(isPlayer ? TagManager::TAG_PLAYER : TagManager::TAG_HERO));
    SetControllerType(isPlayer ? CharacterControllerType::SCREEN_CONTROL : CharacterControllerType::None);
    if (surface_) surface_->MarkAsPlayer(isPlayer);
}

// The character controller's radius wins over the collider's, and 3 is used when both are missing.
// The result is cached, with 0 meaning "not known yet". A call made before OnCreate has found the
// parts would therefore fix the radius at 3 for good, unless radius_ is set back to 0.
float Entity::radius() const {
    if (radius_ != 0) return radius_;
    if (mCharacterController) return radius_ = mCharacterController->radius();
    return radius_ = mCollider ? mCollider->radius() : kRadiusWithoutCollider;
}

// Switches the character controller only; mCollider is left as it is.
void Entity::EnableCollider(bool enabled) {
    if (mCharacterController) mCharacterController->SetEnabled(enabled);
}

void Entity::GetBone(BoneAnchorType anchor, Handle<Transform>& bone, Vec3& offset) const {
    // Both outputs are cleared first, so without a collider the caller gets a null bone and a zero
    // offset instead of whatever its variables held before.
    bone = nullptr;
    offset = kZero;
    if (unitCollider_) unitCollider_->GetBone(anchor, bone, offset);
}

Handle<Transform> Entity::GetBoneTran(BoneAnchorType anchor) const {
    Handle<Transform> bone;
    Vec3 offset;
    GetBone(anchor, bone, offset);
    return bone;
}

Vec3 Entity::GetBoneOffset(BoneAnchorType anchor) const {
    Handle<Transform> bone;
    Vec3 offset;
    GetBone(anchor, bone, offset);
    return offset;
}

Vec3 Entity::GetBonePos(BoneAnchorType anchor) const {
    // The fallback is kZero, not the unit's position as in GetCenter, GetTop and GetFeet. Callers
    // that need a point near the unit must make sure that it has a collider.
    return unitCollider_ ? unitCollider_->GetBone(anchor) : kZero;
}

float Entity::GetHeight() const {
    return unitCollider_ ? unitCollider_->GetHeight() : 0;
}

// Without a collider the centre, top and feet all collapse to position(), so their differences are
// zero and GetHeight() agrees with 0.
Vec3 Entity::GetCenter() const {
    return unitCollider_ ? unitCollider_->GetCenter() : position();
}

Vec3 Entity::GetTop() const {
    return unitCollider_ ? unitCollider_->GetTop() : position();
}

Vec3 Entity::GetFeet() const {
    return unitCollider_ ? unitCollider_->GetFeet() : position();
}

void Entity::Move(Vec3 motion) {
    if (unitCollider_) unitCollider_->Move(motion);
}

void Entity::SimpleMove(Vec3 velocity) {
    if (unitCollider_) unitCollider_->SimpleMove(velocity);
}

// The team is held by the collider, so on a unit without one both this call and RevertTeam change
// nothing.
void Entity::ChangeTeam(TeamType team) {
    if (unitCollider_) unitCollider_->SetTeam(team);
}

void Entity::RevertTeam() {
    if (unitCollider_) unitCollider_->RevertTeam();
}

void Entity::ChangeLayer(const std::string& layerName) {
    if (unitCollider_) unitCollider_->ChangeLayer(layerName);
}

void Entity::RevertLayer() {
    if (unitCollider_) unitCollider_->RevertLayer();
}

void Entity::HideSelf() {
    if (surface_) surface_->HideModel();
}

void Entity::ShowSelf() {
    if (surface_) surface_->RevertModel();
}

void Entity::EnableAllRenders(bool enabled) {
    if (surface_) surface_->EnableAllRenders(enabled);
}

void Entity::UpdateHUDBar() {
    if (surface_) surface_->UpdateHUDBar();
}

void Entity::SetMaterial(MaterialType type) {
    if (surface_) surface_->SetMaterial(type);
}

void Entity::RevertShader() {
    if (surface_) surface_->RevertShader();
}

void Entity::ShowPetrifaction() {
    if (surface_) surface_->ShowPetrifaction();
}

void Entity::SetParticlesVisible(bool visible) {
    if (surface_) surface_->SetParticlesVisible(visible);
}

void Entity::Dissolve(float seconds) {
    if (surface_) surface_->Dissolve(seconds);
}

Handle<Component> Entity::mHpBar() const {
    return surface_ ? surface_->mHpBar : nullptr;
}

// One flag selects between a mark call and its matching clear call on the surface; MarkAsTarget
// works the same way with its own pair.
void Entity::MarkAsMainPlayer(bool active) {
    if (!surface_) return;
    if (active) {
        surface_->MarkAsMainPlayer();
    } else {
        surface_->ClearMainPlayer();
    }
}

void Entity::MarkAsTarget(bool active) {
    if (!surface_) return;
    if (active) {
        surface_->MarkAsTarget();
    } else {
        surface_->ClearTarget();
    }
}

// Returns null when the unit has no effect manager, so the action must be tested before it is
// used.
std::shared_ptr<PlayEffectAction> Entity::StartEffect(const std::string& performId) {
    return effectManager_ ? effectManager_->StartEffect(performId) : nullptr;
}

}  // namespace vuror

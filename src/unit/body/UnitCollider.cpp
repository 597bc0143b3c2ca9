/*
 * Sets up the unit's colliders and answers where its body is, how tall it is and which way it
 * turns. Initialisation records the team, and stopping switches the colliders off and restores
 * that team, so `InitTeam` has to run before `RevertTeam`. Heights and body points come from the
 * character controller, or from the capsule when there is none.
 */
#include "unit/body/UnitCollider.h"

#include "data/Model_configData.h"
#include "data/MonsterMainData.h"
#include "platform/base/Text.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/tween/Tweens.h"
#include "unit/Entity.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

constexpr float kSelectHeight = 2;
constexpr float kSelectRadius = 0.5f;
/// The cosine of the angle within which a unit counts as facing its target.
constexpr float kFacing = 0.9f;

}  // namespace

void UnitCollider::OnInit() {
    if (const Handle<RigidBody> body = rigidbody()) {
        // A kinematic body without gravity is not pushed about by the simulation; the unit moves
        // through its transform or its controller.
        body->gravity = false;
        body->kinematic = true;
    }
    SizeSelectCollider();
    InitTeam();
}

void UnitCollider::SizeSelectCollider() {
    const Handle<CapsuleCollider> capsule = self->mSelectCollider;
    if (!capsule) return;

    float height = kSelectHeight;
    if (self->isNPC()) {
        const auto row = Model_configData::GetMonsterDataById(self->npc_id);
        if (row->_monsterData) height *= row->scale;
    }
    capsule->object().SetTag(self->tag());
    capsule->SetHeight(height);
    capsule->SetRadius(kSelectRadius);
    // Half the height puts the foot of the capsule at the object's origin: a monster of scale 1.5
    // gets height 3 and centre 1.5, while the radius stays 0.5.
    capsule->SetCenter({0, height / 2, 0});
    capsule->SetTrigger(true);
}

void UnitCollider::OnStop() {
    EnableCollider(false);
    RevertTeam();
}

void UnitCollider::EnableCollider(bool enabled) {
    if (const auto controller = characterController()) controller->SetEnabled(enabled);
    if (const auto capsule = collider()) capsule->SetEnabled(enabled);
}

TeamType UnitCollider::InitTeam() {
    return sourceTeamType = self->teamType();
}

void UnitCollider::SetTeam(TeamType teamType) {
    const std::string_view oldName = TeamManager::GetTeamName(self->teamType());
    const std::string_view newName = TeamManager::GetTeamName(teamType);
    // The old name must be read before the team changes. An empty new name would cut the team out
    // of the object's name, and a later change could not put it back.
    if (!oldName.empty() && !newName.empty()) self->SetName(ReplaceAll(self->name(), oldName, newName));
    self->SetTeamType(teamType);
}

void UnitCollider::InitLayer() {
    sourceLayer = gameObject()->layer();
}

void UnitCollider::ChangeLayer(const std::string& layerName) {
    const int layer = Layers::Find(layerName);
    // Asking for the present layer again must not reach `InitLayer`: going from 8 to 11 and then
    // to 11 would record 11 and lose the 8.
    if (layer == gameObject()->layer()) return;
    InitLayer();
    gameObject()->SetLayer(layer);
}

void UnitCollider::RevertLayer() {
    if (gameObject()) gameObject()->SetLayer(sourceLayer);
}

float UnitCollider::GetHeight() const {
    Handle<CapsuleVolume> body = characterController();
    if (!body) body = collider();
    // The x scale stands for the whole scale, so height 2 at scale 1.5 gives 3. Without a
    // controller or capsule the height is 0.
    return body ? body->height() * body->transform().localScale().x : 0;
}

void UnitCollider::GetBone(BoneAnchorType type, Handle<Transform>& bone, Vec3& offset) const {
    bone = transform();
    offset = kZero;
    if (type == BoneAnchorType::Center) offset.y = GetHeight() / 2;
    if (type == BoneAnchorType::Top) offset.y = GetHeight();
    // Types outside this range have no entry in the bone list and keep the unit's own transform,
    // with the offset set above.
    if (type < BoneAnchorType::FootStep || type > BoneAnchorType::Duang) return;

    const auto index = static_cast<size_t>(type);
    if (index < self->bones.size() && self->bones[index]) bone = self->bones[index];
}

Vec3 UnitCollider::GetBone(BoneAnchorType type) const {
    Handle<Transform> bone;
    Vec3 offset;
    GetBone(type, bone, offset);
    return bone->position() + offset;
}

void UnitCollider::TurnToTarget(Handle<Transform> target) {
    if (target) TurnToTarget(target->position());
}

void UnitCollider::TurnToTarget(Vec3 point) {
    if (!self->CanRoatate()) return;
    const Vec3 direction = Normalized(point - self->position());
    // A cosine above 0.9 means within about 26 degrees, which spares the unit small corrections.
    if (direction == kZero || glm::dot(direction, transform()->forward()) > kFacing) return;

    moveDirection = Flat(direction);
    // A point straight above or below leaves no heading once flattened, so the unit keeps the one
    // it has.
    if (Normalized(moveDirection) != kZero) transform()->SetForward(moveDirection);
}

void UnitCollider::StopRotation() {
    if (const auto tween = gameObject()->GetComponent<RotationTween>()) tween->SetEnabled(false);
}

void UnitCollider::SetPosition(Vec3 position, Quat rotation) {
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
}

void UnitCollider::Move(Vec3 motion) {
    if (const auto controller = characterController()) controller->Move(motion);
}

void UnitCollider::SimpleMove(Vec3 velocity) {
    if (const auto controller = characterController()) controller->Walk(velocity);
}

}  // namespace vuror

// A unit's targets, and the rest of what it asks of its AI.

#include "ai/AI.h"
#include "ai/AIManager.h"
#include "ai/SensoryMemory.h"
#include "battle/GameManager.h"
#include "unit/Entity.h"

namespace vuror {

// Forwards a unit's target bookkeeping to its AI manager, which keeps the targets, while the unit
// itself holds only a fake attack target as a fallback. The manager is optional: without it
// setters do nothing and getters return null, zero, false or an empty list. Whether the unit
// fights or pursues is asked of mAI, a separate object that may also be absent. New target lists
// are passed on only while the game is playing.
void Entity::UpdateAI_Targets(const std::vector<UnitHandle>& units) {
    if (aiManager_ && GameManager::isPlaying()) aiManager_->UpdateAI_Targets(units);
}

// The manager's target wins, and the fake one is used only when the manager is absent or has none.
UnitHandle Entity::GetAttackTarget() const {
    const UnitHandle target = aiManager_ ? aiManager_->GetAttackTarget() : nullptr;
    return target ? target : FakeAttackTarget();
}

// A dead fake target is reported as null but stays stored, so it would count again if that unit
// came back to life.
UnitHandle Entity::FakeAttackTarget() const {
    return mfakeAttackTarget && mfakeAttackTarget->isLive() ? mfakeAttackTarget : nullptr;
}

// A null target is dropped here, so it cannot erase the last kill, whereas the setters below pass
// null on to the manager.
void Entity::SetLastKilledTarget(UnitHandle target) {
    if (aiManager_ && target) aiManager_->SetLastKilledTarget(target);
}

void Entity::GuardTower(UnitHandle attacker, UnitHandle tower) {
    if (aiManager_) aiManager_->DefendTower(attacker, tower);
}

void Entity::SetTauntTarget(UnitHandle target) {
    if (aiManager_) aiManager_->SetTauntTarget(target);
}

void Entity::SetAttackYouTarget(UnitHandle target) {
    if (aiManager_) aiManager_->SetAttackYouTarget(target);
}

void Entity::SetSkillHitedTarget(UnitHandle target) {
    if (aiManager_) aiManager_->SetSkillHitedTarget(target);
}

void Entity::SetSkillHitedYouTarget(UnitHandle target) {
    if (aiManager_) aiManager_->SetSkillHitedYouTarget(target);
}

void Entity::SetAttackedYouTarget(UnitHandle target) {
    if (aiManager_) aiManager_->SetAttackedYouTarget(target);
}

UnitHandle Entity::GetTreeAtkTarget() const {
    return aiManager_ ? aiManager_->GetTreeAtkTarget() : nullptr;
}

UnitHandle Entity::GetAttackYouTarget() const {
    return aiManager_ ? aiManager_->GetAttackYouTarget() : nullptr;
}

UnitHandle Entity::GetSkillHitedTarget() const {
    return aiManager_ ? aiManager_->GetSkillHitedTarget() : nullptr;
}

UnitHandle Entity::GetSkillHitedYouTarget() const {
    return aiManager_ ? aiManager_->GetSkillHitedYouTarget() : nullptr;
}

UnitHandle Entity::GetAttackedYouTarget() const {
    return aiManager_ ? aiManager_->GetAttackedYouTarget() : nullptr;
}

UnitHandle Entity::GetLastKilledTarget() const {
    return aiManager_ ? aiManager_->LastKilledTarget() : nullptr;
}

// Zero is also the answer without a manager, so it does not prove that the target was rated.
int Entity::GetTargetHatredValue(UnitHandle target) const {
    return aiManager_ ? aiManager_->GetTargetHatredValue(target) : 0;
}

int Entity::GetTargetPorityValue(UnitHandle target) const {
    return aiManager_ ? aiManager_->GetTargetPorityValue(target) : 0;
}

std::vector<UnitHandle> Entity::GetNeighbors() const {
    return aiManager_ ? aiManager_->GetNeighbors() : std::vector<UnitHandle>();
}

void Entity::EnableAIStrategy(int type, bool enabled) {
    if (aiManager_) aiManager_->EnableAIStrategy(type, enabled);
}

Handle<MobaVehicle> Entity::GetVechicle() const {
    return aiManager_ ? aiManager_->GetVechicle() : nullptr;
}

bool Entity::isOpponentWithinFOV(UnitHandle unit) const {
    const Handle<SensoryMemory> memory = aiManager_ ? aiManager_->GetSensoryMemory() : nullptr;
    return memory && memory->isOpponentWithinFOV(unit);
}

bool Entity::isFighting() const {
    return mAI && mAI->isFighting();
}

bool Entity::isPursue() const {
    return mAI && mAI->isPursue();
}

// Only mAI is destroyed. This method leaves aiManager_ alone, so the target calls above keep going
// to it.
void Entity::RemoveAI() {
    Destroy(mAI);
}

}  // namespace vuror

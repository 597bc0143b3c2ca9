/*
 * Gives one place to ask about a unit's skills and to break them off. Questions are answered
 * directly from the skills, while Interrupt and Stop only send messages that carry the unit's id.
 */
#include "skill/AttackController.h"

#include "core/message/MessageFacades.h"
#include "skill/Skill.h"
#include "unit/Entity.h"

namespace vuror {

bool AttackController::CheckSkillCondition(const std::string& skillId) const {
    const Handle<Skill> skill = self->getSkillById(skillId);
    // A skill the unit does not have counts as failing the check.
    return skill && skill->CheckCondition();
}

bool AttackController::CheckSkillCondition(int slot) const {
    const Handle<Skill> skill = self->getSkillByIndex(slot);
    return skill && skill->CheckCondition();
}

void AttackController::Interrupt(SkillInterruptType type) {
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Control_Interrupt_Skill, self->unique_id,
                                  static_cast<int>(type));
}

void AttackController::Stop(const std::string& skillId) {
    EntityMessageManager::SendMsg(EntityMessageType::Entity_Control_End_Skill, self->unique_id, skillId);
}

bool AttackController::IsCurAttackCasting() const {
    // The handle outlives the cast, so a set handle alone does not mean that the attack is still
    // running.
    return mCurAttack && mCurAttack->IsCastting();
}

bool AttackController::IsCurSkillCasting() const {
    return mCurSkill && mCurSkill->IsCastting();
}

bool AttackController::CanInterruptAttack(SkillInterruptType type) const {
    // With no attack started yet there is nothing to interrupt, and the answer is false.
    return mCurAttack && mCurAttack->CanInterrupt(type);
}

bool AttackController::CanInterruptSkill(SkillInterruptType type) const {
    return mCurSkill && mCurSkill->CanInterrupt(type);
}

}  // namespace vuror

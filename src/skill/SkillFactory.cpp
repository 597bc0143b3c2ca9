/*
 * Turns a skill id into an object of the matching subclass, after making sure that the pool holds
 * the id's rows, since both the choice of class and the new skill depend on them.
 */
#include "skill/SkillFactory.h"

#include "core/log/ClientLogger.h"
#include "data/SkillDataPool.h"
#include "skill/AttackSkill.h"
#include "skill/InitiativeSkill.h"
#include "skill/PassiveSkill.h"

namespace vuror {

std::unique_ptr<Skill> SkillFactory::CreateSkill(const std::string& skillId, int skin, int skillLevel, int jinjieLevel,
                                                 UnitHandle unit) {
    SkillDataPool& pool = SkillDataPool::Instance();
    // The lookup goes by id alone, so the skin matters only on the call that first inserts the id.
    if (!pool.GetSkillData(SkillDataKey{.mSkillID = skillId})) pool.InsertData(skillId, skin);

    // Tested before the trigger, so an attack row becomes an `AttackSkill` whatever trigger it
    // carries.
    if (SkillUtility::GetSkillType(skillId) == SkillType::Attck) {
        return std::make_unique<AttackSkill>(skillId, skillLevel, jinjieLevel, unit);
    }
    switch (SkillUtility::GetSkillTrigger(skillId)) {
        case SkillTrigger::Instant:
        case SkillTrigger::Drag:
        case SkillTrigger::Focus: return std::make_unique<InitiativeSkill>(skillId, skillLevel, jinjieLevel, unit);
        case SkillTrigger::Passive: return std::make_unique<PassiveSkill>(skillId, skillLevel, jinjieLevel, unit);
        default: ClientLogger::Error(" CreateSkill error skillId : {}", skillId); return nullptr;
    }
}

}  // namespace vuror

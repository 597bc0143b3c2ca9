/*
 * Starts the row's performs with reports on; a reported hit gets the base handling first and then
 * `HandleHit`.
 */
#include "skill/logic/SimpleSkillAction.h"

#include "data/SkillData.h"

namespace vuror {

void SimpleSkillAction::doAction() {
    PlayPerforms(skillData->start_actions, Reports::HitsAndEnd);
}

void SimpleSkillAction::OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) {
    BaseSkillAction::OnSkillDamage(reporter, targets);
    HandleHit(reporter.skillKey, targets);
}

}  // namespace vuror

/*
 * Runs the whole cast without a wait: it pays, gives the start effects and buffs, starts the
 * action and ends.
 */
#include "skill/PassiveSkill.h"

#include "skill/action/ActionManager.h"
#include "skill/action/StartSkillAction.h"

namespace vuror {

Routine PassiveSkill::doSkillPhrase_Coroutinue() {
    if (EndIfCasterDied()) co_return;
    genericSet();
    AddHighEff(skillKey(), SkillPhrase::Start, attackTargets, attackPosition);
    AddBuff(skillKey(), SkillPhrase::Start, attackTargets);
    AddAction(SkillCastPhase::Cast_None, ActionManager::StartPassiveSkill(skillKey(), self));
    // Last, because ending clears the aim used above.
    EndAction();
}

}  // namespace vuror

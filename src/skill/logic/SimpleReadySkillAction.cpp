/*
 * Starts a skill's ready performs, either the whole list or one each for the caster and the first
 * target.
 */
#include "skill/logic/SimpleReadySkillAction.h"

#include "data/SkillData.h"
#include "skill/action/ActionManager.h"
#include "skill/action/PerformAction.h"

namespace vuror {

void SimpleReadySkillAction::doAction() {
    PlayPerforms(skillData->ready_actions, Reports::Nothing);
}

void AnAhaReadyAction::doAction() {
    const auto performIds = Each(skillData->ready_actions);
    // Both or neither: with a single ready perform or no target, nothing is played.
    if (performIds.size() < 2 || Each(targetEntity).empty()) return;
    AddAction(ActionManager::PlayPerform(skillKey, performIds[0], action_unit));
    AddAction(ActionManager::PlayPerform(skillKey, performIds[1], FirstTarget(targetEntity)));
}

}  // namespace vuror

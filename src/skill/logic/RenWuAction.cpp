/*
 * Runs a skill whose hits each draw on their own entry of the row's effect and buff lists.
 * `doAction` resets the counter before it starts the performs, and their hit reports then walk the
 * lists in step.
 */
#include "skill/logic/RenWuAction.h"

#include "core/util/StringUtils.h"
#include "data/SkillData.h"
#include "skill/PhaseEffects.h"
#include "skill/action/ActionManager.h"
#include "skill/action/HitSkillAction.h"

namespace vuror {
namespace {

/// That one entry, or none when it is missing or not valid.
std::span<const std::string> OnlyEntry(const IdList& ids, size_t index) {
    // The bounds test comes first, so an entry is read only when the index lies inside the list.
    if (index >= Each(ids).size() || !StringUtils::CheckValid((*ids)[index])) return {};
    return Each(ids).subspan(index, 1);
}

}  // namespace

void RenWuAction::doAction() {
    hitIndex = 0;
    PlayPerforms(skillData->start_actions, Reports::HitsAndEnd);
}

void RenWuAction::OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) {
    AddAction(ActionManager::HitSkill(reporter.skillKey, action_unit, targets));
    const int level = skillData->skill_level;
    phase_effects::GiveHighEffects(OnlyEntry(skillData->hit_higheff_ids, hitIndex), level, targets, action_unit,
                                   targetPosition);
    phase_effects::GiveBuffs(OnlyEntry(skillData->hit_buff_ids, hitIndex), level, targets, action_unit);
    BaseSkillAction::OnSkillDamage(reporter, targets);
    // Raised last, so both lookups above share one index: the first hit reads entry 0, the second
    // entry 1.
    ++hitIndex;
}

}  // namespace vuror

/*
 * Casts another skill from the caster's slot and adds it as a reporting child. Both subclasses
 * check hasSkillGroup first, since SubCast takes the group and its entry for granted.
 * MultiSkillAction lets the first target choose one skill for the whole list, while
 * SiLingMaiChongAction chooses anew for each target.
 */
#include "skill/logic/MultiSkillAction.h"

#include "skill/Skill.h"
#include "skill/action/ActionManager.h"
#include "skill/action/StartSkillAction.h"
#include "unit/Entity.h"
#include "unit/TeamManager.h"

namespace vuror {
namespace {

enum GroupPosition : size_t { kHostileSkill = 1, kFriendlySkill = 2 };

}  // namespace

bool SubCastAction::hasSkillGroup() const {
    const auto group = action_unit->getSkillsByIndex(skillData->skill_index());
    // The highest index used is 2, so a group of three is the smallest accepted.
    return group && group->size() > kFriendlySkill;
}

void SubCastAction::SubCast(const TargetList& targets) {
    const UnitHandle first = FirstTarget(targets);
    // A null first target counts as hostile, and CanAttack is not asked about it.
    const bool isHostile = !first || TeamManager::CanAttack(action_unit, first);
    const auto group = action_unit->getSkillsByIndex(skillData->skill_index());
    const Handle<Skill> skill = group.value().at(isHostile ? kHostileSkill : kFriendlySkill);
    AddReportingAction(ActionManager::StartSkill(skill->skillKey(), action_unit, targets, targetPosition));
}

void MultiSkillAction::doAction() {
    if (!hasSkillGroup()) return Destroy();
    SubCast(targetEntity);
}

void SiLingMaiChongAction::doAction() {
    if (!hasSkillGroup() || !targetEntity) return Destroy();
    // Each target is wrapped in a list of one, so an attackable unit, a friend and a null entry
    // give the hostile, the friendly and the hostile skill in turn.
    for (const UnitHandle target : *targetEntity) SubCast(OnlyTarget(target));
}

void SiLingMaiChongAction::OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) {
    BaseSkillAction::OnSkillDamage(reporter, targets);
    // The hit is handled under the sub-skill's key, not under this action's own.
    HandleHit(reporter.skillKey, targets);
}

}  // namespace vuror

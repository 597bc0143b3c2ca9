/*
 * Enters the action in its caster's `SkillManager` when it plays and takes it out when it is
 * destroyed.
 */
#include "skill/action/ListedSkillAction.h"

#include "skill/SkillManager.h"
#include "unit/Entity.h"

namespace vuror {

void ListedSkillAction::OnPlay() {
    if (action_unit) registry_ = action_unit->skillManager();
    if (registry_) registry_->AddAction(skillKey.mSkillID, shared_from_this());
    // Listing comes first, so that an action destroyed during `doAction` finds its entry to
    // remove.
    BaseSkillAction::OnPlay();
}

void ListedSkillAction::OnDestroy() {
    if (registry_) registry_->RemoveAction(skillKey.mSkillID, *this);
    BaseSkillAction::OnDestroy();
}

}  // namespace vuror

/*
 * Goes through the hit performs of the row and plays each on every target that still exists, as a
 * child of this action.
 */
#include "skill/action/HitSkillAction.h"

#include "data/SkillData.h"
#include "skill/action/ActionManager.h"
#include "skill/action/HitAction.h"
#include "unit/TeamManager.h"

namespace vuror {

void HitSkillAction::doAction() {
    const auto hostile = Each(skillData->hit_actions);
    const auto friendly = Each(skillData->friend_hit_actions);
    for (size_t i = 0; i < hostile.size(); ++i) {
        for (const UnitHandle unit : Each(targetEntity)) {
            if (!unit) continue;
            // The lists pair up by index: with three hostile ids and one friendly, a friend gets
            // the friendly one first, then the second and third hostile ones.
            const bool isFriendly = i < friendly.size() && TeamManager::CanAssist(action_unit, unit);
            AddAction(ActionManager::Hit(skillKey, isFriendly ? friendly[i] : hostile[i], unit, action_unit));
        }
    }
}

}  // namespace vuror

#pragma once
// What the creators of `ActionManager` are written with:
//
//     std::shared_ptr<BombAction> ActionManager::Bomb(const SkillDataKey& key, const std::string& performId, ...) {
//         if (!IsLiveUnit(caster)) return nullptr;
//         return PlayNewPerform<BombAction>(key, performId, caster, [&](BombAction& bomb) { bomb.targetUnit = target;
//         });
//     }

#include <memory>
#include <string>

#include "core/util/StringUtils.h"
#include "data/SkillDataKey.h"
#include "skill/action/ActionManager.h"
#include "skill/action/BaseAction.h"
#include "skill/action/LiveActions.h"

namespace vuror {

/// Makes an action of that unit, lets `fill` set its other fields, and plays it. Null while a battle is torn down.
template <class Action, class Fill>
std::shared_ptr<Action> PlayNew(UnitHandle unit, Fill&& fill) {
    if (LiveActions::isTearingDown()) return nullptr;
    std::shared_ptr<Action> action = BaseAction::CreateAction<Action>();
    action->action_unit = unit;
    fill(*action);
    action->Play();
    return action;
}

/// The same for a class with a `skillKey` and a `performId`. It refuses a perform id that is not valid.
template <class Action, class Fill>
std::shared_ptr<Action> PlayNewPerform(const SkillDataKey& key, const std::string& performId, UnitHandle unit,
                                       Fill&& fill) {
    if (!StringUtils::CheckValid(performId)) return nullptr;
    return PlayNew<Action>(unit, [&](Action& action) {
        action.skillKey = key;
        action.performId = performId;
        fill(action);
    });
}

}  // namespace vuror

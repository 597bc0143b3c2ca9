#pragma once
// What the creators of `ActionManager` are written with:
//
//     std::shared_ptr<BasePerformAction> ActionManager::Bomb(const SkillDataKey& key, ...) {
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

/// For a class with a `skillKey`. It refuses a caster that is not alive and a skill id that is not valid.
template <class Action, class Fill>
std::shared_ptr<Action> PlayNewForSkill(const SkillDataKey& key, UnitHandle caster, Fill&& fill) {
    if (!IsLiveUnit(caster) || !StringUtils::CheckValid(key.mSkillID)) return nullptr;
    return PlayNew<Action>(caster, [&](Action& action) {
        action.skillKey = key;
        fill(action);
    });
}

/// The same for a `BaseSkillAction`, with what the cast hands down.
template <class Action>
std::shared_ptr<Action> PlayNewSkillAction(const SkillDataKey& key, UnitHandle caster, const TargetList& targets = {},
                                           std::optional<Vec3> position = {}, bool isC2P = true) {
    return PlayNewForSkill<Action>(key, caster, [&](Action& action) {
        action.targetEntity = targets;
        action.targetPosition = position;
        action.is_c2p = isC2P;
    });
}

}  // namespace vuror

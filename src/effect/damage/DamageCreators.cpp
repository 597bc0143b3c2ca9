// `ActionManager`: the damage node, wounds, changes of attributes and death.

#include "effect/damage/DamageAction.h"
#include "effect/damage/DataActions.h"
#include "skill/action/ActionCreation.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

// Shared start of the changes made to a target: one that is not live gives null and no action.
// `fill` runs after the common fields are set and adds what the particular action needs.
template <class Action, class Fill>
std::shared_ptr<Action> PlayNewChange(UnitHandle target, UnitHandle caster, bool isC2P, Fill&& fill) {
    if (!IsLiveUnit(target)) return nullptr;
    // A caster that has a `ParentUnit` acts in that unit's name, one step up and no further.
    return PlayNew<Action>(caster && caster->ParentUnit ? caster->ParentUnit : caster, [&](Action& action) {
        action.targetUnit = target;
        action.is_c2p = isC2P;
        fill(action);
    });
}

}  // namespace

std::shared_ptr<DamageAction> ActionManager::AddDamage(const SkillDataKey& key, const std::string& performId,
                                                       UnitHandle caster, const TargetList& targets) {
    return PlayNewForSkill<DamageAction>(key, caster, [&](DamageAction& node) {
        node.performId = performId;
        node.skillTargets = targets;
    });
}

std::shared_ptr<WoundAction> ActionManager::Wound(UnitHandle target, UnitHandle caster, float finalDamage,
                                                  const IdList& damageIds, const std::string& skillId, bool isC2P) {
    return PlayNewChange<WoundAction>(target, caster, isC2P, [&](WoundAction& wound) {
        wound.final_damage = finalDamage;
        wound.damage_ids = damageIds;
        wound.skill_id = skillId;
    });
}

std::shared_ptr<DataChangeAction> ActionManager::BuffChange(UnitHandle target, UnitHandle caster,
                                                            const IdList& damageIds, bool isReverse, bool isC2P) {
    // An empty list is refused before `*damageIds` below reads it, so callers must expect null
    // here as well as for a target that is not live.
    if (Each(damageIds).empty()) return nullptr;
    return PlayNewChange<DataChangeAction>(target, caster, isC2P, [&](DataChangeAction& change) {
        change.damage_ids = *damageIds;
        change.isReverse = isReverse;
    });
}

std::shared_ptr<DataChangeAction> ActionManager::BuffChange(UnitHandle target, UnitHandle caster,
                                                            const std::string& damageId, bool isReverse, bool isC2P) {
    // Wraps the single id in a list, which also makes the call pick the other overload and not
    // this one.
    return BuffChange(target, caster, IdList(std::vector{damageId}), isReverse, isC2P);
}

std::shared_ptr<BecomeDeadAction> ActionManager::BecomeDead(UnitHandle killer, UnitHandle dying) {
    // A unit that is already dead gets no second death. The killer is passed as it is, without the
    // step to its `ParentUnit` that the changes above take.
    if (!IsLiveUnit(dying)) return nullptr;
    return PlayNew<BecomeDeadAction>(killer, [&](BecomeDeadAction& death) { death.targetUnit = dying; });
}

}  // namespace vuror

/*
 * Carries buff actions over to the BuffManager of the unit they concern. Adding and removing look
 * up the target's manager and end at once, starting uses the manager of the action's own unit, and
 * a high effect visits each of its targets.
 */
#include "effect/buff/BuffActions.h"

#include "core/util/StringUtils.h"
#include "data/HighEffectData.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

Handle<BuffManager> BuffsOf(UnitHandle unit) {
    return unit ? unit->buffManager() : nullptr;
}

}  // namespace

void AddBuffAction::OnPlay() {
    if (const auto buffs = BuffsOf(targetUnit)) buffs->AddBuff_Local(buffId, skill_level, action_unit);
    // Reached without a manager too, so the action ends either way.
    Destroy();
}

void StartBuffAction::OnPlay() {
    const auto buffs = BuffsOf(action_unit);
    // The manager gets this very action, which therefore must already be owned by a shared
    // pointer.
    if (buffs) buffs->DoBuff(buffId, std::static_pointer_cast<StartBuffAction>(shared_from_this()));
}

void RemoveBuffAction::OnPlay() {
    if (const auto buffs = BuffsOf(targetUnit)) buffs->RemoveBuff_Action(buffId, reduce_layers);
    Destroy();
}

void BuffHighEffAction::doStartHighEffect_Special() {
    if (!StringUtils::CheckValid(data->higheff_param)) return;
    for (UnitHandle target : Each(targetList)) {
        if (const auto buffs = BuffsOf(target)) ActOn(*buffs, data->higheff_param->front());
    }
}

}  // namespace vuror

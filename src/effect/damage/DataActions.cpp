/*
 * Changes a unit's numbers and passes the result on to the wound and death checks. Playing an
 * action runs its doAction, signals the start and destroys it, in that order. The wound and the
 * data change finish in Conclude with their change of Hp, while the death action calls the unit's
 * death steps itself.
 */
#include "effect/damage/DataActions.h"

#include "data/DataInfo.h"
#include "unit/Entity.h"

namespace vuror {

void BaseDataAction::OnPlay() {
    doAction();
    SendStart();
    Destroy();
}

void BaseDataAction::Conclude(float hpChange) {
    // The handle is tested again after Wound, so a unit that is gone by then is not asked to die.
    if (targetUnit) targetUnit->Wound(action_unit, hpChange);
    // Written so that Hp which is not a number counts as none.
    if (targetUnit && (!(targetUnit->hp() > 0) || hpChange < 0)) targetUnit->TryDeath(action_unit);
}

void WoundAction::doAction() {
    if (final_damage == 0) return;
    DataInfo change =
        DataInfo::Create(skill_id, damage_ids, AttrType::Hp, final_damage, FactsOf(targetUnit), FactsOf(action_unit));
    targetUnit->ChangeProperty(change);
    Conclude(final_damage);
}

void DataChangeAction::doAction() {
    // Read before the rows are applied, so that Conclude gets their net effect: 100 before and 80
    // after gives -20.
    const float hpBefore = targetUnit->hp();
    bool showsNumber = damage_ids.size() == 1;
    for (const std::string& id : damage_ids) {
        std::optional<DataInfo> change =
            DataInfo::Create(id, skillLevel, isReverse, FactsOf(targetUnit), FactsOf(action_unit));
        if (!change) continue;
        targetUnit->ChangeProperty(*change);
        if (change->key == AttrType::HpMax) showsNumber = false;
    }
    const float hpChange = targetUnit->hp() - hpBefore;
    if (showsNumber) targetUnit->jumpFontValue(AttrType::Hp, hpChange);
    Conclude(hpChange);
}

void BecomeDeadAction::doAction() {
    targetUnit->SetLive(false);
    targetUnit->PreDeath(action_unit);
    if (targetUnit) targetUnit->RealDeath(action_unit);
}

}  // namespace vuror

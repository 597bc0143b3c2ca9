/*
 * Interrupts the caster by force, then records and sends the stop, and destroys itself within the
 * same OnPlay call.
 */
#include "skill/action/StopSkillAction.h"

#include "data/SkillDataPool.h"
#include "unit/Entity.h"

namespace vuror {

void StopSkillAction::OnPlay() {
    skillData = SkillDataPool::Instance().GetData(skillKey);
    // A missing caster skips only the interruption; the steps below still run.
    if (action_unit) action_unit->InterruptAction(SkillInterruptType::Force);
    RecordStart();
    SendStart();
    Destroy();
}

}  // namespace vuror

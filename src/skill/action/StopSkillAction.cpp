#include "skill/action/StopSkillAction.h"

#include "unit/Entity.h"

namespace vuror {

void StopSkillAction::OnPlay() {
    if (action_unit) action_unit->InterruptAction(SkillInterruptType::Force);
    RecordStart();
    SendStart();
    Destroy();
}

}  // namespace vuror

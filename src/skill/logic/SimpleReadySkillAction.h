#pragma once
// The logics of the before-cast phase. They report neither hits nor an end.

#include "skill/logic/SimpleSkillAction.h"

namespace vuror {

/// Plays the ready performs.
class SimpleReadySkillAction : public SimpleSkillAction {
public:
    void OnSkillDamage(BaseSkillAction& /*reporter*/, const TargetList& /*targets*/) override {}
    void OnSkillEnd(BaseSkillAction& /*reporter*/) override {}

protected:
    void doAction() override;
};

/// Plays the first ready perform on the caster and the second on its victim.
class AnAhaReadyAction : public SimpleReadySkillAction {
protected:
    void doAction() override;
};

}  // namespace vuror

#pragma once
// Plays a skill's end performs on its caster.

#include "data/SkillData.h"
#include "skill/action/BaseSkillAction.h"

namespace vuror {

class EndSkillAction : public BaseSkillAction {
protected:
    void doAction() override { PlayPerforms(skillData->end_actions, Reports::Nothing); }
};

}  // namespace vuror

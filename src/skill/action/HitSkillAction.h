#pragma once
// Plays a skill's hit performs on the units of one damage report; friends get the friendly ones, where the row has any.

#include "skill/action/BaseSkillAction.h"

namespace vuror {

class HitSkillAction : public BaseSkillAction {
protected:
    void doAction() override;
};

}  // namespace vuror

#pragma once
// The before-cast phase of a cast. It runs the ready logic that the row's logic type asks for, and ends with it.

#include "skill/action/ListedSkillAction.h"

namespace vuror {

class ReadySkillAction : public ListedSkillAction {
protected:
    void doAction() override;
};

}  // namespace vuror

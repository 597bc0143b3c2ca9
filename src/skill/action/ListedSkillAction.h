#pragma once
// A phase of a cast. While it lives its caster's `SkillManager` lists it under the skill's id.

#include "skill/action/BaseSkillAction.h"

namespace vuror {

class SkillManager;

class ListedSkillAction : public BaseSkillAction {
protected:
    void OnPlay() override;
    void OnDestroy() override;

private:
    Handle<SkillManager> registry_;
};

}  // namespace vuror

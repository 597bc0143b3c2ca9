#pragma once
// The in-cast phase of a cast. It starts its work one frame after it is made, when the skill has hung its callback.

#include "skill/action/ListedSkillAction.h"

namespace vuror {

/// Runs the logic that the row's logic type asks for, and ends with it.
class StartSkillAction : public ListedSkillAction {
protected:
    void doAction() override { StartRoutine(Attack_Coroutine()); }
    virtual Routine Attack_Coroutine();

    bool isAttackOrSkill() const;

private:
    std::shared_ptr<BaseSkillAction> PlayLogic() const;
    void PlayBlink();
};

/// Plays the critical performs, without hit reactions or end performs.
class StartSkillCritAction : public StartSkillAction {
protected:
    Routine Attack_Coroutine() override;
};

/// Plays the start performs and takes no notice of what they hit.
class StartPassiveSkillAction : public StartSkillAction {
protected:
    Routine Attack_Coroutine() override;
};

}  // namespace vuror

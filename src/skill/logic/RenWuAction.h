#pragma once
// Plays all start performs at once. The nth hit gives only the row's nth hit high effect and nth hit buff.

#include "skill/action/BaseSkillAction.h"

namespace vuror {

class RenWuAction : public BaseSkillAction {
public:
    void OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) override;
    void OnSkillEnd(BaseSkillAction& reporter) override { HandleEnd(reporter); }

protected:
    void doAction() override;

private:
    size_t hitIndex = 0;
};

}  // namespace vuror

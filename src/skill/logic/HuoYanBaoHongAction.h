#pragma once
// The plain logic, with every hit landing one to four times, half a second apart.

#include "skill/logic/SimpleSkillAction.h"

namespace vuror {

class HuoYanBaoHongAction : public SimpleSkillAction {
public:
    void OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) override;

private:
    Routine Repeat(TargetList targets);
};

}  // namespace vuror

#pragma once
// The plain logic for at most three units a hit. They are damaged once, but get the hit's reactions and effects twice.

#include "skill/logic/SimpleSkillAction.h"

namespace vuror {

class SiWangLiHuanAction : public SimpleSkillAction {
public:
    void OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) override;
};

}  // namespace vuror

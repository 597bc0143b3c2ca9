#pragma once
// The plain skill logic: it plays the start performs, and answers each hit with the row's hit reactions, high effects
// and buffs, and each end with its end performs.

#include "skill/action/BaseSkillAction.h"

namespace vuror {

class SimpleSkillAction : public BaseSkillAction {
public:
    void OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) override;
    void OnSkillEnd(BaseSkillAction& reporter) override { HandleEnd(reporter); }

protected:
    void doAction() override;
};

/// The special skill of a transformed hero, which needs nothing of its own.
class MorphSpecialAction : public SimpleSkillAction {};

}  // namespace vuror

#pragma once
// The logics that cast another skill of the same slot in their place: the slot's second skill at a unit that the caster
// can attack, its third at any other. They end at once when the slot has fewer than three.

#include "skill/action/BaseSkillAction.h"

namespace vuror {

class SubCastAction : public BaseSkillAction {
protected:
    bool hasSkillGroup() const;
    /// The first target chooses the skill; without one it is the hostile skill.
    void SubCast(const TargetList& targets);
};

/// One sub-cast at all its targets.
class MultiSkillAction : public SubCastAction {
protected:
    void doAction() override;
};

/// One sub-cast per target. It handles their hits and ends a second time, by the sub-skill's row.
class SiLingMaiChongAction : public SubCastAction {
public:
    void OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) override;
    void OnSkillEnd(BaseSkillAction& reporter) override { HandleEnd(reporter); }

protected:
    void doAction() override;
};

}  // namespace vuror

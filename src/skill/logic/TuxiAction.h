#pragma once
// The caster dashes from target to target, invisible and invincible, strikes each, and returns to where it stood.

#include "skill/logic/DashAction.h"

namespace vuror {

class TuxiAction : public DashAction {
public:
    void OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) override;
    void OnSkillEnd(BaseSkillAction& reporter) override { HandleEnd(reporter); }

protected:
    Routine Dash() override;
    void OnCasterReleased() override;

private:
    void Vanish();
    Routine Strike(size_t step, UnitHandle target);

    Vec3 startPosition_ = kZero;
    Quat startRotation_ = kNoRotation;
};

}  // namespace vuror

#pragma once
// The channels: the plain logic, broken off when its first target dies or gets too far from the caster.

#include "skill/logic/SimpleSkillAction.h"

namespace vuror {

/// Breaks a little beyond the skill's range.
class FaLisheQuAction : public SimpleSkillAction {
public:
    void OnSkillEnd(BaseSkillAction& reporter) override;

protected:
    void doAction() override;
    virtual float breakDistance() const;

private:
    Routine Watch(UnitHandle target);
    bool IsInReach(UnitHandle target) const;

    Task watch_;
};

/// Breaks at three times the skill's range.
class JinDianLianJieAction : public FaLisheQuAction {
protected:
    float breakDistance() const override;
};

}  // namespace vuror

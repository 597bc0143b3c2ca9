#pragma once
// The blade storm: one long perform, during which the caster is immune to magic, cannot attack, and after a moment may
// walk. The second start perform, if any, follows it.

#include "skill/action/BaseSkillAction.h"

namespace vuror {

class JianRengFengBaoAction : public BaseSkillAction {
public:
    void OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) override;
    void OnSkillEnd(BaseSkillAction& reporter) override;

protected:
    void doAction() override;
    void OnDestroy() override;

private:
    void EnterStorm();
    Routine AllowWalking();
    /// Runs at every end report and on destroy.
    void Close(bool withFollowUp);
    void RestoreCaster();

    bool holdsImmunity_ = false;
};

}  // namespace vuror

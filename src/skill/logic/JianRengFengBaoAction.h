#pragma once
// The blade storm: one long perform, during which the caster is immune to magic, cannot attack, and after a moment may
// walk. The second start perform, if any, follows it.

#include "skill/action/BaseSkillAction.h"

namespace vuror {

class PerformAction;

class JianRengFengBaoAction : public BaseSkillAction {
public:
    void OnSkillDamage(BaseSkillAction& reporter, const TargetList& targets) override;
    void OnSkillEnd(BaseSkillAction& reporter) override;

    /// Cleared once the action is destroyed.
    bool isActive = true;
    /// Where the caster stood when the storm began.
    Vec3 startPos{};
    /// The skill's in-cast time.
    float duration = 0;
    /// The storm's perform.
    Handle<PerformAction> mStartPerform;
    /// The routine that lets the caster walk again.
    Task actionTask;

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

#pragma once
// The base of the actions that carry out a high-effect row. Playing one loads the row and, unless the action is
// refused, sets its state and runs its start steps; stopping it reverts the state, once. A refused action does nothing
// and stays until it is destroyed.

#include <memory>
#include <string>

#include "skill/action/CompositeAction.h"
#include "skill/action/TargetList.h"

namespace vuror {

class HighEffectData;

class BaseHighEffAction : public CompositeAction {
public:
    bool isRefused() const { return isRefused_; }
    /// For a splash missile, which tells the action that owns it of each unit it hits.
    virtual void DoDamage(UnitHandle /*target*/) {}

    /// Switching a unit off also interrupts its cast and locks it for that long; switching it on lifts no lock.
    static void EnableAction(UnitHandle unit, bool enabled, float seconds = 0);
    /// Shows the "immune" marker over a unit that is.
    static bool isWudi(UnitHandle unit);
    /// Alive, and neither a tower nor a home.
    static bool IsTargetUnitValid(UnitHandle unit);

    std::string higheffId;
    TargetList targetList;
    int skill_level = 1;
    /// Loaded by `OnPlay`. Without it the action is refused, so the hooks below may rely on it.
    std::shared_ptr<const HighEffectData> data;
    IdList performIds;

protected:
    void OnPlay() override;
    void OnStop() override;

    // The action is refused when the first is true or the second false.
    virtual bool IsInState() const { return false; }
    virtual bool CheckCondition() const { return true; }
    virtual void SetState() { isSetState = true; }
    virtual void RevertState() { isSetState = false; }
    /// Runs the five steps below, in their order.
    virtual void StartHighEff();
    /// After its children and routines have been stopped.
    virtual void StopHighEff() {}

    virtual void doStartHighEffect_Damage();
    virtual void doStartHighEffect_Perform();
    virtual void doStartHighEffect_AttachHighEffect();
    virtual void doStartHighEffect_AttachBuff();
    virtual void doStartHighEffect_Special() {}

    // These add what they play as children. Without an id they play all of `performIds`.
    void PlayEffects(UnitHandle target);
    void PlayEffects(const std::string& effectId, UnitHandle target);
    void PlayPerform(UnitHandle target);
    void PlayPerform(const std::string& performId, UnitHandle caster, const TargetList& targets);

    /// Whether the row's "higheff_param" begins with that many numbers. It logs an error when not.
    bool HasParams(size_t count) const;
    /// 0 when that cell is missing or no number.
    float Param(size_t index) const;

    bool isSetState = false;

private:
    bool isRefused_ = false;
};

}  // namespace vuror

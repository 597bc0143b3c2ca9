#pragma once
// The shape of the kinds that hold units for a while. The kind's action runs the start steps and makes one sub-action
// for each target. A sub-action takes hold of its unit and, from the next frame on, plays the row's effects and waits.
// It lets go when its time is over, when all its effects have ended, when the unit leaves the map, or from above.

#include "core/message/MobaMessage.h"
#include "effect/high/BaseHighEffAction.h"
#include "unit/UnitEnums.h"

namespace vuror {

class LifeWatch;

/// What tells the kinds apart, besides what they do to the unit.
struct HoldRule {
    enum Refusal { Never, InOwnState, InOwnStateOrImmune };
    enum Duration { FirstParam, RowTime };

    /// The counted state that the unit is in meanwhile.
    StateType state;
    Refusal refusal;
    Duration duration;
    /// How many numbers the row's "higheff_param" must have.
    size_t paramCount;
    /// Whether the routine's first step interrupts the unit's cast.
    bool interrupts = false;
    JumpFontType icon = JumpFontType::None;
};

class HighEffSubAction : public BaseHighEffAction {
public:
    UnitHandle targetUnit;

protected:
    /// The state picks the kind's rule.
    explicit HighEffSubAction(StateType state);

    bool IsInState() const override;
    bool CheckCondition() const override;
    void SetState() override;
    void RevertState() override;
    void StartHighEff() override { StartRoutine(Run()); }

    /// What the kind does to the unit once its state is added, and undoes before the state is removed.
    virtual void Hold(Entity& /*unit*/) {}
    virtual void Release(Entity& /*unit*/) {}
    /// Whether its routine, and not its start, calls `TakeHold`.
    virtual bool holdsLate() const { return false; }
    void TakeHold();

    /// Must destroy the action when the kind's time is over. `targetUnit` resolves in every step.
    virtual Routine Run();
    /// Interrupts the cast and shows the icon, as far as the rule says so.
    void BeginRun();
    /// Hears that entity message, when it is about `targetUnit` and that unit is alive, until the state is reverted.
    void RegisterMsgHandler(int messageId, MobaMessageFunc handler);

    float exist_time = 0;

private:
    void UnRegisterMsgHandler();
    void OnMessage(const MobaMessage& message);
    void OnLifeOver(UnitHandle /*unit*/) { Destroy(); }

    const HoldRule& rule_;
    Handle<LifeWatch> watch_;
    bool isHolding_ = false;
    int heardMessage_ = 0;
    MobaMessageFunc handler_;
};

/// A sub-action that does no more than its rule says.
template <StateType state>
class PlainSubAction : public HighEffSubAction {
public:
    PlainSubAction() : HighEffSubAction(state) {}
};

/// The action of a kind. It plays the row's performs on the targets.
template <class SubAction>
class PerformingKindAction : public BaseHighEffAction {
protected:
    void doStartHighEffect_Special() override {
        for (UnitHandle target : Each(targetList)) {
            if (!target || IsEnding()) continue;
            const std::shared_ptr<SubAction> sub = CreateAction<SubAction>();
            sub->targetUnit = target;
            sub->action_unit = action_unit;
            sub->higheffId = higheffId;
            sub->Play();
            AddAction(sub);
        }
    }
};

/// The action of a kind whose sub-actions play the row's ids as effects.
template <class SubAction>
class KindAction : public PerformingKindAction<SubAction> {
protected:
    void doStartHighEffect_Perform() override {}
};

}  // namespace vuror

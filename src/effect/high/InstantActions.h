#pragma once
// The kinds that do all their work in their start steps. They end with the performs they have played, or else when
// their parent destroys them.

#include "data/RuleEnums.h"
#include "effect/high/BaseHighEffAction.h"

namespace vuror {

// These run the start steps and no more.
class SimpleHighEffectAction : public BaseHighEffAction {};
class AttachBombAction : public BaseHighEffAction {};
class AddDataBagAction : public BaseHighEffAction {};

/// Removes from each target as many buffs of one kind as the row's parameter says, and high effects for the rest of
/// that count. 0 removes them all.
class CleanseAction : public BaseHighEffAction {
protected:
    explicit CleanseAction(BuffType mode) : mode_(mode) {}

private:
    void doStartHighEffect_Special() override;

    const BuffType mode_;
};

/// Dispel.
class QuSanAction : public CleanseAction {
public:
    QuSanAction() : CleanseAction(BuffType::Buff) {}
};

/// Purify.
class JingHuaAction : public CleanseAction {
public:
    JingHuaAction() : CleanseAction(BuffType::Debuff) {}
};

/// The caster plays the row's first two performs at the targets; the third is an effect on each of them.
class FengBaoZhiYanAction : public BaseHighEffAction {
    void doStartHighEffect_Perform() override;
};

/// Does nothing at all.
class SelfMorphAction : public BaseHighEffAction {
    void StartHighEff() override {}
};

}  // namespace vuror

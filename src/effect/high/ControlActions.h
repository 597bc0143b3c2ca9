#pragma once
// The kinds that take control from a unit. Their states are counted but the unit's flags are not: of two controls that
// overlap, the first to end turns the flags on, and only the other's state and cooldown locks still hold the unit.

#include "effect/high/HighEffSubAction.h"

namespace vuror {

/// Stun. It takes hold a frame after its start, so two that start in one frame both run.
class YunXuanSubAction : public HighEffSubAction {
public:
    YunXuanSubAction() : HighEffSubAction(StateType::YunXuan) {}

private:
    bool holdsLate() const override { return true; }
    void StartHighEff() override;
    Routine Run() override;
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;
};

/// Root.
class DingShenSubAction : public HighEffSubAction {
public:
    DingShenSubAction() : HighEffSubAction(StateType::DingShen) {}

private:
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;
};

/// Freeze.
class FrozenSubAction : public HighEffSubAction {
public:
    FrozenSubAction() : HighEffSubAction(StateType::BingDong) {}

private:
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;
};

/// Turns the unit to stone.
class PetrifactionSubAction : public HighEffSubAction {
public:
    PetrifactionSubAction() : HighEffSubAction(StateType::ShiHua) {}

private:
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;
};

/// Locks the unit and takes its collider away.
class ImprisonmentSubAction : public HighEffSubAction {
public:
    ImprisonmentSubAction() : HighEffSubAction(StateType::Imprisonment) {}

private:
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;
};

/// Puts the unit on the other side. Neutral units are refused.
class CharmSubAction : public HighEffSubAction {
public:
    CharmSubAction() : HighEffSubAction(StateType::MeiHuo) {}

private:
    bool CheckCondition() const override;
    Routine Run() override;
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;
};

/// Makes the unit attack the caster.
class TauntSubAction : public HighEffSubAction {
public:
    TauntSubAction() : HighEffSubAction(StateType::ChaoFeng) {}

private:
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;
};

/// Holds the unit still while it plays the animations and effects of the row's performs.
class PlayEffectPerformSubAction : public HighEffSubAction {
public:
    PlayEffectPerformSubAction() : HighEffSubAction(StateType::None) {}

private:
    Routine Run() override;
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;
};

/// Silence. Its effects play before its icon shows and the cast is interrupted.
class ChengMoSubAction : public HighEffSubAction {
public:
    ChengMoSubAction() : HighEffSubAction(StateType::ChengMo) {}

private:
    Routine Run() override;
};

/// Blindness.
using OccoecatioSubAction = PlainSubAction<StateType::ZhiMang>;

class YunXuanAction : public KindAction<YunXuanSubAction> {};
class ChengMoAction : public KindAction<ChengMoSubAction> {};
class DingShenAction : public KindAction<DingShenSubAction> {};
class FrozenAction : public KindAction<FrozenSubAction> {};
class PetrifactionAction : public KindAction<PetrifactionSubAction> {};
class ImprisonmentAction : public KindAction<ImprisonmentSubAction> {};
class OccoecatioAction : public KindAction<OccoecatioSubAction> {};
class CharmAction : public KindAction<CharmSubAction> {};
class TauntAction : public KindAction<TauntSubAction> {};
class PlayEffectPerformAction : public KindAction<PlayEffectPerformSubAction> {};

}  // namespace vuror

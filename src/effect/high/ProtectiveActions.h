#pragma once
// The kinds that protect a unit. They only set states: the unit's `DataChangeManager` and the other kinds read them.

#include "effect/high/HighEffSubAction.h"

namespace vuror {

/// The defence stance. It acts on the caster itself, and runs none of the start steps.
class FangYuAction : public HighEffSubAction {
public:
    FangYuAction() : HighEffSubAction(StateType::FangYu) {}

private:
    Routine Run() override;
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;
};

/// Blocks hits. It counts the delivered block messages, so all the hits of its last frame are blocked.
class GeDangSubAction : public HighEffSubAction {
public:
    GeDangSubAction() : HighEffSubAction(StateType::GeDang) {}

private:
    void Hold(Entity& unit) override;
    void OnGetMsg_Entity_GeDang(const MobaMessage& message);

    int gedang_count = 0;
};

/// A life shield of a fraction of the unit's maximum Hp. It ends at the first wound that finds it used up.
class ShengMingHuDunSubAction : public HighEffSubAction {
public:
    ShengMingHuDunSubAction() : HighEffSubAction(StateType::ShengMingHuDun) {}

private:
    void Hold(Entity& unit) override;
    void Release(Entity& unit) override;
    void OnGetMsg_Entity_Wound(const MobaMessage& message);
};

/// Invincibility.
using WuDiSubAction = PlainSubAction<StateType::WuDi>;
/// Refuses controls, but no damage.
using MoFaMianYiSubAction = PlainSubAction<StateType::MoFaMianYi>;
/// A state that only the scripts read.
using HuiGuangFanZhaoSubAction = PlainSubAction<StateType::HuiGuangFanZhao>;

class WuDiAction : public KindAction<WuDiSubAction> {};
class MoFaMianYiAction : public KindAction<MoFaMianYiSubAction> {};
class HuiGuangFanZhaoAction : public KindAction<HuiGuangFanZhaoSubAction> {};
class GeDangAction : public KindAction<GeDangSubAction> {};
class ShengMingHuDunAction : public KindAction<ShengMingHuDunSubAction> {};

}  // namespace vuror

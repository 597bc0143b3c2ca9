#pragma once
// The kinds that return a share of damage. Both take it from the last skill hit that the unit has cached, not from the
// wound or hit that they answer.

#include "effect/high/HighEffSubAction.h"

namespace vuror {

/// Reflection: wounds whoever wounds the unit. With a time of 0 or less it has no timer.
class FanShangSubAction : public HighEffSubAction {
public:
    FanShangSubAction() : HighEffSubAction(StateType::FanShang) {}

private:
    Routine Run() override;
    void Hold(Entity& unit) override;
    void OnGetMsg_Entity_Wound(const MobaMessage& message);

    float factor = 0;
};

/// Life steal: heals the unit for each of its hits.
class XiXueSubAction : public HighEffSubAction {
public:
    XiXueSubAction() : HighEffSubAction(StateType::XiXue) {}

private:
    void Hold(Entity& unit) override;
    void OnGetMsg_Entity_HitTarget(const MobaMessage& message);

    float factor = 0;
};

class FanShangAction : public KindAction<FanShangSubAction> {};
class XiXueAction : public KindAction<XiXueSubAction> {};

}  // namespace vuror

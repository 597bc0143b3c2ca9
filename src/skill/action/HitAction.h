#pragma once
// What one unit shows when it is hit: an effect on it, or a link or a missile from it to the caster. The action's unit
// is the one that was hit. It reports no damage.

#include "skill/action/BasePerformAction.h"

namespace vuror {

class HitAction : public BasePerformAction {
public:
    UnitHandle casterUnit;

protected:
    void OnPlay() override;
    void doAction() override;
};

}  // namespace vuror

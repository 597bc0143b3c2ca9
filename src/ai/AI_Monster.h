#pragma once
// The AI of a monster, on its unit's template. It has all five states.

#include "ai/AI.h"

namespace vuror {

class AI_Monster : public AI {
public:
    bool CheckAttackTargetWarningRangeReached() const override { return IsTargetWithinWarningRange(kRangeMargin); }

protected:
    void initFSM() override { BuildFSM(/*follows=*/true, /*warns=*/true); }
};

}  // namespace vuror

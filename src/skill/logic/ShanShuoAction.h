#pragma once
// The caster blinks to the aimed point, as far as its character controller lets it. The three start performs are the
// departure, the trail and the arrival.

#include "skill/logic/DashAction.h"

namespace vuror {

class ShanShuoAction : public DashAction {
protected:
    Routine Dash() override;
};

}  // namespace vuror

#pragma once
// One firing of a high effect. It makes the action of the row's kind and keeps it as its child. The holder's
// `HighEffManager` destroys it when the effect is removed.

#include "effect/high/BaseHighEffAction.h"

namespace vuror {

class StartHighEffectAction : public BaseHighEffAction {
public:
    Vec3 skillPosition;
    /// The targets that the firing has found; `targetList` stays absent.
    TargetList targetEntity;

protected:
    void StartHighEff() override;
};

}  // namespace vuror

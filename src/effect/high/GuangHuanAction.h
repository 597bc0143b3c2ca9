#pragma once
// An aura. It hangs a node with a `GuangHuanBehavior` under the caster, and each ends with the other. Stopping it does
// not end the node, so the aura of an auto-destroy row outlives its high effect.

#include "effect/high/BaseHighEffAction.h"

namespace vuror {

class GuangHuanAction : public BaseHighEffAction {
private:
    void StartHighEff() override;
    void OnGuangHuanEnd() { Destroy(); }
};

}  // namespace vuror

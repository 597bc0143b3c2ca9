#pragma once
// A high effect that shows nothing and ends at once.

#include "effect/high/BaseHighEffAction.h"

namespace vuror {

class ScreenEffectAction : public BaseHighEffAction {
protected:
    void StartHighEff() override { Destroy(); }
};

}  // namespace vuror

#pragma once
// Removes its object when the settings switch shadows off.

#include "platform/scene/Behaviour.h"

namespace vuror {

class UseLight final : public Behaviour {
private:
    void OnFirstFrame() override;
};

}  // namespace vuror

#pragma once
// Labels a bone of a model with its anchor type, for whoever builds the unit's bone list.

#include "platform/scene/Behaviour.h"
#include "unit/UnitEnums.h"

namespace vuror {

class BoneAnchor : public Behaviour {
public:
    BoneAnchorType anchor_bone = BoneAnchorType::None;
};

}  // namespace vuror

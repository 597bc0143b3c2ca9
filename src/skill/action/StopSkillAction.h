#pragma once
// Asks the caster for a forced interruption of whatever it is casting, and ends at once.

#include "data/SkillDataKey.h"
#include "skill/action/BaseAction.h"

namespace vuror {

class StopSkillAction : public BaseAction {
public:
    SkillDataKey skillKey;

protected:
    void OnPlay() override;
};

}  // namespace vuror

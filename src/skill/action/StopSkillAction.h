#pragma once
// Asks the caster for a forced interruption of whatever it is casting, and ends at once.

#include <memory>

#include "data/SkillDataKey.h"
#include "skill/action/BaseAction.h"

namespace vuror {

class SkillData;

class StopSkillAction : public BaseAction {
public:
    SkillDataKey skillKey;
    std::shared_ptr<const SkillData> skillData;

protected:
    void OnPlay() override;
};

}  // namespace vuror

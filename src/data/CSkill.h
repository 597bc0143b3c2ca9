#pragma once
// A unit's skill as the scripts see it. A plain record.

#include "data/SkillDataKey.h"

namespace vuror {

struct CSkill {
    std::string skillMainId;
    int level = 0;
    std::string skill_icon;
    std::string skillName;
    SkillDataKey skillKey;
};

}  // namespace vuror

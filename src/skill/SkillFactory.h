#pragma once
// Makes the skill object of the kind that an id's row asks for.

#include <memory>
#include <string>

#include "core/UnitHandle.h"

namespace vuror {

class Skill;

class SkillFactory {
public:
    /// Loads the skill's rows into the pool on first use. Null, with an error line, when the row tells no kind.
    static std::unique_ptr<Skill> CreateSkill(const std::string& skillId, int skin, int skillLevel, int jinjieLevel,
                                              UnitHandle unit);
};

}  // namespace vuror

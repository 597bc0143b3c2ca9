#pragma once
// A passive skill: cast in one step whenever its unit starts, and never interrupted.

#include "skill/Skill.h"

namespace vuror {

class PassiveSkill : public Skill {
public:
    PassiveSkill(std::string skillId, int skillLevel, int jinjieLevel, UnitHandle unit)
        : Skill(ESkillType::PassiveSkill, std::move(skillId), skillLevel, jinjieLevel, unit) {}

    void InterruptAction(SkillInterruptType /*type*/) override {}

protected:
    Routine doSkillPhrase_Coroutinue() override;
};

}  // namespace vuror

#pragma once
// An active skill. It is checked again, and paid for, when its before-cast phase is over. An interruption leaves its
// locks to run out.

#include "skill/Skill.h"

namespace vuror {

class InitiativeSkill : public Skill {
public:
    InitiativeSkill(std::string skillId, int skillLevel, int jinjieLevel, UnitHandle unit)
        : Skill(ESkillType::InitiativeSkill, std::move(skillId), skillLevel, jinjieLevel, unit) {}

protected:
    void SetEntityState() override;
    /// Frees every lock of the cast. An interruption does not call it: its locks run out.
    void ResetEntityState() override;
    Routine doSkillPhrase_Coroutinue() override;

private:
    /// Checks the cast again and pays for it; a cast that fails is broken off.
    bool doSkillPhrase_OnSkillPhrase1End();
    /// Locks the unit for a phase, and tells whether there is a phase to wait for.
    bool LockFor(float time, float aiMargin);
};

}  // namespace vuror

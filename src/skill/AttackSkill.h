#pragma once
// A basic attack. Its phases stretch with the unit's attack speed; it pays no cost and starts no cooldown.

#include "skill/Skill.h"

namespace vuror {

class AttackSkill : public Skill {
public:
    AttackSkill(std::string skillId, int skillLevel, int jinjieLevel, UnitHandle unit)
        : Skill(ESkillType::AttackSkill, std::move(skillId), skillLevel, jinjieLevel, unit) {}

protected:
    void SetEntityState() override { StopAndFaceAim(); }
    void ResetEntityState() override;
    Routine doSkillPhrase_Coroutinue() override;

private:
    /// Locks the unit for a phase of that length in the row. Tells how long the phase lasts, 0 when it is skipped.
    float LockFor(float rowTime);
};

}  // namespace vuror

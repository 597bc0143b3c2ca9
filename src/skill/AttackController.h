#pragma once
// The unit component through which every request to attack, cast, interrupt or stop reaches the unit's skills.

#include <optional>
#include <string>

#include "data/RuleEnums.h"
#include "platform/base/Math.h"
#include "unit/UnitComponent.h"

namespace vuror {

class Skill;

class AttackController : public UnitComponent {
public:
    /// The next basic attack of the combo. Without a target it aims at the unit's attack target.
    virtual void ComboAttack(UnitHandle target) = 0;
    /// Casts when the unit may. No id, or an empty one, takes the unit's active skills in turn.
    virtual void Conjure(const std::optional<std::string>& skillId, UnitHandle target, std::optional<Vec3> point) = 0;
    /// Casts whether or not the unit may; the skill's own checks still apply. No id casts nothing.
    virtual void ConjureForce(const std::optional<std::string>& skillId, UnitHandle target,
                              std::optional<Vec3> point) = 0;

    /// Whether the unit has that skill and it passes its cast check now.
    bool CheckSkillCondition(const std::string& skillId) const;
    bool CheckSkillCondition(int slot) const;

    // Both are posted: the casting skills decide at the next delivery.
    void Interrupt(SkillInterruptType type);
    /// The empty id ends every cast.
    void Stop(const std::string& skillId);

    /// The ones started last, also after their casts have ended.
    Handle<Skill> CurAttack() const { return mCurAttack; }
    Handle<Skill> CurSkill() const { return mCurSkill; }
    void SetCurAttack(Handle<Skill> attack) { mCurAttack = attack; }
    void SetCurSkill(Handle<Skill> skill) { mCurSkill = skill; }
    bool IsCurAttackCasting() const;
    bool IsCurSkillCasting() const;
    bool CanInterruptAttack(SkillInterruptType type) const;
    bool CanInterruptSkill(SkillInterruptType type) const;

    void OnStop() override { Stop(""); }

private:
    Handle<Skill> mCurAttack;
    Handle<Skill> mCurSkill;
};

}  // namespace vuror

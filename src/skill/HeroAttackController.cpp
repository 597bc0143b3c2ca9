/*
 * Turns requests to attack or cast into StartActionAt calls on the unit's own attacks and skills.
 * A request without a skill id takes the next place in a round, and the round moves on whether or
 * not that cast starts. ComboAttack and Conjure first ask the unit whether it may act and refuse
 * to nest; ConjureForce goes past both checks.
 */
#include "skill/HeroAttackController.h"

#include "core/log/ClientLogger.h"
#include "skill/Skill.h"
#include "skill/SkillManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

/// Holds a flag up for a scope, also when a script fails inside it.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    // Lowers the flag to false, not to its earlier value, so callers test it before they raise it.
    ~Raised() { flag_ = false; }
    // A copy would lower the flag at its own end, while the first scope still runs.
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
};

// With a count of 3 the index goes 0, 1, 2, 0. With a count of 0 or 1 it stays at 0.
int NextInRound(int index, int count) {
    return index + 1 < count ? index + 1 : 0;
}

}  // namespace

void HeroAttackController::OnStart() {
    const Handle<SkillManager> skills = self->skillManager();
    // The round lengths are read here alone; a list that changes later keeps its old length until
    // the next start.
    max_combo_index = static_cast<int>(self->attacks.size());
    max_conjure_index = skills ? static_cast<int>(skills->InitiativeSkills().size()) : 0;
}

void HeroAttackController::ComboAttack(UnitHandle target) {
    if (!self->CanAttack() || isComboAttack) return;
    const Raised busy(isComboAttack);
    ComboAttack_Internal(combo_index, target);
    combo_index = NextInRound(combo_index, max_combo_index);
}

void HeroAttackController::ComboAttack_Internal(int slot, UnitHandle target) {
    const Handle<Skill> attack = self->getAttackByIndex(slot);
    if (!attack) {
        ClientLogger::Error("{} attack is not exist ! index = {}", self->name(), slot);
        return;
    }
    if (attack->StartActionAt(target ? target : self->GetAttackTarget(), attack->attackPosition)) SetCurAttack(attack);
}

void HeroAttackController::Conjure(const std::optional<std::string>& skillId, UnitHandle target,
                                   std::optional<Vec3> point) {
    if (isConjure || !self->CanSkill()) return;
    const Raised busy(isConjure);
    // A missing and an empty id both mean the next skill in the round. ConjureForce has no such
    // step.
    if (!skillId || skillId->empty()) {
        ConjureNext(target, point);
    } else {
        Conjure_Internal(skillId, target, point);
    }
}

void HeroAttackController::ConjureNext(UnitHandle target, std::optional<Vec3> point) {
    const Handle<SkillManager> skills = self->skillManager();
    // The index outlives a start, so it is held against the list as it is now.
    if (!skills || conjure_index >= std::ssize(skills->InitiativeSkills())) return;
    const std::string skillId = skills->InitiativeSkills()[static_cast<size_t>(conjure_index)];
    Conjure_Internal(skillId, target, point);
    conjure_index = NextInRound(conjure_index, max_conjure_index);
}

void HeroAttackController::ConjureForce(const std::optional<std::string>& skillId, UnitHandle target,
                                        std::optional<Vec3> point) {
    Conjure_Internal(skillId, target, point);
}

bool HeroAttackController::Conjure_Internal(const std::optional<std::string>& skillId, UnitHandle target,
                                            std::optional<Vec3> point) {
    if (!skillId) return false;
    const Handle<Skill> skill = self->getSkillById(*skillId);
    if (!skill) {
        ClientLogger::Error("{} skill is not exist ! skillId = {}", self->name(), *skillId);
        return false;
    }
    // Groups as (target || point) ? target : fallback. A request with only a point keeps its null
    // target, so the unit's attack target does not displace the chosen spot.
    if (!skill->StartActionAt(target || point ? target : self->GetAttackTarget(), point)) return false;
    SetCurSkill(skill);
    return true;
}

}  // namespace vuror

#pragma once
// The attack controller of heroes and monsters. Its place in the combo and in the round of skills survives a respawn.

#include "skill/AttackController.h"

namespace vuror {

class HeroAttackController : public AttackController {
public:
    void OnStart() override;

    void ComboAttack(UnitHandle target) override;
    void Conjure(const std::optional<std::string>& skillId, UnitHandle target, std::optional<Vec3> point) override;
    void ConjureForce(const std::optional<std::string>& skillId, UnitHandle target, std::optional<Vec3> point) override;

private:
    void ComboAttack_Internal(int slot, UnitHandle target);
    void ConjureNext(UnitHandle target, std::optional<Vec3> point);
    /// False, silently, for no id; an id that the unit has no skill of is logged.
    bool Conjure_Internal(const std::optional<std::string>& skillId, UnitHandle target, std::optional<Vec3> point);

    int combo_index = 0;
    int max_combo_index = 1;
    int conjure_index = 0;
    int max_conjure_index = 1;
    // A request made from inside another is dropped.
    bool isComboAttack = false;
    bool isConjure = false;
};

}  // namespace vuror

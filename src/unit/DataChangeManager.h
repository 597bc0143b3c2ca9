#pragma once
// Turns a hit on its unit into a number: rolls, formulas, guards and the shield. It shows the number and hands it to a
// wound action, which changes the Hp. The unit that is hit owns it. Negative amounts are damage and positive ones heal.

#include "data/IdList.h"
#include "data/RuleEnums.h"
#include "unit/UnitComponent.h"

namespace vuror {

struct DamageData;

enum class PoolType { Add = 0, Mul = 1 };

/// The terms of the formulas, which a skill's add-effects modify for one hit.
enum class TempAttrType {
    CritProp = 1,
    CritMag = 2,
    UnCritProp = 3,
    HitProp = 4,
    DodgeProp = 5,
    DefenseP = 6,
    DefenseM = 7,
    DamageB = 8,
    DamageR = 9,
    AttackSpeed = 10,
    Attack = 11,
};

class DataChangeManager : public UnitComponent {
public:
    /// What a hit comes to, before it is applied.
    struct Outcome {
        float amount = 0;
        bool crit = false;
        bool miss = false;
    };

    void OnInit() override;
    void OnStop() override { ClearData(); }

    /// One skill hit; gives its amount.
    float doSkillWoundAction(UnitHandle caster, const std::string& skillId, const IdList& damage_ids, int skill_level);
    /// A ready amount, from life steal or reflection.
    void doWoundAction(float final_damage, UnitHandle caster);
    /// Applies, or takes back, the attribute changes of damage rows.
    void doBuffWoundAction(const IdList& damage_ids, int skill_level, UnitHandle caster, bool isReverse = false);
    void doBuffWoundAction(const std::string& damage_id, int skill_level, UnitHandle caster, bool isReverse = false);

    /// A skill hit up to its wound: it uses up the shield, shows the number and caches the amount.
    Outcome ResolveSkillHit(UnitHandle caster, const std::string& skillId, std::span<const std::string> damage_ids,
                            int skill_level);

    /// A term with this hit's modifiers; 0 when the unit that supplies it is gone.
    float GetProperty(UnitHandle caster, TempAttrType key) const;
    void AddTempData(PoolType pool, TempAttrType key, float value);
    float GetTempData(PoolType pool, TempAttrType key) const;
    void ClearTempData() { modifiers_ = {}; }
    void ClearData();
    /// Whether the unit is in one of the states; true for a list that names none.
    static bool CheckStates(UnitHandle unit, std::span<const int> states);

private:
    static constexpr size_t kTermCount = 12;

    struct Modifier {
        float add = 0;
        float mul = 0;
    };

    struct Roll {
        bool miss = false;
        bool crit = false;
        float critMag = 1;
    };

    void doCalculteTempData(UnitHandle caster, const std::string& skillId);
    void CacluteTempData(UnitHandle caster, const std::string& addEffectId);

    Roll GetTableValue(UnitHandle caster) const;
    Roll GetTreamentCritValue(UnitHandle caster) const;
    Roll GetCritProp(float chance) const;
    /// The factor that every formula starts with: bonus, reduction, critical and spread.
    float DrawMultiplier(UnitHandle caster, const Roll& roll) const;
    // The two formulas, before that factor. `penetration` is the attack less the defence.
    float GetAttackDamage(UnitHandle caster, const DamageData& row, float penetration) const;
    static float GetSkillDamage(const DamageData& row, int level, float power);
    // Magnitudes of one row that has landed.
    float GetDamage(UnitHandle caster, const DamageData& row, int level, const Roll& roll) const;
    float GetSkillTreatment(UnitHandle caster, const DamageData& row, int level, const Roll& roll) const;
    void AddDamageHP(DamageKind kind, float value);
    /// Fills `damage_values`, and gives the flags of the last rows that set them.
    Outcome CalculateSkillDamage(UnitHandle caster, std::span<const std::string> damage_ids, int level);

    float CalculateSkillDamageCut();
    bool doExcuteSpecialState() const;
    bool doExcuteMoFaMianYi() const;
    /// Gives what gets past the life shield.
    float doExcuteHuDun(float value);
    bool doExcuteWudi(float value) const;
    /// The share of a change that Hp has room for.
    float doDamageCalModifier(float value) const;
    void ShowOutcome(const Outcome& outcome) const;

    /// In the order in which the kinds were first added, which decides what the shield absorbs.
    std::vector<std::pair<DamageKind, float>> damage_values;
    std::array<Modifier, kTermCount> modifiers_;
    /// What a critical multiplies by.
    float crit_mag = 1;
    /// How much of the caster's critical chance applies to heals, in ten-thousandths.
    float crit_prop = 0;
};

}  // namespace vuror

#pragma once
// One row of the damage table, and the cache that shares these records and keeps the battle's job restraints. A
// missing row is logged once and gives a record that is no damage of any kind.

#include <set>
#include <utility>

#include "data/RecordCache.h"
#include "data/RuleEnums.h"
#include "platform/base/Value.h"

namespace vuror {

struct DamageData {
    explicit DamageData(std::string_view id);

    bool IsAttackDamage() const { return formulaType == DamageFormulaType::Attack; }
    bool IsSkillDamage() const { return formulaType == DamageFormulaType::Skill; }
    bool IsTreatment() const { return formulaType == DamageFormulaType::Treatment; }
    bool IsPropertyValue() const { return formulaType == DamageFormulaType::PropertyValue; }
    bool IsSkillData() const { return IsAttackDamage() || IsSkillDamage() || IsTreatment(); }
    bool IsPhysicDamage() const { return damage_type == DamageKind::Physical; }
    bool IsMagicDamage() const { return damage_type == DamageKind::Magic; }
    bool IsRealDamage() const { return damage_type == DamageKind::Real; }
    bool CanRevert() const {
        return IsPropertyValue() && property_type != AttrType::Hp && property_type != AttrType::Mp;
    }

    float damage_factor() const { return IsSkillData() ? param : 0; }
    AttrType property_key() const { return IsPropertyValue() ? property_type : AttrType::None; }
    float property_value() const { return IsPropertyValue() ? param : 0; }
    // The formulas have these terms, but the table has no cells for them.
    float damage_grow_factor() const { return 0; }
    float damage_value() const { return 0; }
    float damage_grow_value() const { return 0; }
    float property_grow_value() const { return 0; }

    int damageId = 0;
    DamageFormulaType formulaType = DamageFormulaType::None;
    bool percent = false;
    AttrType property_type = AttrType::None;
    DamageKind damage_type = DamageKind::None;
    float param = 0;
};

class DamageDataMgr : public RecordCache<DamageDataMgr, const DamageData> {
public:
    /// Never null.
    std::shared_ptr<const DamageData> GetVo(std::string_view damageId) { return FindOrMake(_dataVos, damageId); }

    /// Takes { value = bonus, job = { [casterJob] = { targetJob, ... } } } and adds to the pairs it has.
    void SetJobRest(const ScriptTableRef& restraints);
    /// The bonus when the caster's job restrains the target's, else 0.
    float GetJobRest(int casterJob, int targetJob) const;
    void ClearJobRest();

private:
    float mJobRestValue = 0;
    /// Caster job, target job.
    std::set<std::pair<int, int>> mJobRest;
};

}  // namespace vuror

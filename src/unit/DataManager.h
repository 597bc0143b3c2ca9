#pragma once
// A unit's attributes. A current value is (1 + its fractional changes) x (its basic value + its flat changes), except
// for Hp and Mp, which are changed directly. The unit owns it.

#include "data/RuleEnums.h"
#include "platform/base/ScriptHandles.h"
#include "unit/UnitComponent.h"
#include "unit/UnitEnums.h"

namespace vuror {

class HeroMainData;
struct DataInfo;

enum class DataPoolType { BasicData = 0, AddData = 1, MulData = 2, CurrentData = 3, CachedData = 4, TempAddData = 5 };

class DataManager : public UnitComponent {
public:
    static constexpr int kAttributeCount = 21;
    /// By attribute id; `CachedData` by `CachedDataType`.
    using DataPool = std::map<int, float>;

    void OnDeath(UnitHandle /*attacker*/) override { ClearDataPool(); }
    /// The unit has died for good, and its buffs will not be taken back.
    void OnRealDeath() { hasStaleModifiers_ = true; }

    // An absent value reads as 0.
    float GetProperty(AttrType id) const { return GetProperty(DataPoolType::CurrentData, id); }
    float GetProperty(DataPoolType pool, AttrType id) const;
    void SetProperty(AttrType id, float value) { SetProperty(DataPoolType::CurrentData, id, value); }
    void SetProperty(DataPoolType pool, AttrType id, float value);
    void AddProperty(DataPoolType pool, AttrType id, float value);
    /// 0 for an attribute that the unit was not given.
    float GetFinalValueByBasicValue(AttrType id) const;
    /// Null for an unknown pool.
    const DataPool* GetDataPool(DataPoolType pool) const;
    /// The current values by attribute id; a holder sees later changes.
    std::shared_ptr<const std::vector<float>> GetAllProperty() const { return _properties_array; }
    float GetCachedData(CachedDataType key) const;
    void SetCachedData(CachedDataType key, float value);

    /// Sets these as the basic and the current values.
    void InitDataPool(const DataPool& props);

    using ProcessPropertyAddFunc = void (DataManager::*)(const DataInfo& info);
    using DefaultProcessPropertyAddFunc = ProcessPropertyAddFunc;
    using ProcessPropertySetFunc = void (DataManager::*)(AttrType id, float value);
    /// Gives every attribute but `WarningRange` and `DamageRadio` its change handler, and all but `DamageRadio` their
    /// set handler. Ids that have one keep it.
    void InitPropertyFunctions();
    // The first handler of an id stays.
    void AddChangePropertyCallback(AttrType id, ProcessPropertyAddFunc handler);
    void AddSetPropertyCallback(AttrType id, ProcessPropertySetFunc handler);
    /// Through the handler of the record's key; nothing without one. A record that is `reverse` has its value negated
    /// in place.
    void ChangeProperty(DataInfo& info);
    /// Forces a current value, through the id's set handler.
    void ChangeFinalProperty(AttrType id, float value);

    // The handlers.
    /// A flat or fractional change of an attribute that is (1 + fractions) x (basic + flat).
    void SecondAddProperty(const DataInfo& info);
    /// Hp follows a rising maximum up and a falling one down.
    void SecondAddHpMax(const DataInfo& info);
    /// Unlike Hp, Mp follows a falling maximum by a ratio, and is not capped by it.
    void SecondAddMpMax(const DataInfo& info);
    /// Within 0 and HpMax; a relative change is a share of the caster's Attack.
    void SecondAddHp(const DataInfo& info);
    void SecondAddMp(const DataInfo& info);
    void SecondSetProperty(AttrType id, float value) { SetProperty(id, value); }

    void ClearDataPool(DataPoolType pool);
    /// All but the current values.
    void ClearDataPool();
    void ClearTempData() { ClearDataPool(DataPoolType::TempAddData); }

protected:
    /// Starts a life with the scripts' table of attributes, which may be null.
    void InitAttributes(const ScriptTableRef& attributes);
    /// What heroes and monsters alike take from their rows. After `InitAttributes`.
    void CopyRowToUnit(const HeroMainData& row);

private:
    static constexpr size_t kPoolCount = 6;

    /// Files the change as flat or fractional, and gives the attribute's new value.
    float AddModifier(const DataInfo& info);
    /// Hp or Mp.
    void AddWithin(const DataInfo& info, AttrType maximum);
    /// Logs a handler that was handed another attribute's record.
    bool IsKeyOf(const DataInfo& info, AttrType key, std::string_view error) const;

    std::array<DataPool, kPoolCount> pools_;
    DefaultProcessPropertyAddFunc defaultPropertyFunc = nullptr;
    std::map<int, ProcessPropertyAddFunc> _processPropertyFunc;
    std::map<int, ProcessPropertySetFunc> _processPropertySetFunc;
    std::shared_ptr<std::vector<float>> _properties_array = std::make_shared<std::vector<float>>(kAttributeCount);
    bool hasStaleModifiers_ = false;
};

class HeroDataManager : public DataManager {
public:
    void OnInit() override {
        InitData();
        InitPropertyFunctions();
    }
    /// A hero keeps its pools, since a reborn one still holds its buffs.
    void OnDeath(UnitHandle /*attacker*/) override {}
    void InitData();

private:
    void InitSkills(const HeroMainData& row);
};

class MonsterDataManager : public DataManager {
public:
    void OnInit() override {
        InitData();
        InitPropertyFunctions();
    }
    void InitData();
};

}  // namespace vuror

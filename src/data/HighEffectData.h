#pragma once
// One row of the high-effect table, and the cache that shares these records. A missing row is reported once and gives
// defaults.

#include <string>
#include <vector>

#include "data/IdList.h"
#include "data/RecordCache.h"
#include "data/RuleEnums.h"

namespace vuror {

class RowReader;

class HighEffectData {
public:
    explicit HighEffectData(std::string_view id);

    bool isBuff() const { return gain_type == BuffType::Buff; }
    bool isDebuff() const { return gain_type == BuffType::Debuff; }
    void SetSkillLevel(int level) { skill_level = level; }

    std::string perform_id;
    /// In percent.
    float probability = 0;
    int trigger = 0;
    int trigger_count = 0;
    /// The row's own id cell, which is empty when the row is missing.
    std::string higheff_id;

    SkillTargetCamp target_type = SkillTargetCamp::None;
    TargetTag target_tag = TargetTag::None;
    int max_num = 0;
    EffectiveRangeType effectiveRangeType = EffectiveRangeType::None;
    float effectRange1 = 0;
    float effectRange2 = 0;

    int higheff_type = 0;
    IdList higheff_param;
    /// Whole seconds: the cell's fraction is cut off, and the tables rely on it.
    float higheff_time = 0;
    float cdTime = 0;
    float delayTime = 0;

    IdList performIds;
    IdList attachHighEffs;
    IdList attachBuffs;
    IdList attachSelfHighEffs;
    bool isAutoDestroy = false;
    IdList damage_ids;
    BuffType gain_type = BuffType::None;
    /// Control states.
    std::vector<int> conditions;
    /// Of whoever asked for the record last.
    int skill_level = 1;

private:
    void ReadTargets(const RowReader& row);
    void ReadEffect(const RowReader& row);
};

class HighEffectDataMgr : public RecordCache<HighEffectDataMgr, HighEffectData> {
public:
    /// Null only for an id such as "[]". It sets the shared record's level.
    std::shared_ptr<HighEffectData> GetVo(std::string_view highEffectId, int skillLevel);
};

}  // namespace vuror

#pragma once
// One row of the buff table, and the cache that shares these records. A missing row is logged once and gives defaults.

#include <string>
#include <vector>

#include "data/IdList.h"
#include "data/RecordCache.h"
#include "data/RuleEnums.h"

namespace vuror {

struct BuffData {
    explicit BuffData(std::string_view id);

    bool isBuff() const { return gain_type == BuffType::Buff; }
    bool isDebuff() const { return gain_type == BuffType::Debuff; }
    void SetSkillLevel(int level) { skill_level = level; }

    std::string buff_id;
    /// Of whoever asked for the record last.
    int skill_level = 1;
    float buff_time = 0;
    /// In percent.
    float probability = 0;
    float effective_time = 0;
    bool clear_flag = false;
    bool revert = false;
    int isReaptPerform = 0;
    std::string buff_name;
    std::string attach_buff;
    int max_layers = 0;
    std::string show_icon;
    std::string buff_icon;
    IdList performids;
    IdList damage_ids;
    BuffType gain_type = BuffType::None;
    IdList higheff_ids;
    /// Control states, as is `buff_state`.
    std::vector<int> conditions;
    int buff_state = 0;
};

class BuffDataMgr : public RecordCache<BuffDataMgr, BuffData> {
public:
    /// Never null. It sets the shared record's level.
    std::shared_ptr<BuffData> GetVo(std::string_view buffId, int skillLevel);
};

}  // namespace vuror

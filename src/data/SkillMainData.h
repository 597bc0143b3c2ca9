#pragma once
// One row of the skill table, copied cell by cell. `SkillData` holds one and parses its list cells.

#include <optional>
#include <string>
#include <string_view>

#include "data/RuleEnums.h"

namespace vuror {

struct SkillMainData {
    static constexpr std::string_view kTable = "SysSkillMainVo";

    /// Nothing when there is no such row.
    static std::optional<SkillMainData> Create(std::string_view skillId);

    std::string skill_id;
    std::string skill_name;
    std::string skill_description;
    std::string skill_limit;
    int warning_type = 0;
    std::string warning_res;
    std::string skill_icon;
    int skill_index = 0;
    std::string skill_num;
    SkillType skill_type{};
    SkillLogicType skill_logic_type{};
    SkillTrigger skill_trigger{};
    int skill_prop = 0;
    float distance = 0;
    SkillTargetCamp target_type{};
    TargetTag target_tag{};
    std::string target_range;
    int max_num = 0;
    int need_target = 0;
    float sing_time = 0;
    std::string guide_time;
    SkillInterruptType interrupt{};
    std::string cost;
    std::string skill_phase;
    float skill_interval = 0;
    float cd = 0;
    std::string hard_cd;
    std::string skill_mutex;
    std::string ready_action_ids;
    std::string start_action_ids;
    std::string hit_action_ids;
    std::string end_action_ids;
    std::string init_higheff_ids;
    std::string start_higheff_ids;
    std::string hit_higheff_ids;
    std::string start_buff_ids;
    std::string hit_buff_ids;
    HitTriggerType hit_trigger_type{};
    std::string hit_time;
    std::string damage_id;
    std::string skill_condition;
    std::string skill_addeffect;
};

/// Tests on a skill's base row, never on a variant. A missing row reads as `None`.
class SkillUtility {
public:
    static bool IsSkillPassive(std::string_view skillId) { return GetSkillTrigger(skillId) == SkillTrigger::Passive; }
    static SkillTrigger GetSkillTrigger(std::string_view skillId);
    static SkillType GetSkillType(std::string_view skillId);
};

}  // namespace vuror

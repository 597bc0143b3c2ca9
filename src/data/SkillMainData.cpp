/*
 * Copies one row of the skill table into a typed record, and answers two questions from single
 * cells. Field types choose the `RowReader::Read` overload, so changing a member's type changes
 * how its cell is converted. List cells are kept as raw text for `SkillData` to split. A cell that
 * fails to convert costs its own field only; the rest of the row is still returned.
 */
#include "data/SkillMainData.h"

#include "data/RowReader.h"

namespace vuror {

std::optional<SkillMainData> SkillMainData::Create(std::string_view skillId) {
    const RowReader row = RowReader::Find(SkillMainData::kTable, skillId);
    // Without this test a missing row would read as empty texts and zeros and pass for a real
    // skill.
    if (!row) return std::nullopt;

    SkillMainData data;
    // May come out empty; `SkillData` then names the row by the id it was given.
    row.Read("skill_id", data.skill_id);
    row.Read("skill_name", data.skill_name);
    row.Read("skill_description", data.skill_description);
    row.Read("skill_limit", data.skill_limit);
    row.Read("warning_type", data.warning_type);
    row.Read("warning_res", data.warning_res);
    row.Read("skill_icon", data.skill_icon);
    row.Read("skill_index", data.skill_index);
    row.Read("skill_num", data.skill_num);
    row.Read("skill_type", data.skill_type);
    row.Read("skill_logic_type", data.skill_logic_type);
    row.Read("skill_trigger", data.skill_trigger);
    row.Read("skill_prop", data.skill_prop);
    row.Read("distance", data.distance);
    row.Read("target_type", data.target_type);
    row.Read("target_tag", data.target_tag);
    // Stays text here: "2|5,1|3|4" becomes two ranges only in `SkillData::ParseRanges`.
    row.Read("target_range", data.target_range);
    row.Read("max_num", data.max_num);
    row.Read("need_target", data.need_target);
    row.Read("sing_time", data.sing_time);
    row.Read("guide_time", data.guide_time);
    row.Read("interrupt", data.interrupt);
    row.Read("cost", data.cost);
    row.Read("skill_phase", data.skill_phase);
    row.Read("skill_interval", data.skill_interval);
    row.Read("cd", data.cd);
    row.Read("hard_cd", data.hard_cd);
    row.Read("skill_mutex", data.skill_mutex);
    row.Read("ready_action_ids", data.ready_action_ids);
    row.Read("start_action_ids", data.start_action_ids);
    row.Read("hit_action_ids", data.hit_action_ids);
    row.Read("end_action_ids", data.end_action_ids);
    row.Read("init_higheff_ids", data.init_higheff_ids);
    row.Read("start_higheff_ids", data.start_higheff_ids);
    row.Read("hit_higheff_ids", data.hit_higheff_ids);
    row.Read("start_buff_ids", data.start_buff_ids);
    row.Read("hit_buff_ids", data.hit_buff_ids);
    row.Read("hit_trigger_type", data.hit_trigger_type);
    row.Read("hit_time", data.hit_time);
    row.Read("damage_id", data.damage_id);
    row.Read("skill_condition", data.skill_condition);
    row.Read("skill_addeffect", data.skill_addeffect);
    return data;
}

// Looks the row up afresh and reads one cell, without the pool, so it also works for skills that
// were never inserted.
SkillTrigger SkillUtility::GetSkillTrigger(std::string_view skillId) {
    return RowReader::Find(SkillMainData::kTable, skillId).Get<SkillTrigger>("skill_trigger");
}

SkillType SkillUtility::GetSkillType(std::string_view skillId) {
    return RowReader::Find(SkillMainData::kTable, skillId).Get<SkillType>("skill_type");
}

}  // namespace vuror

/*
 * Joins a skill's raw row with the values parsed from its text cells. The constructor does the
 * parsing, after which the getters return cells as they stand and the public fields hold the
 * parsed forms. Callers pick effects and buffs by phase through `GetHighEffects` and `GetBuffs`.
 * Holders of one entry see each other's changes to it.
 */
#pragma once
// One parsed skill. `SkillDataPool` shares it among all units that use it; only its two levels change afterwards.

#include <optional>
#include <string>
#include <vector>

#include "data/IdList.h"
#include "data/SkillMainData.h"

namespace vuror {

class RowReader;

class SkillData {
public:
    SkillData(std::string id, SkillMainData row);

    int skill_index() const { return _data.skill_index; }
    SkillType skill_type() const { return _data.skill_type; }
    SkillTrigger skill_trigger() const { return _data.skill_trigger; }
    SkillLogicType skill_logic_type() const { return _data.skill_logic_type; }
    HitTriggerType hit_trigger_type() const { return _data.hit_trigger_type; }
    SkillTargetCamp target_type() const { return _data.target_type; }
    TargetTag target_tag() const { return _data.target_tag; }
    /// 0 for no limit.
    int max_num() const { return _data.max_num; }
    const std::string& skill_name() const { return _data.skill_name; }
    const std::string& skill_icon() const { return _data.skill_icon; }
    const std::string& skill_limit() const { return _data.skill_limit; }
    float cd() const { return _data.cd; }
    float distance() const { return _data.distance; }
    float skill_interval() const { return _data.skill_interval; }
    // Any number but 1 means that no target is needed.
    bool needTarget() const { return _data.need_target == 1; }

    // How strong an interrupt each phase gives way to.
    SkillInterruptType interruptBefore() const { return SkillInterruptType::Force; }
    // Only this phase takes its answer from the row.
    SkillInterruptType interruptIn() const { return _data.interrupt; }
    SkillInterruptType interruptEnd() const { return SkillInterruptType::Force; }

    bool IsAttack() const { return skill_type() == SkillType::Attck; }
    // A trigger of `None` counts as initiative too, unless the skill is an attack.
    bool IsInitiativeSkill() const { return skill_trigger() != SkillTrigger::Passive && !IsAttack(); }
    // The list may be null. It lies in this object or is a shared null one, so the reference must
    // not outlive the skill.
    const IdList& GetHighEffects(SkillPhrase phase) const;
    const IdList& GetBuffs(SkillPhrase phase) const;

    void SetSkillLevel(int level) { skill_level = level; }
    // Only labels the entry: no cell is parsed again. The values of another advancement level are
    // in a separate entry of the pool.
    void SetJinjieLevel(int level) { jinjie_level = level; }

    /// The base skill's id, also when the row is a variant's.
    std::string skillId;
    SkillMainData _data;
    int skill_level = 1;
    int jinjie_level = 0;

    IdList skillMutexs;
    /// In percent.
    float damageProbability = 100;
    bool isAbsorbMp = false;
    bool isDiJianWoZeng = false;
    bool isCanMoveInSkillCastin = false;

    bool isGuide = false;
    float guideTime = 0;
    float guideInterval = 0;
    // Keeps this default for unguided skills, so it means something only together with `isGuide`.
    bool isShowGuideBar = true;

    EffectiveRangeType effectiveRangeType = EffectiveRangeType::None;
    float effectRange1 = 0;
    float effectRange2 = 0;
    EffectiveRangeType selectRangeType = EffectiveRangeType::None;
    float selectRange1 = 0;
    float selectRange2 = 0;

    float castBefore = 0;
    float castIn = 0;
    float castEnd = 0;
    // Null when the cell has no parts; otherwise one time for each part.
    std::optional<std::vector<float>> hitTimes;

    int skillConditionType = 0;
    float skillConditionValue = 1;

    IdList cost_ids;
    IdList damage_ids;
    IdList ready_actions;
    // Dealt from one cell together with `crit_start_actions`, so both are null or neither is; the
    // three hit lists below go together likewise.
    IdList start_actions;
    IdList crit_start_actions;
    IdList hit_actions;
    IdList crit_hit_actions;
    IdList friend_hit_actions;
    IdList end_actions;
    IdList init_higheff_ids;
    IdList start_higheff_ids;
    IdList hit_higheff_ids;
    IdList start_buff_ids;
    IdList hit_buff_ids;

private:
    void ParseIdLists();
    void ParseOptions(const RowReader& row);
    void ParseGuide(const RowReader& row);
    void ParseRanges(const RowReader& row);
    void ParseTimes(const RowReader& row);
    void ParseCondition(const RowReader& row);
};

}  // namespace vuror

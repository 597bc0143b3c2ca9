/*
 * Parses the text cells of one skill row into lists, flags, ranges and times. The constructor runs
 * the parsers once, each filling its own group of fields; the getters afterwards only pick a list
 * by phase. Several cells nest two separators, "," between elements and "|" between the parts of
 * one. Missing or unreadable parts leave defaults, so one bad cell does not cost the skill.
 */
#include "data/SkillData.h"

#include "core/util/StringUtils.h"
#include "data/RowReader.h"

namespace vuror {
namespace {

// The getters return references, so the null list for phases without one needs static lifetime.
const IdList kNoList;

/// Deals the elements "id" and "n|id" of a cell out to the first and the nth list; anything else is ignored.
void DealPerforms(std::string_view cell, std::initializer_list<IdList*> lists) {
    const IdList elements = StringUtils::GetStringValue(cell);
    if (!elements) return;
    // Once the cell holds a list, every target list exists, even if it stays empty; otherwise they
    // are left null.
    for (IdList* list : lists) list->emplace();

    for (const std::string& element : *elements) {
        const IdList parts = StringUtils::GetStringValue(element, '|');
        if (!parts || parts->size() > 2) continue;
        // With two lists, "101,2|205" puts 101 into the first and 205 into the second. The number
        // is compared as text, so "02|205" and "3|205" go nowhere.
        const std::string wanted = parts->size() == 2 ? parts->front() : "1";
        int number = 0;
        for (IdList* list : lists) {
            if (wanted == std::to_string(++number)) (*list)->push_back(parts->back());
        }
    }
}

}  // namespace

SkillData::SkillData(std::string id, SkillMainData row) : skillId(std::move(id)), _data(std::move(row)) {
    // Has no row, since the texts are already in `_data`; it splits them and names the row in
    // error lines. For a variant that is the variant's own id, with the base id standing in when
    // the cell is empty.
    const RowReader reader(SkillMainData::kTable, _data.skill_id.empty() ? skillId : _data.skill_id);
    // Must come before `ParseOptions`, which reads the `skillMutexs` filled here.
    ParseIdLists();
    ParseOptions(reader);
    ParseGuide(reader);
    ParseRanges(reader);
    ParseTimes(reader);
    ParseCondition(reader);
}

const IdList& SkillData::GetHighEffects(SkillPhrase phase) const {
    switch (phase) {
        case SkillPhrase::Start: return start_higheff_ids;
        case SkillPhrase::Hit: return hit_higheff_ids;
        case SkillPhrase::Init: return init_higheff_ids;
        default: return kNoList;
    }
}

const IdList& SkillData::GetBuffs(SkillPhrase phase) const {
    switch (phase) {
        case SkillPhrase::Start: return start_buff_ids;
        case SkillPhrase::Hit: return hit_buff_ids;
        default: return kNoList;
    }
}

void SkillData::ParseIdLists() {
    skillMutexs = StringUtils::GetStringValue(_data.skill_mutex);
    cost_ids = StringUtils::GetStringValue(_data.cost);
    damage_ids = StringUtils::GetStringValue(_data.damage_id);
    ready_actions = StringUtils::GetStringValue(_data.ready_action_ids);
    end_actions = StringUtils::GetStringValue(_data.end_action_ids);
    init_higheff_ids = StringUtils::GetStringValue(_data.init_higheff_ids);
    start_higheff_ids = StringUtils::GetStringValue(_data.start_higheff_ids);
    hit_higheff_ids = StringUtils::GetStringValue(_data.hit_higheff_ids);
    start_buff_ids = StringUtils::GetStringValue(_data.start_buff_ids);
    hit_buff_ids = StringUtils::GetStringValue(_data.hit_buff_ids);
    DealPerforms(_data.start_action_ids, {&start_actions, &crit_start_actions});
    DealPerforms(_data.hit_action_ids, {&hit_actions, &crit_hit_actions, &friend_hit_actions});
}

void SkillData::ParseOptions(const RowReader& row) {
    static constexpr std::pair<std::string_view, bool SkillData::*> kFlags[] = {
        {"2", &SkillData::isAbsorbMp}, {"3", &SkillData::isDiJianWoZeng}, {"4", &SkillData::isCanMoveInSkillCastin}};

    // "1|30,2|1" sets `damageProbability` to 30 and `isAbsorbMp` to true. A later element with the
    // same number overrides an earlier one.
    for (const std::string& element : Each(skillMutexs)) {
        const CellParts option = row.Parts("skill_mutex", element);
        if (option.size() == 0) continue;
        if (option[0] == "1" && option.Require(2)) {
            damageProbability = static_cast<float>(option.Int(1, ToInt(damageProbability)));
        }
        for (const auto& [number, flag] : kFlags) {
            if (option[0] != number || !option.Require(2)) continue;
            // Other texts leave the flag as it is instead of counting as false.
            if (option[1] == "0" || option[1] == "1") this->*flag = option[1] == "1";
        }
    }
}

void SkillData::ParseGuide(const RowReader& row) {
    const CellParts guide = row.Parts("guide_time", _data.guide_time);
    isGuide = guide.Float(0) > 0;
    if (!isGuide) return;
    // Checked only for guided skills, so a bare "0" logs nothing. "1|5|0.5" gives a time of 5, an
    // interval of 0.5 and, with no fourth part, a shown bar.
    guide.Require(3);
    guideTime = guide.Float(1);
    guideInterval = guide.Float(2);
    isShowGuideBar = guide.Int(3, 1) != 0;
}

void SkillData::ParseRanges(const RowReader& row) {
    const CellParts ranges = row.Parts("target_range", _data.target_range, ',');
    if (ranges.size() == 0) return;
    const auto read = [&row](const std::string& element) {
        const CellParts range = row.Parts("target_range", element);
        return std::tuple{range.Kind<EffectiveRangeType>(0), range.Float(1), range.Float(2)};
    };
    const auto effect = read(ranges[0]);
    std::tie(effectiveRangeType, effectRange1, effectRange2) = effect;
    // "2|5,1|3|4" gives a circle with 5 for the effect and a rectangle with 3 and 4 for the
    // selection. A lone range serves both and is parsed once, so a bad number in it is logged
    // once.
    std::tie(selectRangeType, selectRange1, selectRange2) = ranges.size() > 1 ? read(ranges[1]) : effect;
}

void SkillData::ParseTimes(const RowReader& row) {
    const CellParts phases = row.Parts("skill_phase", _data.skill_phase, ',');
    const auto length = [&](size_t phase) {
        // Only the first "|" part of a phase counts, and a phase that is not listed lasts 0.
        return phase < phases.size() ? row.Parts("skill_phase", phases[phase]).Float(0) : 0;
    };
    castBefore = length(0);
    castIn = length(1);
    castEnd = length(2);

    // Unlike the other lists, the hit times keep their blanks.
    const CellParts hits = row.PartsWithBlanks("hit_time", _data.hit_time, ',');
    if (hits.size() > 0) hitTimes.emplace();
    // An unreadable time is stored as 0 and not dropped, so later hits keep their index:
    // "0.1,x,0.3" gives 0.1, 0 and 0.3.
    for (size_t i = 0; i < hits.size(); ++i) hitTimes->push_back(hits.Float(i));
}

void SkillData::ParseCondition(const RowReader& row) {
    const CellParts condition = row.Parts("skill_condition", _data.skill_condition);
    if (condition.size() == 0) return;
    condition.Require(3);
    // The middle part is not read.
    skillConditionType = condition.Int(0);
    // The default of 1 stays when the third part is absent: "2|a" logs, then gives type 2 and
    // value 1.
    skillConditionValue = condition.Float(2, skillConditionValue);
}

}  // namespace vuror

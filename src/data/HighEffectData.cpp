/*
 * Turns a row of "SysSkillHigheffVo" into a record with its lists and ranges already split, and
 * hands out shared records by id. `GetVo` rejects invalid ids, finds or builds the record in the
 * cache, and then stamps the caller's skill level on it. The level is the one part that changes
 * after construction.
 */
#include "data/HighEffectData.h"

#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "data/RowReader.h"
#include "scripting/CErrorMessage.h"

namespace vuror {

HighEffectData::HighEffectData(std::string_view id) {
    const RowReader row = RowReader::Find("SysSkillHigheffVo", id);
    // The record with defaults is cached like a good one, which is why the error view opens once
    // per id and not at each request.
    if (!row) {
        CErrorMessageHelper::OpenErrorMessageView(CErrorMessageDefine::Error_InvalidHigheffID, {std::string(id)});
        ClientLogger::Error("Error higheff_id={}", id);
        return;
    }
    row.Read("perform_id", perform_id);
    row.Read("probability", probability);
    row.Read("trigger", trigger);
    row.Read("trigger_count", trigger_count);
    row.Read("higheff_id", higheff_id);
    ReadTargets(row);
    ReadEffect(row);
}

void HighEffectData::ReadTargets(const RowReader& row) {
    row.Read("target_type", target_type);
    row.Read("target_tag", target_tag);
    row.Read("max_num", max_num);
    const CellParts range = row.Parts("target_range", row.Get<std::string>("target_range"));
    effectiveRangeType = range.Kind<EffectiveRangeType>(0);
    effectRange1 = range.Float(1);
    effectRange2 = range.Float(2);
}

void HighEffectData::ReadEffect(const RowReader& row) {
    row.Read("higheff_type", higheff_type);
    higheff_param = StringUtils::GetStringValue(row.Get<std::string>("higheff_param"), '|');
    higheff_time = static_cast<float>(row.Get<int>("higheff_time"));
    auto times = row.Get<std::vector<float>>("cd_time");
    // Guarantees two entries, so the indexing below stays in bounds: {5} becomes {5, 0}, giving a
    // `cdTime` of 5 and no delay, and a third entry would be dropped.
    times.resize(2);
    cdTime = times[0];
    delayTime = times[1];

    // Splits the `perform_id` that the constructor read before calling this method, so that read
    // has to stay ahead of it.
    performIds = StringUtils::GetStringValue(perform_id);
    row.Read("attach_higheff", attachHighEffs);
    row.Read("attach_buff", attachBuffs);
    row.Read("attach_self_higheff", attachSelfHighEffs);
    isAutoDestroy = row.Get<int>("isAutoDestroy") != 0;
    row.Read("damage_id", damage_ids);
    row.Read("gain_type", gain_type);
    row.Read("conditions", conditions);
}

std::shared_ptr<HighEffectData> HighEffectDataMgr::GetVo(std::string_view highEffectId, int skillLevel) {
    if (!StringUtils::CheckValid(highEffectId)) return nullptr;
    std::shared_ptr<HighEffectData> data = FindOrMake(_dataVos, highEffectId);
    // Holders share the record: one who asked at level 3 reads 5 once somebody else has asked at
    // level 5.
    data->SetSkillLevel(skillLevel);
    return data;
}

}  // namespace vuror

/*
 * Fills a buff record from its table row when the record is made, then hands the shared record out
 * with the caller's skill level written into it.
 */
#include "data/BuffData.h"

#include "core/log/ClientLogger.h"
#include "data/RowReader.h"

namespace vuror {

// The id is set before the lookup, so a record without a row still has it.
BuffData::BuffData(std::string_view id) : buff_id(id) {
    const RowReader row = RowReader::Find("SysSkillBuffVo", id);
    if (!row) {
        ClientLogger::Error("Error buff_id={}", id);
        return;
    }
    row.Read("buff_time", buff_time);
    row.Read("probability", probability);
    row.Read("effective_time", effective_time);
    // Only 1 counts as set: 0, 2 or -1 give false.
    clear_flag = row.Get<int>("clear_flag") == 1;
    revert = row.Get<int>("revert") == 1;
    row.Read("isReaptPerform", isReaptPerform);
    row.Read("buff_name", buff_name);
    row.Read("attach_buff", attach_buff);
    row.Read("max_layers", max_layers);
    row.Read("show_icon", show_icon);
    row.Read("buff_icon", buff_icon);
    row.Read("perform_id", performids);
    row.Read("damage_id", damage_ids);
    row.Read("buff_type", gain_type);
    row.Read("attach_higheff", higheff_ids);
    row.Read("conditions", conditions);
    row.Read("buff_state", buff_state);
}

std::shared_ptr<BuffData> BuffDataMgr::GetVo(std::string_view buffId, int skillLevel) {
    std::shared_ptr<BuffData> data = FindOrMake(_dataVos, buffId);
    // Holders of the same record see the new level too: after requests with 3 and 5, both read 5.
    data->SetSkillLevel(skillLevel);
    return data;
}

}  // namespace vuror

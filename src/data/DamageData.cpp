/*
 * Fills damage records from their table rows, and keeps the pairs of jobs in which the caster has
 * an advantage. One bonus serves the whole set of pairs, so a later SetJobRest can change it for
 * pairs entered earlier. ClearJobRest empties both.
 */
#include "data/DamageData.h"

#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "data/RowReader.h"
#include "scripting/Util.h"

namespace vuror {

DamageData::DamageData(std::string_view id) {
    // An id that fails this check gives the defaults without an error line.
    if (!StringUtils::CheckValid(id)) return;
    const RowReader row = RowReader::Find("SysSkillDamageVo", id);
    if (!row) {
        ClientLogger::Error("Cannot Find damageId={}", id);
        return;
    }
    row.Read("damage_id", damageId);
    row.Read("type", formulaType);
    percent = row.Get<int>("property_percent") == 1;
    row.Read("property_type", property_type);
    row.Read("damage_type", damage_type);
    row.Read("param", param);
}

void DamageDataMgr::SetJobRest(const ScriptTableRef& restraints) {
    if (!restraints) return;
    const RowReader row("the battle's settings", "jobRest", restraints);
    row.Read("value", mJobRestValue);
    const ScriptTableRef jobs = restraints->Get("job").table();
    if (!jobs) return;

    for (const auto& [caster, targets] : jobs->Entries()) {
        try {
            // The list is converted before its first pair is entered, so a bad caster or list adds
            // nothing, and the other casters still count.
            for (int target : Util::LuaIntArray(targets)) mJobRest.emplace(Util::LuaInt(caster), target);
        } catch (const ConversionError& error) {
            row.Complain("job", error.what());
        }
    }
}

float DamageDataMgr::GetJobRest(int casterJob, int targetJob) const {
    // Job 0 restrains nothing, even if the table lists it.
    return casterJob != 0 && mJobRest.contains({casterJob, targetJob}) ? mJobRestValue : 0;
}

void DamageDataMgr::ClearJobRest() {
    mJobRestValue = 0;
    mJobRest.clear();
}

}  // namespace vuror

/*
 * Builds records of a damage or attribute change, stamped with the server's time and the ids and
 * attributes of both units. Two overloads take a finished value and end in the same initializer;
 * the third works the value out from a damage row and then passes through that initializer too.
 */
#include "data/DataInfo.h"

#include "core/log/ClientLogger.h"
#include "core/time/ServerTime.h"
#include "core/util/StringUtils.h"
#include "data/DamageData.h"

namespace vuror {

DataInfo DataInfo::Create(std::string skillId, const IdList& damageIds, AttrType key, float value, UnitFacts target,
                          UnitFacts caster) {
    // Ids 11 and 12 become "11,12".
    return Create(std::move(skillId), Join(Each(damageIds), ","), key, value, std::move(target), std::move(caster));
}

DataInfo DataInfo::Create(std::string skillId, std::string damageId, AttrType key, float value, UnitFacts target,
                          UnitFacts caster) {
    // `percent` and `reverse` stay false here; a caller that needs them sets them afterwards.
    return {.key = key,
            .value = value,
            .damage_id = std::move(damageId),
            .skill_id = std::move(skillId),
            .time = ServerTime::CurrentTime(),
            .t_uid = target.heroId,
            .t_nid = std::move(target.npcId),
            .t_attr = std::move(target.attributes),
            .c_uid = caster.heroId,
            .c_nid = std::move(caster.npcId),
            .c_attr = std::move(caster.attributes)};
}

std::optional<DataInfo> DataInfo::Create(std::string_view damageId, int skillLevel, bool reverse, UnitFacts target,
                                         UnitFacts caster) {
    if (!StringUtils::CheckValid(damageId)) {
        ClientLogger::Error("没有找到伤害包：错误id{}", damageId);
        return std::nullopt;
    }
    // A valid id without a row still gives a record, with key None and value 0.
    const std::shared_ptr<const DamageData> damage = DamageDataMgr::Instance().GetVo(damageId);
    // A property row with a param of 20 gives 20 + 0 * 3 = 20 at level 3, as the growth term is 0.
    const float value = damage->property_value() + damage->property_grow_value() * static_cast<float>(skillLevel);
    DataInfo info =
        Create("", std::string(damageId), damage->property_key(), value, std::move(target), std::move(caster));
    info.percent = damage->IsPropertyValue() && damage->percent;
    info.reverse = reverse;
    return info;
}

}  // namespace vuror

/*
 * Makes a buff's record from its id and row, and moves its two timers forward together.
 */
#include "effect/buff/BuffVo.h"

#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "platform/base/Global.h"
#include "unit/Entity.h"

namespace vuror {

int BuffVo::assign_id = 0;

namespace {
const ResetWithProcess kReset{BuffVo::assign_id};
}

std::shared_ptr<BuffVo> BuffVo::Create(const std::string& buffId, int skillLevel, UnitHandle caster) {
    auto row = StringUtils::CheckValid(buffId) ? BuffDataMgr::Instance().GetVo(buffId, skillLevel) : nullptr;
    if (!row) {
        ClientLogger::Error(" BuffVo Error : No Buff !! {}", buffId);
        return nullptr;
    }
    auto buff = std::make_shared<BuffVo>();
    buff->buff_id = buffId;
    buff->data = std::move(row);
    buff->casterUnit = caster;
    // The two numbers are joined as text: record 12 by caster 7 gives 127, and no caster adds a 0.
    // Digits that do not fit in 64 bits give 0.
    buff->unique_id = ParseInt64(fmt::format("{}{}", assign_id++, caster ? caster->unique_id : 0)).value_or(0);
    return buff;
}

void BuffVo::OnUpdate(float seconds) {
    curTime += seconds;
    totalTime += seconds;
}

}  // namespace vuror

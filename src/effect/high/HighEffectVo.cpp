/*
 * Builds the entry for one effect from the row of its id and level. Without a row it returns null
 * before anything is built, so an entry from here has its `data`.
 */
#include "effect/high/HighEffectVo.h"

#include "core/log/ClientLogger.h"

namespace vuror {

std::shared_ptr<HighEffectVo> HighEffectVo::Create(const std::string& higheffId, int skillLevel, UnitHandle caster,
                                                   std::optional<Vec3> skillPosition) {
    auto row = HighEffectDataMgr::Instance().GetVo(higheffId, skillLevel);
    if (!row) {
        ClientLogger::Error(" HighEffectVo Error : No HighEff !! {}", higheffId);
        return nullptr;
    }
    return std::make_shared<HighEffectVo>(HighEffectVo{higheffId, std::move(row), caster, skillPosition});
}

}  // namespace vuror

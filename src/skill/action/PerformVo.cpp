#include "skill/action/PerformVo.h"

#include "core/log/ClientLogger.h"
#include "core/util/StringUtils.h"
#include "data/PerformData.h"

namespace vuror {

// The analyser loses `next` in the aggregate temporary; it is handed on, and nothing leaks.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
std::unique_ptr<PerformVo> PerformVo::Create(const std::string& performId, UnitHandle caster) {
    const auto row = StringUtils::CheckValid(performId) ? PerformDataMgr::Instance().GetVo(performId) : nullptr;
    if (!row) {
        ClientLogger::Error(" PerformVo Error : No Perform !! {}", performId);
        return nullptr;
    }
    auto next = StringUtils::CheckValid(row->endPerformId) ? Create(row->endPerformId, caster) : nullptr;
    return std::make_unique<PerformVo>(PerformVo{performId, row, row->effect_id(), std::move(next), caster});
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

}  // namespace vuror

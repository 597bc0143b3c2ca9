#pragma once
// A perform row with its caster, and the chain of performs that follow it.

#include <memory>
#include <string>

#include "core/UnitHandle.h"

namespace vuror {

class PerformData;

struct PerformVo {
    /// Null, with an error line, when the id is not valid or has no row.
    static std::unique_ptr<PerformVo> Create(const std::string& performId, UnitHandle caster);

    std::string performId;
    std::shared_ptr<const PerformData> data;
    std::string effect_id;
    std::unique_ptr<PerformVo> endPerform;
    UnitHandle caster;
};

}  // namespace vuror

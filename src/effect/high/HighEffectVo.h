#pragma once
// One high effect that a unit carries. The holder's `HighEffManager` shares it with the starts that are pending.

#include <memory>
#include <optional>
#include <string>

#include "core/UnitHandle.h"
#include "data/HighEffectData.h"
#include "platform/base/Math.h"

namespace vuror {

struct HighEffectVo {
    /// Null, with an error line, for an id that is not valid.
    static std::shared_ptr<HighEffectVo> Create(const std::string& higheffId, int skillLevel, UnitHandle caster,
                                                std::optional<Vec3> skillPosition);

    float probability() const { return data->probability; }

    std::string higheff_id;
    /// Never null.
    std::shared_ptr<const HighEffectData> data;
    /// Who registered it last, if anyone, and where that skill was aimed.
    UnitHandle casterUnit;
    std::optional<Vec3> skillPosition;
};

}  // namespace vuror

#pragma once
// A damage row, with the value that was worked out from it.

#include "data/DamageData.h"

namespace vuror {

struct DamageVo {
    static DamageVo Create(const std::string& damageId) {
        return {damageId, DamageDataMgr::Instance().GetVo(damageId)};
    }

    std::string damageId;
    std::shared_ptr<const DamageData> data;
    float final_damage = 0;
};

}  // namespace vuror

#pragma once
// The record of one cast; a message payload.

#include <string>

#include "data/UnitFacts.h"
#include "platform/base/Time.h"

namespace vuror {

struct SkillInfo {
    static SkillInfo Create(std::string skillId, const UnitFacts& caster) {
        return {std::move(skillId), caster.heroId, caster.npcId, caster.uniqueId, static_cast<float>(Time::now())};
    }

    std::string skill_id;
    /// The caster's hero id, npc id and unit id.
    int c_uid = 0;
    std::string c_nid;
    int uniqueId = 0;
    /// Game seconds.
    float time = 0;
};

}  // namespace vuror

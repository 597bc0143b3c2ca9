#pragma once
// One damage or change of an attribute: what a wound applies, and what the damage log keeps. A plain record.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/IdList.h"
#include "data/RuleEnums.h"
#include "data/UnitFacts.h"

namespace vuror {

struct DataInfo {
    static DataInfo Create(std::string skillId, const IdList& damageIds, AttrType key, float value, UnitFacts target,
                           UnitFacts caster);
    static DataInfo Create(std::string skillId, std::string damageId, AttrType key, float value, UnitFacts target,
                           UnitFacts caster);
    /// The change that a damage row describes. Nothing, with an error line, for an id that names no damage.
    static std::optional<DataInfo> Create(std::string_view damageId, int skillLevel, bool reverse, UnitFacts target,
                                          UnitFacts caster);

    AttrType key = AttrType::None;
    float value = 0;
    /// The amount is relative: it goes to the attribute's multipliers, or is scaled by the caster's Attack.
    bool percent = false;
    /// The change is being taken back.
    bool reverse = false;
    /// One id, or several joined by ",".
    std::string damage_id;
    std::string skill_id;
    /// Whole seconds of the server's clock.
    int64_t time = 0;

    // The target's and the caster's hero id (not unit id), npc id and attributes.
    int t_uid = 0;
    std::string t_nid;
    std::vector<float> t_attr;
    int c_uid = 0;
    std::string c_nid;
    std::vector<float> c_attr;
};

}  // namespace vuror

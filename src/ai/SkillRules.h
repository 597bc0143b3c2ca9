#pragma once
// The rules by which the AI casts and locks skills, as far as they depend on the teams rather than on the AI itself.

#include <optional>

#include "core/UnitHandle.h"
#include "skill/SkillManager.h"

namespace vuror {

/// Nothing when the health that the skill's row asks for is not found, or when it has no row.
std::optional<SkillContainer> CheckSkillCondition(UnitHandle caster, const Skill& skill);

inline constexpr int kUnknownTeamIndex = -1;
inline constexpr int kLeaderTeamIndex = 1;

/// The unit's place in its line-up. It asks the scripts.
int GetTeamIndex(UnitHandle unit);
/// Which of its leader's skills goes with the unit; negative for none.
int GetSkillOrder(UnitHandle unit);

}  // namespace vuror

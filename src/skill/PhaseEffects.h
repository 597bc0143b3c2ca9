#pragma once
// The high effects and buffs that a skill's row gives at the start of a cast and on a hit.

#include <optional>
#include <span>
#include <string>

#include "data/RuleEnums.h"
#include "platform/base/Math.h"
#include "skill/action/TargetList.h"

namespace vuror {

class SkillData;

namespace phase_effects {

// The row's lists. In `testedPhase` the application's test mode may replace those of the player's active skills: the
// skill does so for the start of its cast, its actions for the hits.
IdList HighEffectIds(const SkillData& row, SkillPhrase phase, UnitHandle caster, SkillPhrase testedPhase);
IdList BuffIds(const SkillData& row, SkillPhrase phase, UnitHandle caster, SkillPhrase testedPhase);
/// The targets on a hit; in the other phases the caster.
TargetList Receivers(SkillPhrase phase, UnitHandle caster, const TargetList& targets);

// Each id in turn goes to every live receiver.
void GiveHighEffects(std::span<const std::string> ids, int level, const TargetList& receivers, UnitHandle caster,
                     std::optional<Vec3> point);
void GiveBuffs(std::span<const std::string> ids, int level, const TargetList& receivers, UnitHandle caster);

}  // namespace phase_effects
}  // namespace vuror

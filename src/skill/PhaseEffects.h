#pragma once
// The high effects and buffs that a skill's row gives at the start of a cast and on a hit.

#include <optional>
#include <span>
#include <string>

#include "data/RuleEnums.h"
#include "platform/base/Delegate.h"
#include "platform/base/Math.h"
#include "skill/action/TargetList.h"

namespace vuror {

class SkillData;

/// Lets the application's test mode replace the lists of the player's active skills. It lasts for the whole process; an
/// answer without a list leaves the row's.
struct SkillTestLists {
    static SkillTestLists& Instance();

    Delegate<IdList(SkillPhrase)> highEffects;
    Delegate<IdList(SkillPhrase)> buffs;
};

namespace phase_effects {

IdList HighEffectIds(const SkillData& row, SkillPhrase phase, UnitHandle caster);
IdList BuffIds(const SkillData& row, SkillPhrase phase, UnitHandle caster);
/// The targets on a hit; in the other phases the caster.
TargetList Receivers(SkillPhrase phase, UnitHandle caster, const TargetList& targets);

// Each id in turn goes to every live receiver.
void GiveHighEffects(std::span<const std::string> ids, int level, const TargetList& receivers, UnitHandle caster,
                     std::optional<Vec3> point);
void GiveBuffs(std::span<const std::string> ids, int level, const TargetList& receivers, UnitHandle caster);

}  // namespace phase_effects
}  // namespace vuror

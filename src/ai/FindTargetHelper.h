#pragma once
// The battle's target search: whom a skill or an effect acts on. It also sorts and filters lists of units.

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "ai/AITypes.h"
#include "core/UnitHandle.h"
#include "data/RuleEnums.h"
#include "platform/base/Math.h"

namespace vuror {

class FindTargetHelper {
public:
    using Units = std::vector<UnitHandle>;

    /// The shapes with a size search round the caster's attack target whenever it has one, and only otherwise round
    /// `center`. The result is not sorted; a `max_num` of 0 leaves it uncapped. Empty without a caster.
    static Units findTargets(UnitHandle caster, Vec3 center, SkillTargetCamp camp, TargetTag kind,
                             EffectiveRangeType shape, float param1, float param2, int max_num = 0);

    static UnitHandle findClosestTarget(UnitHandle caster, Vec3 point, SkillTargetCamp camp, TargetTag kind,
                                        EffectiveRangeType shape, float param1, float param2);
    /// `limit` is a squared distance.
    static UnitHandle findClosestTarget(Vec3 point, const Units& units,
                                        float limit = std::numeric_limits<float>::infinity());

    static UnitHandle findDyingTarget(UnitHandle caster, Vec3 point, SkillTargetCamp camp, TargetTag kind,
                                      EffectiveRangeType shape, float param1, float param2);
    /// The end of a chain through the list in which each unit is both nearer and weaker than the one before.
    static UnitHandle findDyingTarget(Vec3 point, const Units& units);

    /// Equal keys keep their order.
    static void SortTargets(UnitHandle owner, SortType type, Units& units);
    static Units& TargetsFromNearToFar(Units& units, UnitHandle unit);
    static int GetOccupationPriority(UnitHandle unit);

    /// `param` is a health ratio, a distance, or the last index to keep.
    static void FilterTargetsRef(UnitHandle owner, Units& units, FindType type, float param);
    static std::optional<Units> FilterTargets(UnitHandle owner, std::optional<Units> units, FindType type, float param);
    // The same, keeping only the units with that tag.
    static void FindTargetsByTagRef(UnitHandle owner, Units& units, FindType type, float param, std::string_view tag);
    static std::optional<Units> FindTargetsByTag(UnitHandle owner, std::optional<Units> units, FindType type,
                                                 float param, std::string_view tag);
};

}  // namespace vuror

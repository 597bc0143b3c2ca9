#pragma once
// Which building or guide point is nearest to a unit, on the ground. Of equally near ones the first wins.

#include <vector>

#include "core/UnitHandle.h"
#include "platform/base/OrderedMap.h"

namespace vuror::platform {
class Transform;
}

namespace vuror {

class TargetSelectHelper {
public:
    static constexpr int kNoPoint = -1;

    /// Only live ones count.
    static UnitHandle GetNearestTowerOfCustom(UnitHandle unit, const std::vector<UnitHandle>& buildings);
    /// Among those of the target's own team.
    static UnitHandle GetNearestEnemyTowerOfTarget(UnitHandle target);
    static UnitHandle GetNearestEnemyTowerOfSelf(UnitHandle unit);

    /// `points` may be null.
    static int GetNearestTransOfTarget(UnitHandle target, const OrderedMap<int, Handle<Transform>>* points);
    static int GetNearestGuidePointIdx(UnitHandle target);
    /// Null for the last point of a route that is numbered from 1.
    static Handle<Transform> GetNearestGuidePoint(UnitHandle target);
};

}  // namespace vuror

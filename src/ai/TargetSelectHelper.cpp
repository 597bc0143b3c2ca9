/*
 * Finds the building or guide point nearest to a unit. The tower methods pick a team, copy its
 * buildings from the map, strike out those not in play and leave the measuring to
 * FindTargetHelper. The point methods measure for themselves and yield an id, which
 * GetNearestGuidePoint turns into a transform.
 */
#include "ai/TargetSelectHelper.h"

#include "ai/FindTargetHelper.h"
#include "ai/UnitFeature.h"
#include "battle/MapManager.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr float kFarthest = 999999;

UnitList BuildingsOf(TeamType team) {
    return CopyOf(MapManager::Instance().GetMapEntity(team, TargetTag::Building));
}

}  // namespace

UnitHandle TargetSelectHelper::GetNearestTowerOfCustom(UnitHandle unit, const std::vector<UnitHandle>& buildings) {
    if (!unit) return nullptr;
    UnitList standing = buildings;
    std::erase_if(standing, std::not_fn(&UnitFeature::IsInPlay));
    return FindTargetHelper::findClosestTarget(unit->transform().position(), standing, kFarthest * kFarthest);
}

UnitHandle TargetSelectHelper::GetNearestEnemyTowerOfTarget(UnitHandle target) {
    return target ? GetNearestTowerOfCustom(target, BuildingsOf(target->teamType())) : nullptr;
}

UnitHandle TargetSelectHelper::GetNearestEnemyTowerOfSelf(UnitHandle unit) {
    return unit ? GetNearestTowerOfCustom(unit, BuildingsOf(unit->isLM() ? TeamType::BL : TeamType::LM)) : nullptr;
}

int TargetSelectHelper::GetNearestTransOfTarget(UnitHandle target, const OrderedMap<int, Handle<Transform>>* points) {
    if (!target || !points) return kNoPoint;
    int nearest = kNoPoint;
    float nearestDistance = kFarthest;
    for (const auto& [id, point] : *points) {
        if (!point) continue;
        const float distance = UnitFeature::DistanceToPoint(target->transform().position(), point->position());
        // Strictly nearer, so distances of 5, 3 and 3 give the second point. A point at kFarthest
        // or beyond is not found.
        if (distance < nearestDistance) {
            nearest = id;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int TargetSelectHelper::GetNearestGuidePointIdx(UnitHandle target) {
    if (!target) return kNoPoint;
    return GetNearestTransOfTarget(target, MapManager::Instance().GetGuidePoints(target->teamType()));
}

Handle<Transform> TargetSelectHelper::GetNearestGuidePoint(UnitHandle target) {
    const int id = GetNearestGuidePointIdx(target);
    if (id == kNoPoint) return nullptr;
    const MapManager& map = MapManager::Instance();
    // An id other than kNoPoint proves that the list exists, so it can be read here. With four
    // points, id 4 equals the count and gives null, while id 3 is looked up.
    if (id == std::ssize(*map.GetGuidePoints(target->teamType()))) return nullptr;
    return map.GetGuidePoint(target->teamType(), id);
}

}  // namespace vuror

/*
 * Answers yes-or-no questions about a unit, with a null handle counting as no.
 */
#include "skill/action/ActionManager.h"

#include "unit/Entity.h"

namespace vuror {

bool IsLiveUnit(UnitHandle unit) {
    return unit && unit->isLive();
}

bool ActionManager::IsTargetUnitValid(UnitHandle unit) {
    // The live test comes first because it also keeps a null unit from being dereferenced.
    return IsLiveUnit(unit) && !unit->isTower() && !unit->isHome();
}

bool ActionManager::CheckMaster(UnitHandle unit) {
    return unit && unit->IsMaster();
}

}  // namespace vuror

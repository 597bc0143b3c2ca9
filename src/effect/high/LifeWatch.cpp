/*
 * Raises a unit's event when its life ends; a unit without a watch is left without one.
 */
#include "effect/high/LifeWatch.h"

#include "unit/Entity.h"

namespace vuror {

Handle<LifeWatch> LifeWatch::Of(Entity& unit) {
    return unit.object().GetOrAddComponent<LifeWatch>();
}

void LifeWatch::EndLife(Entity& unit) {
    if (const auto watch = unit.object().GetComponent<LifeWatch>()) watch->Raise();
}

void LifeWatch::Raise() {
    // Emptied before the listeners run, so one added meanwhile waits for the next raise.
    std::exchange(OnLifeOver, {})(object().GetComponent<Entity>());
}

}  // namespace vuror
